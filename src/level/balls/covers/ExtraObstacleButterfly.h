#pragma once
// A resting butterfly on a ball: the ball joins no run. It flies off to another ball after 6 s,
// or when its ball is cleared (the ball goes; the butterfly does not shield it).
#include "level/balls/covers/ExtraObstacleBase.h"

class ExtraObstacleButterfly final : public ExtraObstacleBase {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/ExtraObstacle/Butterfly.prefab";

    void Release() override;
    void Draw() override;
    void OnClear(ClearType clearType) override;
    void UpdateLogic() override;
    void SetLayer(int layer_) override;
    void SetMask(bool isMask_) override;
    // The next ball for a butterfly, drawn from the level's generator; marked as chosen.
    static BaseBall* SelectTargetBall(GameData* data);

    int nextFlyFrame = 0;
    float delayFly = 6;
    int targetNum = 0;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;

private:
    void FlyOff();
    plat::Handle<plat::SpriteRenderer> renderer;
};
