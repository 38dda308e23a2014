#pragma once
// Shock-wave rings drawn over a camera's picture: each wave grows (or shrinks) from a screen
// point over distortDuration and is dropped after the frame in which it finished.
#include <array>
#include <string>
#include <vector>

#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Camera.h"

class Distort final : public plat::ComponentT<Distort>, public plat::CameraPostProcess {
public:
    struct DistortParam {
        float waveStartTime = 0;  // seconds since start
        plat::Vector2 point{};    // wave centre in screen fractions 0..1
    };
    // The material values of one pass, as the post-process shader would take them.
    struct Pass {
        float distoryTime = 0;
        float curwaveDistance = 0;
        plat::Vector2 point{};
    };

    std::string distortShader = "Shader/Distort";
    float distanceFactor = 60;
    float timeFactor = -30;
    float totaFactor = 9;
    float waveWidth = 0.4f;
    float waveSpeed = 0.3f;
    float distortDuration = 1;
    float radius = 0.5f;
    int direction = 1;  // 1 expanding, -1 contracting
    float testParam = 0.2f;
    MaterialProps distortMaterial;
    std::vector<DistortParam> rendererList;

    // A wave centred on the screen point of worldPosition (seen by the camera on this object).
    void PlayDistort(plat::Vector3 worldPosition);
    void ClearDistort() { rendererList.clear(); }
    // The frame's passes at `now`, one per wave in list order; the waves that finished are
    // still drawn this frame and then removed. No waves: the picture is copied unchanged.
    // Computed each frame (so headless runs drop finished waves too) and drawn after the
    // camera's picture: without a distortion shader each pass shows as a fading ring.
    void OnRenderImage(float now);
    const std::vector<Pass>& LastPasses() const { return m_Passes; }
    void OnPostRender(plat::DrawContext& ctx, const plat::Camera& camera) override;

    Distort() = default;
    Distort(const Distort& o);
    void Awake() override { WantUpdate(true); }
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    std::vector<Pass> m_Passes;
    std::array<plat::Vector2, 48> m_Ring{};
};
