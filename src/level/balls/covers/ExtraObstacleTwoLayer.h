#pragma once
// A cover of one or two layers (vine, chain): every clear of its ball takes one layer, the ball
// stays until the last layer is gone. "one" and "two" show how many layers are left.
#include "level/balls/covers/ExtraObstacleBase.h"

class ExtraObstacleTwoLayer : public ExtraObstacleBase {
public:
    struct Look {
        ExtraObstacleType oneLayer;
        ExtraObstacleType twoLayer;
        int effectId;
        const char* sound;
    };

    void Draw() override;
    void OnClear(ClearType clearType) override;
    void SetLayer(int layer_) override;
    void SetMask(bool isMask_) override;

protected:
    explicit ExtraObstacleTwoLayer(const Look& look) : m_Look(look) {}
    void Awake() override;

    plat::Handle<plat::SpriteRenderer> oneSpriteRenderer;
    plat::Handle<plat::SpriteRenderer> twoSpriteRenderer;

private:
    Look m_Look;
};
