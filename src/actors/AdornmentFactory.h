#pragma once
// Makes adornments by style from per-class pools and takes them back. The style-to-class table
// is the level's; the classes with behaviour of their own come with the adornments themselves.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"

class BaseAdornment;

class AdornmentFactory : public Singleton<AdornmentFactory> {
public:
    AdornmentFactory();
    ~AdornmentFactory();

    // The class name the general factory uses for a style ("Adornment" for any unlisted one).
    static std::string_view ClassForStyle(int style);
    // The class of the ball-throwing factory (objects placed on a track).
    static std::string_view OutBallClassForStyle(int style);

    // A pooled object of that class, marked live; never null.
    BaseAdornment* Get(std::string_view className);
    // Back to its pool; nothing when it is not live.
    void Return(BaseAdornment* adornment);

    // The template address an adornment of that class shows.
    static std::string TemplateAddressOf(std::string_view className);

    int LiveCount() const { return m_Live; }
    int PooledCount(std::string_view className) const;

private:
    static std::unique_ptr<BaseAdornment> Make(std::string_view className);

    std::vector<std::unique_ptr<BaseAdornment>> m_All;
    std::unordered_map<std::string, std::vector<BaseAdornment*>> m_Free;
    int m_Live = 0;
};
