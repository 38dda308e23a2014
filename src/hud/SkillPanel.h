#pragma once
// The overlay shown while the player aims a prop that needs a target: the hammer (tap the ball
// to smash) and the drill (confirm with the use button; the drills already stand on the
// tracks). The level is paused while it is open; the prop's release closes it. The shooter (and
// for the drill the tracks, their exit holes and the balls on each track's first half) are drawn
// over the panel's dimmed background by the panel's own camera while it is open.
#include <utility>
#include <vector>

#include "core/EventEnums.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "ui/IUIData.h"
#include "ui/ViewKinds.h"

namespace EventType {
struct TouchDown;
}
namespace plat {
class Camera;
class Image;
class Text;
class Transform;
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

    // The layer the lifted objects are on while the panel is open (the level draws on 9; this
    // one only the panel's camera draws over the dimmed background).
    static constexpr int kHighlightLayer = 14;
    // Objects on the highlight layer under a root (itself included).
    static int HighlightedCount(plat::Transform* root);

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
    // Lifting to the highlight layer: every object under the shooters' roots; the local
    // player's tracks (their exit holes, their children and the balls on each track's first
    // half). Each lifted object returns to its own layer when the panel closes.
    void Lift(plat::Transform* root);
    void LiftTowers();
    void LiftTracks();
    void DropLifted();
    std::vector<std::pair<plat::Handle<plat::GameObject>, int>> m_Lifted;

    plat::Handle<plat::Image> iconImg;
    plat::Handle<plat::Text> nameText, descText, buttText;
    plat::Handle<plat::GameObject> skillDescSure;
    plat::Handle<plat::Camera> camera;
    SkillType skillType = SkillType::Hammer;
    bool isFree = false;
};
