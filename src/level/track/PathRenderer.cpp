/*
 * Turns a point list into a visible line and a coarser edge collider on the same object. Awake
 * fetches the two components and DrawLine fills them, skipping whichever is absent.
 * RegisterTrackComponents makes the classes known by name, which has to happen before anything
 * creates them by that name.
 */
#include "level/track/PathRenderer.h"

#include "app/AssetLoader.h"
#include "app/Global.h"
#include "core/Log.h"
#include "level/scene/WormholeHole.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/LineRenderer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "ui/Effect.h"

void RegisterTrackComponents() {
    // The Has checks make repeated calls harmless: a name already registered keeps its entry.
    if (!plat::ComponentRegistry::Has("PathRenderer"))
        plat::ComponentRegistry::Register<PathRenderer>("PathRenderer");
    // The wormholes drawn at the jumps of a track.
    if (!plat::ComponentRegistry::Has("Effect")) plat::ComponentRegistry::Register<Effect>("Effect");
    if (!plat::ComponentRegistry::Has("WormholeEnter"))
        plat::ComponentRegistry::Register<WormholeEnter>("WormholeEnter");
    if (!plat::ComponentRegistry::Has("WormholeExit"))
        plat::ComponentRegistry::Register<WormholeExit>("WormholeExit");
}

std::string PathRenderer::MaterialPath(int pathStyle) {
    std::string s = Global::PathMaterialPath;
    // The template must contain {0}; without it find returns npos and replace throws. Style 3 puts
    // "3" in its place.
    s.replace(s.find("{0}"), 3, std::to_string(pathStyle));
    return s;
}

void PathRenderer::Awake() {
    lineRenderer = plat::MakeHandle(GetComponent<plat::LineRenderer>());
    edgeCollider = plat::MakeHandle(GetComponent<plat::EdgeCollider2D>());
}

void PathRenderer::Show() {
    if (gameObject()) gameObject()->SetActive(true);
}

void PathRenderer::Hide() {
    if (gameObject()) gameObject()->SetActive(false);
}

void PathRenderer::DrawLine(int pathStyle, const std::vector<plat::Vector3>& points) {
    // Two points are needed to get a direction; with fewer, the previous line and collider stay as
    // they are.
    if (points.size() < 2) return;
    // Cleared before points is read, so a caller must not pass this object's own drawPointList.
    drawPointList.clear();
    plat::Handle<plat::LineRenderer> line = lineRenderer;
    // The material is an asset of its own; the line keeps its address once it is known to exist.
    std::string material = MaterialPath(pathStyle);
    if (auto* l = line.Get()) l->material = material;
    plat::Vector3 p0 = points[0], p1 = points[1];
    plat::Vector3 lead = p0 + (p0 - p1).Normalized() * 5;
    drawPointList.push_back(lead);
    drawPointList.insert(drawPointList.end(), points.begin(), points.end());
    if (auto* l = line.Get()) {
        l->SetPositionCount(static_cast<int>(drawPointList.size()));
        l->SetPositions(drawPointList.data(), static_cast<int>(drawPointList.size()));
    }
    // The collider takes each fifth point: 23 points give 4, at indices 0, 5, 10 and 15.
    const size_t m = points.size() / 5;
    m_Outline.clear();
    for (size_t i = 0; i < m; ++i) m_Outline.push_back({points[5 * i].x, points[5 * i].y});
    if (auto* e = edgeCollider.Get()) e->SetPoints(m_Outline);
    Log::I("自动生成出入口");
}
