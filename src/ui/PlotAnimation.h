#pragma once
// The full-screen story animation of a story scene: its skeletal animation plays once with the
// sound "StartAnimation" over paused music; after 23.33 s a continue prompt shows and the
// background catches taps. Leaving it (skip or continue) runs closeFunc, stops the voice and
// resumes the music; a skip before the prompt is remembered in the player data. Scene templates
// drive it: its parts are the children "SkeletonGraphic", "ContinueText" and "Background" (whose
// button continues) and the button "Skip".
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"

namespace plat {
class GameObject;
class Image;
class SkeletonAnimation;
}  // namespace plat
class SoundItem;

class PlotAnimation final : public plat::ComponentT<PlotAnimation> {
public:
    static constexpr float kContinueDelay = 23.33f;

    PlotAnimation() = default;
    PlotAnimation(const PlotAnimation& o) : ComponentT(o) {}

    std::function<void()> closeFunc;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClick_Continue();
    void OnClick_Skip();

    bool IsEnter() const { return isEnter; }
    bool ContinueShown() const;

private:
    plat::Routine Enter();

    plat::Handle<plat::SkeletonAnimation> skeletonGraphic;
    plat::Handle<plat::GameObject> continueTMPGObj;
    plat::Handle<plat::Image> backgroundImg;
    plat::Handle<SoundItem> soundItem;
    bool isEnter = false;
    plat::RoutineHandle m_Routine;
};
