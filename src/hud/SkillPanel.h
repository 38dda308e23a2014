#pragma once
// The overlay shown while the player aims a prop that needs a target: the hammer (tap the ball
// to smash) and the drill (confirm with the use button; the drills already stand on the
// tracks). The level is paused while it is open; the prop's release closes it.
#include "core/EventEnums.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "ui/IUIData.h"
#include "ui/ViewKinds.h"

namespace EventType {
struct TouchDown;
}
namespace plat {
class Image;
class Text;
}  // namespace plat

struct SkillPanelData final : IUIData {
    SkillPanelData(SkillType skillType_, bool isFree_) : skillType(skillType_), isFree(isFree_) {}
    SkillType skillType;
    bool isFree;
};

class SkillPanel final : public BasePanel {
public:
    // Closes the panel when it is open (the prop it was opened for is being released).
    static void CloseForRelease();
    // A screen point in level units (the ball root's space), as the hammer takes it.
    static plat::Vector3 ScreenToLevel(plat::Vector2 screen);

    void OnClickClose() override;
    void SetData(SkillType skillType, bool isFree);
    void OnTouchDown(plat::Vector2 screen);
    void ClickUse();

    SkillType SkillKind() const { return skillType; }
    bool IsFree() const { return isFree; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void TouchDownCallback(const EventType::TouchDown& e);

    plat::Handle<plat::Image> iconImg;
    plat::Handle<plat::Text> nameText, descText, buttText;
    plat::Handle<plat::GameObject> skillDescSure;
    SkillType skillType = SkillType::Hammer;
    bool isFree = false;
};
