#pragma once
// A small scene object drawn over one ball to show that something is aimed at it (the aim
// reticle of the prop rockets, or a glow). Marks have no effect on play; they are pooled and
// coloured by their ball's clear colour.
#include "core/VornObject.h"
#include "level/balls/BaseBall.h"

namespace plat {
class ParticleSystem;
}

class BallMarkBase : public VornObject {
public:
    void InitData(BaseBall* ownerBall, BallMarkType type_);
    void BaseDraw();
    virtual void Release();
    virtual void Draw() {}
    virtual void OnClear() {}
    virtual void OnCollision() {}
    virtual void SetLayer(int layer_) { layer = layer_; }

    BaseBall* Owner() const { return owner; }

    // The particle colour of a clear colour; false for colours that keep the template's own.
    static bool MarkColor(BallStyle clearStyle, plat::Color& out);

    BallMarkType type = BallMarkType::None;
    BaseBall* owner = nullptr;
    int layer = 0;

protected:
    void Start() override { BaseDraw(); }
    // Tints the "prop" particles for the owner's clear colour.
    void SetParticleColor(plat::ParticleSystem* particles) const;
};
