#pragma once
// A timed prop badge on a colour ball: it lives for the configured number of seconds, blinks
// before it goes, and grants its level buff (slow, stop, push back) when its ball is cleared in
// time. Its clock counts logic frames of its ball, so it pauses whenever the ball does.
#include "core/BallVo.h"
#include "core/VornObject.h"
#include "platform/routines/Routine.h"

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
    void RefreshSkin();
    // The ball was cleared while carrying the badge: the buff, then the badge fades where it was.
    void OnClear();
    void PlayBlink();
    void PlayShow();
    void PlayHide();
    void OnCollision() {}
    void Release();

    // The badge picture of a prop kind on a ball style ("1_3" is a stop badge on a red ball).
    static std::string SpritePath(ExtraPropType type, BallStyle style);
    // The level buff a prop kind grants, 0 for none.
    static int BuffId(ExtraPropType type);

    BaseBall* owner = nullptr;
    int layer = 0;
    bool isMask = false;
    ExtraPropType type = ExtraPropType::None;
    int duration = 0;
    int blinkAdvance = 0;
    int frameCount = 0;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;
    void Start() override { BaseDraw(); }

private:
    plat::Routine ShowRoutine(bool hide);
    void ApplyLayerAndMask();

    plat::Handle<plat::SpriteRenderer> renderer;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::Transform> effectGo;
};
