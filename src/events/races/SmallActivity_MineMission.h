#pragma once
// The mining race's block in the small-activity window: an invitation to join the stage, or the
// room's players best first; either leads into the race screen.
#include <array>
#include <string>

#include "events/races/SmallActivityRows.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

class SmallActivity_MineMission final : public plat::Component {
public:
    plat::Handle<plat::GameObject> noStartContent, startContent;
    plat::Handle<plat::Image> noStartIconImg;
    plat::Handle<plat::Text> missionJoinTMP;
    SmallActivityRows players;
    std::array<std::string, 3> _123{"", "Ⅱ", "Ⅲ"};

    void Bind();
    void Refresh();
    void OnClick_StartActivity();
    void OnEnable() override { Refresh(); }

private:
    bool m_Bound = false;
};
