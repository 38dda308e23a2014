#pragma once
// A candy wrapper over a ball: rolls with its ball, joins runs, and tears off at the ball's next
// clear (the ball stays).
#include "level/balls/covers/ExtraObstacleBase.h"

class ExtraObstacleCandyPaper final : public ExtraObstacleBase {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/ExtraObstacle/CandyPaper.prefab";
    void Release() override;
    void Draw() override;
    void OnClear(ClearType clearType) override;
    void UpdateRenderPosition(float interpolation) override;
    void SetLayer(int layer_) override;
    void SetMask(bool isMask_) override;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;

private:
    plat::Handle<plat::SpriteRenderer> SpriteRenderer;
    plat::Handle<plat::SpriteRenderer> SpriteShadow;
    plat::Handle<plat::Transform> modelTrans;
};
