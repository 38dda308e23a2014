#pragma once
// A cobweb over a ball: joins runs and tears off at the ball's next clear. Every 8 s it spreads
// to an uncovered neighbour touching its ball, by a web flight.
#include "level/balls/covers/ExtraObstacleBase.h"

class ExtraObstacleCobweb final : public ExtraObstacleBase {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/ExtraObstacle/Cobweb.prefab";
    static constexpr int kSpreadFrames = 400;  // 8 s
    static constexpr int kMaskedRetryFrames = 50;

    void Release() override;
    void Draw() override;
    void OnClear(ClearType clearType) override;
    void UpdateLogic() override;
    void SetLayer(int layer_) override;
    void SetMask(bool isMask_) override;

    int skillFrame = 0;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;

private:
    plat::Handle<plat::SpriteRenderer> SpriteRenderer;
};
