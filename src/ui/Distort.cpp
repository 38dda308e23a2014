#include "ui/Distort.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/JsonProps.h"

void Distort::Deserialize(const nlohmann::json& j) {
    distanceFactor = plat::ReadFloat(j, "distanceFactor", distanceFactor);
    timeFactor = plat::ReadFloat(j, "timeFactor", timeFactor);
    totaFactor = plat::ReadFloat(j, "totaFactor", totaFactor);
    waveWidth = plat::ReadFloat(j, "waveWidth", waveWidth);
    waveSpeed = plat::ReadFloat(j, "waveSpeed", waveSpeed);
    distortDuration = plat::ReadFloat(j, "distortDuration", distortDuration);
    radius = plat::ReadFloat(j, "radius", radius);
    direction = plat::ReadInt(j, "direction", direction);
    testParam = plat::ReadFloat(j, "testParam", testParam);
}

void Distort::PlayDistort(plat::Vector3 worldPosition) {
    auto* cam = GetComponent<plat::Camera>();
    if (!cam) return;
    const plat::Vector3 v = cam->WorldToViewportPoint(worldPosition);
    rendererList.push_back({plat::Time::time(), {v.x, v.y}});
}

void Distort::Update(float) {
    OnRenderImage(plat::Time::time());
}

void Distort::OnRenderImage(float now) {
    m_Passes.clear();
    if (rendererList.empty()) return;
    if (distortMaterial.name.empty()) distortMaterial.name = distortShader;
    size_t finished = 0;
    std::vector<bool> done(rendererList.size(), false);
    for (size_t i = 0; i < rendererList.size(); ++i) {
        const DistortParam& w = rendererList[i];
        const float e = now - w.waveStartTime;
        float d = 0, shown = e;
        if (direction == 1) {
            d = e * waveSpeed;
            done[i] = d >= distortDuration;
        } else if (direction == -1) {
            d = testParam * (distortDuration - e * waveSpeed);
            shown = d;
            done[i] = d < 0;
        }
        if (done[i]) ++finished;
        distortMaterial.SetFloat("_distoryTime", shown);
        distortMaterial.SetFloat("_distanceFactor", distanceFactor);
        distortMaterial.SetFloat("_timeFactor", timeFactor);
        distortMaterial.SetFloat("_totaFactor", totaFactor);
        distortMaterial.SetFloat("_waveWidth", waveWidth);
        distortMaterial.SetFloat("_curwaveDistance", d);
        distortMaterial.SetFloat("_radius", radius);
        distortMaterial.SetFloat("_direction", static_cast<float>(direction));
        m_Passes.push_back({shown, d, w.point});
    }
    if (finished == 0) return;
    size_t k = 0;
    std::erase_if(rendererList, [&](const DistortParam&) { return done[k++]; });
}
