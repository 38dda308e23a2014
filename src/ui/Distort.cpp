/*
 * Keeps a list of running waves and turns it into drawable passes once per frame. PlayDistort
 * records a start time and a screen point, Update computes how far each wave has travelled and
 * removes the finished ones, and OnPostRender draws the passes left by the latest update. Because
 * the passes are stored apart from the waves, a wave removed in an update is still drawn from its
 * last pass.
 */
#include "ui/Distort.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Drawing.h"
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

// Copies the settings but not the running waves, passes or material values, so a copy starts with
// nothing playing.
Distort::Distort(const Distort& o)
    : ComponentT(o),
      CameraPostProcess(),
      distortShader(o.distortShader),
      distanceFactor(o.distanceFactor),
      timeFactor(o.timeFactor),
      totaFactor(o.totaFactor),
      waveWidth(o.waveWidth),
      waveSpeed(o.waveSpeed),
      distortDuration(o.distortDuration),
      radius(o.radius),
      direction(o.direction),
      testParam(o.testParam) {}

void Distort::OnEnable() {
    if (auto* cam = GetComponent<plat::Camera>()) cam->SetPostProcess(this);
}

void Distort::OnDisable() {
    // Detaches only if the camera still points here, so that an effect installed later by someone
    // else is kept.
    if (auto* cam = GetComponent<plat::Camera>(); cam && cam->postProcess() == this)
        cam->SetPostProcess(nullptr);
}

void Distort::OnPostRender(plat::DrawContext& ctx, const plat::Camera& camera) {
    // The orthographic size is half the visible height, so wave distances are fractions of the
    // screen height: with a size of 5, a distance of 0.3 gives a ring of radius 3.
    const float height = 2 * camera.orthographicSize;
    // Replaces a zero or negative duration to keep the fade division valid.
    const float length = distortDuration > 0 ? distortDuration : 1;
    for (const Pass& p : m_Passes) {
        const float r = std::fabs(p.curwaveDistance) * height;
        if (r <= 0) continue;
        const plat::Vector3 c = camera.ViewportToWorldPoint({p.point.x, p.point.y, 0});
        const float fade = std::clamp(1 - std::fabs(p.curwaveDistance) / length, 0.0f, 1.0f);
        for (size_t i = 0; i < m_Ring.size(); ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(m_Ring.size());
            m_Ring[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
        }
        ctx.Polyline(m_Ring.data(), m_Ring.size(), waveWidth * 0.25f, plat::Color(1, 1, 1, 0.6f * fade),
                     true);
    }
}

void Distort::PlayDistort(plat::Vector3 worldPosition) {
    auto* cam = GetComponent<plat::Camera>();
    if (!cam) return;
    const plat::Vector3 v = cam->WorldToViewportPoint(worldPosition);
    // Stores a viewport point, not the world position, so the wave stays at the same place on the
    // screen if the camera moves.
    rendererList.push_back({plat::Time::time(), {v.x, v.y}});
}

void Distort::Update(float) {
    OnRenderImage(plat::Time::time());
}

void Distort::OnRenderImage(float now) {
    // Cleared before the early return, so the rings of the last waves do not stay on screen once
    // the list is empty.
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
            // With the defaults the distance grows by 0.3 per second and reaches 1 after about 3.3
            // s, so the lifetime is distortDuration divided by waveSpeed.
            d = e * waveSpeed;
            done[i] = d >= distortDuration;
        } else if (direction == -1) {
            // Runs the other way: with the defaults the distance starts at 0.2 and drops below 0
            // after about 3.3 s.
            d = testParam * (distortDuration - e * waveSpeed);
            shown = d;
            done[i] = d < 0;
        }
        if (done[i]) ++finished;
        // The one material is overwritten for each wave and ends up with the last wave's values;
        // what differs between waves is kept in m_Passes.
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
    // The flags are indexed by position before removal, so k must advance once per tested element.
    // It is captured by reference so that copies of the predicate share the count.
    std::erase_if(rendererList, [&](const DistortParam&) { return done[k++]; });
}
