#pragma once
// A snow lump over a ball: the ball joins no run; any clear of the ball or any shot hitting it
// breaks the lump, which sends its snow to the first snowman still short of snow.
#include "level/balls/covers/ExtraObstacleBase.h"

class ExtraObstacleSnow final : public ExtraObstacleBase {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/ExtraObstacle/Snow.prefab";
    void Release() override;
    void Draw() override;
    void OnClear(ClearType clearType) override;
    void OnCollision(BallStyle ballStyle) override;
    void SetLayer(int layer_) override;
    void SetMask(bool isMask_) override;
    // Counts one lump on the first snowman below its full count and sends it 3 to 5 snow flights.
    void ClearSceneSnow();

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;

private:
    void Break();
    plat::Handle<plat::SpriteRenderer> renderer;
};
