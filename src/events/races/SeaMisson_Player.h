#pragma once
// The avatar and name under a lane of the mining race and a boat of the sailing race.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "rankings/RankingEntries.h"
namespace plat {
class Image;
class Text;
}  // namespace plat

class SeaMisson_Player final : public plat::Component {
public:
    plat::Handle<plat::Text> nameTMP;
    plat::Handle<plat::Image> iconImg;

    // Finds "name" and "icon" under its own object.
    void Bind();
    void Initialize(const SeaMissionRankingInfoAndId& infoAndId);

    // A name longer than 9 characters: its first 7 and "..".
    static std::string ShortName(const std::string& name);
    const std::string& ShownName() const { return m_Name; }

private:
    std::string m_Name;
};
