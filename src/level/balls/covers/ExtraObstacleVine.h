#pragma once
// Vines over a ball: one or two layers, each clear of the ball takes one.
#include "level/balls/covers/ExtraObstacleTwoLayer.h"

class ExtraObstacleVine final : public ExtraObstacleTwoLayer {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/ExtraObstacle/Vine.prefab";
    ExtraObstacleVine()
        : ExtraObstacleTwoLayer(
              {ExtraObstacleType::VineOneLayer, ExtraObstacleType::VineTowLayer, 10011, "Match_vineball"}) {}
    void Release() override;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
};
