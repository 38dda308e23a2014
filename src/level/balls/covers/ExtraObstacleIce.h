#pragma once
// Ice over a ball: the ball joins no run; the ice breaks under any clear of the ball and under a
// shot of the ball's own colour.
#include "level/balls/covers/ExtraObstacleBase.h"

class ExtraObstacleIce final : public ExtraObstacleBase {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/ExtraObstacle/Ice.prefab";
    void Release() override;
    void Draw() override;
    void OnClear(ClearType clearType) override;
    void OnCollision(BallStyle ballStyle) override;
    void SetLayer(int layer_) override;
    void SetMask(bool isMask_) override;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;

private:
    plat::Handle<plat::SpriteRenderer> oneSpriteRenderer;
};
