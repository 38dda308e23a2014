#pragma once
// One tab of the small-activity window: the event's name and the player's standing in it.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

enum class SmallActivityType : int { FiveWins = 0, SeaMission = 1, MineMission = 2, Frog = 3 };

class SmallActivity_TagBtn final : public plat::Component {
public:
    plat::Handle<plat::Text> nameTMP, progressTMP;
    plat::Handle<plat::Image> backgroundImg;
    SmallActivityType activityType = SmallActivityType::FiveWins;
    std::array<std::string, 3> _123{"", "Ⅱ", "Ⅲ"};

    void Bind();
    void Initialize(SmallActivityType type);
    void SelectTag(bool isSelect);
    bool Selected() const { return m_Selected; }

private:
    bool m_Selected = false;
};
