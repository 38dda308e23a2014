#pragma once
// Chains over a ball: one or two layers, each clear of the ball takes one.
#include "level/balls/covers/ExtraObstacleTwoLayer.h"

class ExtraObstacleChain final : public ExtraObstacleTwoLayer {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/ExtraObstacle/Chain.prefab";
    ExtraObstacleChain()
        : ExtraObstacleTwoLayer(
              {ExtraObstacleType::ChainOneLayer, ExtraObstacleType::ChainTowLayer, 10080, "Match_chains"}) {}
    void Release() override;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
};
