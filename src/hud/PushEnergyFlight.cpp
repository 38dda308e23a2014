#include "hud/PushEnergyFlight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AssetLoader.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/UIRoot.h"

namespace {
std::string Address(int number) {
    return "Assets/Arts/Prefabs/Effects/Effect_push" + std::to_string(number) + ".prefab";
}
plat::GameObject* Place(int number, plat::Transform* parent, plat::Vector3 worldPosition) {
    plat::GameObject* go = AssetLoader::InstantiateSync(Address(number), parent);
    if (!go) return nullptr;
    go->transform()->SetPosition(worldPosition);
    go->SetActive(true);
    return go;
}
float ScreenDistance(plat::Vector3 a, plat::Vector3 b) {
    const plat::Vector2 sa = plat::Canvas::CanvasToScreen({a.x, a.y});
    const plat::Vector2 sb = plat::Canvas::CanvasToScreen({b.x, b.y});
    return std::hypot(sa.x - sb.x, sa.y - sb.y);
}
}  // namespace

float PushEnergyFlight::FlightTime(float screenDistance) {
    return std::clamp(screenDistance / kPixelsPerSecond, 0.3f, 0.7f);
}

bool PushEnergyFlight::Launch(plat::Vector3 worldPosition, int type, plat::Transform* target) {
    UIRoot* ui = UIRoot::Ensure();
    plat::Transform* view = ui ? ui->ViewRoot() : nullptr;
    if (!view || !target) return false;
    const bool push = type == 0;
    plat::GameObject* burst = Place(push ? 1 : 3, view, worldPosition);
    plat::GameObject* spark = Place(push ? 2 : 4, view, worldPosition);
    if (burst) burst->AddComponent<PushEnergyFlight>();
    if (!spark) return false;
    auto* flight = spark->AddComponent<PushEnergyFlight>();
    const plat::Vector3 from = spark->transform()->position();
    const plat::Vector3 to = target->position();
    flight->flying = true;
    flight->flightTime = FlightTime(ScreenDistance(from, to));
    flight->p0 = {from.x, from.y, 0};
    flight->p2 = {to.x, to.y, 0};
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
        go->transform()->SetPosition({p.x, p.y, go->transform()->position().z});
        if (elapsed > flightTime) {
            landed = true;
            elapsed = 0;
            TypeEventSystem::Send<EventType::EnergyChange>();
        }
        return;
    }
    if (elapsed >= kLingerSeconds) Release();
}

void PushEnergyFlight::Release() {
    WantUpdate(false);
    AssetLoader::ReleaseInstance(gameObject());
}
