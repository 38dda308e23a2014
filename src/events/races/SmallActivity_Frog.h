#pragma once
// The frog derby's block in the small-activity window: the start of the next race (with a
// first-start gift of 15 minutes of unlimited lives), or the room's frogs best first.
#include "events/races/SmallActivityRows.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace plat

class SmallActivity_Frog final : public plat::Component {
public:
    plat::Handle<plat::GameObject> noStartContent, startContent;
    plat::Handle<plat::Image> backgroundImg;
    plat::Handle<plat::Text> desTMP, startTmp;
    plat::Handle<plat::RectTransform> horizontalRec, lifeIcon;
    SmallActivityRows players;

    void Bind();
    void RefreshStartContentUI();
    void UpdateStartBtn();
    void OnClick_StartActivity();
    void OnEnable() override { RefreshStartContentUI(); }

private:
    bool m_Bound = false;
};
