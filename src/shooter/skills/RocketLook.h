#pragma once
// What a flying rocket shows: its turning frames (GWSprite on "model"), the smoke trail's root
// "model/effect_daodantuowei" that moves with the frame, and the trail's four particle layers
// with their sorting orders. Shared by the colour bomb's rockets and the mechanical boss's.
#include <array>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class GWSprite;
namespace plat {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace plat

class RocketLook {
public:
    static constexpr int kLastFrame = 29;

    // Finds the parts under the rocket's root once its template has loaded.
    void Bind(plat::Transform* root);
    // Shows the rocket and starts its smoke; flipY mirrors the picture upside down.
    void Start(bool flipY);
    // Frame min(d, 29) and the trail root at that frame's offset (x and y times `flip`).
    void ShowFrame(int d, float flip = 1);
    void SetSpriteOrder(int order);
    // The trail layers' orders: "point" layer - 2, "474" and "ParticleSystem" layer - 1, "yan" layer - 3.
    void SetLayer(int layer);
    // Hides the rocket and stops its smoke; emitted smoke fades out by itself.
    void StopEff();

    int ShownFrame() const { return m_Shown; }
    int SpriteOrder() const;
    int LayerOrder(int i) const;

private:
    plat::Handle<GWSprite> spriteGW;
    plat::Handle<plat::SpriteRenderer> spriteRenderer;
    plat::Handle<plat::Transform> effTrans;
    // "point", "474", "ParticleSystem" and "yan".
    std::array<plat::Handle<plat::ParticleSystem>, 4> particleSystems;
    int m_Shown = -1;
    float m_Flip = 1;
};
