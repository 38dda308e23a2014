#pragma once
// The balloon activity's icon on the explore page: shown only while a run is going, with the time
// left, a badge of claimable rewards and a fill of the climb towards the next checkpoint; after a
// level that changed the run it plays the result (a full stretch opens and shows the chest).
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace EventType {
struct RefreshPerSecond;
struct BalloonRewardChange;
}  // namespace EventType
namespace plat {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace plat

class BalloonIcon final : public plat::Component {
public:
    // The fill for the climbed fraction of the current stretch.
    static float FillFor(bool win);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void PlayAnimationIn() { Initialize(); }
    void PlayAnimationAdd();
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    void RefreshBalloonRewardChange(const EventType::BalloonRewardChange&);
    void ClickIcon();
    // Animation hooks of the icon's animator.
    void TreasureIn();
    void AnimatirPlayed();
    void PlayDaJiAudio();
    void PlayInAudio();
    void CloseAnimationMapImg() {}
    void MultipleIndexChange() {}

    float Fill() const;
    bool BadgeShown() const;

private:
    void SetFill(float f);
    void UpdateBadge();
    void SetVisible(bool on);

    plat::Handle<plat::Text> numText, timeText;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::Image> image;
    plat::Handle<plat::GameObject> openGObj, body;
    plat::Tween m_FillTween;
    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
    TypeEventUnregister<EventType::BalloonRewardChange> m_Change;
};
