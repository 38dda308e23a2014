/*
 * Runs bursts and sparks as one component in two modes, told apart by flying. Launch takes one of
 * each from the pools and gives the spark its curve and flight time; Update then plays both
 * against elapsed, and Release hides them and files them under their number. The pools are static
 * and their handles may go dead, so Take checks each object before it reuses it.
 */
#include "hud/PushEnergyFlight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/AssetLoader.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "fx/QVWipesLight.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/UIRoot.h"

namespace {
std::string Address(int number) {
    return "Assets/Arts/Prefabs/Effects/Effect_push" + std::to_string(number) + ".prefab";
}
// The hidden bursts and sparks of each template (1 to 4), reused before any new one is made.
constexpr int kTemplates = 4;
// Indexed by template number, so entry 0 stays empty.
std::array<std::vector<plat::Handle<PushEnergyFlight>>, kTemplates + 1>& Pools() {
    static std::array<std::vector<plat::Handle<PushEnergyFlight>>, kTemplates + 1> pools;
    return pools;
}
float ScreenDistance(plat::Vector3 a, plat::Vector3 b) {
    const plat::Vector2 sa = plat::Canvas::CanvasToScreen({a.x, a.y});
    const plat::Vector2 sb = plat::Canvas::CanvasToScreen({b.x, b.y});
    return std::hypot(sa.x - sb.x, sa.y - sb.y);
}
}  // namespace

float PushEnergyFlight::FlightTime(float screenDistance) {
    // 900 pixels take 0.5 s; 300 would take 0.17 s and are raised to 0.3, and 1800 would take 1 s
    // and are cut to 0.7.
    return std::clamp(screenDistance / kPixelsPerSecond, 0.3f, 0.7f);
}

size_t PushEnergyFlight::PooledCount(int number) {
    if (number < 1 || number > kTemplates) return 0;
    size_t n = 0;
    for (const auto& h : Pools()[static_cast<size_t>(number)])
        if (h.Get()) ++n;
    return n;
}

// number must be 1 to 4, as it indexes the pools unchecked.
PushEnergyFlight* PushEnergyFlight::Take(int number, plat::Transform* parent, plat::Vector3 worldPosition) {
    auto& pool = Pools()[static_cast<size_t>(number)];
    PushEnergyFlight* flight = nullptr;
    // A pooled one whose object went with its parent (the interface was rebuilt) is dropped.
    while (!flight && !pool.empty()) {
        flight = pool.back().Get();
        pool.pop_back();
        if (flight && (!flight->gameObject() || flight->transform()->parent() != parent)) flight = nullptr;
    }
    if (!flight) {
        plat::GameObject* go = AssetLoader::InstantiateSync(Address(number), parent);
        if (!go) return nullptr;
        flight = go->AddComponent<PushEnergyFlight>();
        pool.reserve(4);  // room to take back the ones in the air without growing mid-level
    }
    // A reused object still carries its last run, so its flags and clocks are reset. Release needs
    // pooled cleared and number set to file it again.
    flight->pooled = false;
    flight->number = number;
    flight->flying = flight->landed = false;
    flight->flightTime = flight->elapsed = 0;
    plat::GameObject* go = flight->gameObject();
    go->transform()->SetPosition(worldPosition);
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
    flight->WantUpdate(true);
    return flight;
}

bool PushEnergyFlight::Launch(plat::Vector3 worldPosition, int type, plat::Transform* target) {
    UIRoot* ui = UIRoot::Ensure();
    plat::Transform* view = ui ? ui->ViewRoot() : nullptr;
    if (!view || !target) return false;
    const bool push = type == 0;
    // The burst is optional: its result is ignored, and only a missing spark makes Launch fail
    // from here on.
    Take(push ? 1 : 3, view, worldPosition);
    PushEnergyFlight* flight = Take(push ? 2 : 4, view, worldPosition);
    if (!flight) return false;
    const plat::Vector3 from = flight->transform()->position();
    const plat::Vector3 to = target->position();
    flight->flying = true;
    flight->flightTime = FlightTime(ScreenDistance(from, to));
    flight->p0 = {from.x, from.y, 0};
    flight->p2 = {to.x, to.y, 0};
    // The middle point has the target's x and the start's y, so the spark sets off sideways and
    // arrives vertically.
    flight->p1 = {to.x, from.y, 0};
    return true;
}

void PushEnergyFlight::Update(float dt) {
    plat::GameObject* go = gameObject();
    if (!go) return;
    elapsed += dt;
    if (!flying) {
        if (elapsed >= kBurstSeconds) Release();
        return;
    }
    if (!landed) {
        const float k = std::clamp(flightTime > 0 ? elapsed / flightTime : 1.0f, 0.0f, 1.0f);
        const plat::Vector3 p = Tool::CalculateCubicBezierPoint(k, p0, p1, p2);
        // The curve is laid out at z = 0, so the object's own depth is put back here.
        go->transform()->SetPosition({p.x, p.y, go->transform()->position().z});
        if (elapsed > flightTime) {
            landed = true;
            // The clock restarts at landing, so a spark with a 0.5 s flight is hidden about 1.1 s
            // after launch. With landed set, the flash and the event happen once per flight.
            elapsed = 0;
            if (auto* flash = go->GetComponent<QV_Brigtness>()) flash->FlashWhite();
            TypeEventSystem::Send<EventType::EnergyChange>();
        }
        return;
    }
    if (elapsed >= kLingerSeconds) Release();
}

void PushEnergyFlight::Release() {
    WantUpdate(false);
    // A second release must not push the same object again, or two later Take calls could hand out
    // one object.
    if (pooled) return;
    pooled = true;
    if (plat::GameObject* go = gameObject()) go->SetActive(false);
    if (number >= 1 && number <= kTemplates)
        Pools()[static_cast<size_t>(number)].push_back(plat::MakeHandle(this));
}
