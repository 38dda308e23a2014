#pragma once
// Shock-wave rings drawn over a camera's picture: each wave grows (or shrinks) from a screen
// point over distortDuration and is dropped after the frame in which it finished.
#include <string>
#include <vector>

#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Distort final : public plat::ComponentT<Distort> {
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
    // TODO(RenderPass): the renderer has no camera post-process yet; the passes are computed
    // each frame and kept in LastPasses() for it.
    void OnRenderImage(float now);
    const std::vector<Pass>& LastPasses() const { return m_Passes; }

    void Awake() override { WantUpdate(true); }
    void Update(float dt) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    std::vector<Pass> m_Passes;
};
