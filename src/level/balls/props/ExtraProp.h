#pragma once
// A timed prop badge on a colour ball: it lives for the configured number of seconds, blinks
// before it goes, and grants its level buff (slow, stop, push back) when its ball is cleared in
// time. Its clock counts logic frames of its ball, so it pauses whenever the ball does.
#include "core/BallVo.h"
#include "core/VornObject.h"

class BaseBall;
enum class ClearType : int;
namespace plat {
class SpriteRenderer;
class Animator;
class ParticleSystem;
}  // namespace plat

class ExtraProp final : public VornObject {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/ExtraProp/Prop.prefab";

    void InitData(BaseBall* ownerBall, ExtraPropType type_, int layer_);
    void BaseDraw();
    void SetLayer(int layer_);
    void SetMask(bool isMask_);
    void UpdateLogic();
    void Draw();
    // The badge picture of its kind on its ball's style ("1_3": a stop badge on a red ball).
    void RefreshSkin();
    // The ball was cleared while carrying the badge: the buff, then the badge fades where it was.
    void OnClear();
    void PlayBlink();
    void PlayShow();
    void PlayHide();
    void OnCollision() {}
    void Release();

    // One logic frame of a badge fading where its ball was cleared; true once it is released.
    bool StepHide();
    // The level buff a prop kind grants, 0 for none.
    static int BuffId(ExtraPropType type);

    BaseBall* owner = nullptr;
    int layer = 0;
    bool isMask = false;
    ExtraPropType type = ExtraPropType::None;
    int duration = 0;
    int blinkAdvance = 0;
    int frameCount = 0;
    // Logic frames left until the show ends (its effect appears) or the hide ends (released).
    int showFrames = 0;
    int hideFrames = 0;
    static constexpr int kShowFrames = 18;  // the "show" state's 0.35 s
    static constexpr int kHideFrames = 20;  // the "hide" state's 0.4 s

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;
    void Start() override { BaseDraw(); }

private:
    void ApplyLayerAndMask();
    void PlayState(const char* state);

    plat::Handle<plat::SpriteRenderer> renderer;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::Transform> effectGo;
};
