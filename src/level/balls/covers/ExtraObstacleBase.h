#pragma once
// A cover laid over one colour ball (vine, chain, ice, snow, candy wrapper, cobweb, butterfly).
// The cover decides whether a clear of its ball is absorbed, whether a shot hitting the ball
// breaks it, and acts on its own where its kind does (a cobweb spreads, a butterfly flies off).
// Covers are pooled per class; the covered ball drives them and forgets them on release.
#include <string>

#include "core/BallVo.h"
#include "core/StateMachine.h"
#include "core/VornObject.h"

class BaseBall;
class GameData;
enum class ClearType : int;
namespace plat {
class SpriteRenderer;
}

class ExtraObstacleBase : public VornObject {
public:
    // Stores the owner and how the cover was laid, then draws once loaded.
    void InitData(BaseBall* ownerBall, ExtraObstacleType type_, bool isBase_, float angle_,
                  const StateArgs& args_);
    void BaseDraw();

    virtual void Release();
    virtual void Draw() { SetLayer(layer); }
    virtual void OnClear(ClearType /*clearType*/) {}
    virtual void UpdateLogic() {}
    virtual void OnCollision(BallStyle /*ballStyle*/) {}
    virtual void UpdateRenderPosition(float /*interpolation*/) {}
    virtual void SetLayer(int layer_) { layer = layer_; }
    virtual void SetMask(bool isMask_) { isMask = isMask_; }

    BaseBall* Owner() const { return owner; }
    // The pooled cover object of a type, or nullptr for None and unknown values.
    static ExtraObstacleBase* FromPool(ExtraObstacleType type);

    ExtraObstacleType type = ExtraObstacleType::None;
    BaseBall* owner = nullptr;
    int layer = 0;
    bool isMask = false;
    bool isBase = false;
    float angle = 0;
    StateArgs args;

protected:
    void Start() override;
    // Plays a cover effect at the owner's logic position, when there is an owner.
    void PlayAtOwner(int effectId) const;
    // Applies layer and mask to one picture of the cover.
    void ApplyTo(plat::SpriteRenderer* r) const;
    // A child picture of the loaded template, or nullptr.
    plat::SpriteRenderer* ChildSprite(const char* path);
};
