/*
 * Maps effect types to child objects and switches those on and off, with a flag in actives for
 * each. Bind looks the children up once; Play and Stop call it too, so they also work before the
 * wake. The events registered in OnEnable lead to Play and Stop, and OnDisable drops them and
 * turns everything off. While entry 0 is active, Update measures how close the chains are to their
 * ends and runs its particles faster to match.
 */
#include "fx/ScreenEffect.h"

#include <algorithm>

#include "app/PlayerDataMgr.h"
#include "core/EventType.h"
#include "level/GameData.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIRoot.h"

namespace {
// Goes through the whole subtree, the root included, so particle systems at any depth are found.
void CollectParticles(plat::Transform* t, std::vector<plat::Handle<plat::ParticleSystem>>& out) {
    if (auto* ps = t->gameObject()->GetComponent<plat::ParticleSystem>()) out.push_back(plat::MakeHandle(ps));
    for (int i = 0; i < t->childCount(); ++i) CollectParticles(t->GetChild(i), out);
}
}  // namespace

void ScreenEffect::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* t = transform();
    for (int i = 0; i < t->childCount() && i < kEntries; ++i)
        screenEffects.push_back(t->GetChild(i)->gameObject()->handle());
    // One flag for each entry found: Play, Stop and StopAll use the same index for both lists.
    actives.assign(screenEffects.size(), false);
    if (!screenEffects.empty())
        if (plat::GameObject* near = screenEffects[0].Get())
            CollectParticles(near->transform(), nearDeathParticleSystems);
    if (screenEffects.size() > 1)
        if (plat::GameObject* snow = screenEffects[1].Get())
            if (plat::Transform* p = snow->transform()->Find("Particle System")) {
                m_snow = plat::MakeHandle(p->gameObject()->GetComponent<plat::ParticleSystem>());
                // The snow's flakes keep their size on any screen: scaled from the 1080 x 1920 design.
                if (plat::ParticleSystem* ps = m_snow.Get()) {
                    UIRoot* ui = UIRoot::Instance();
                    plat::RectTransform* view = ui ? ui->ViewRootRect() : nullptr;
                    const float w = view ? view->rect().width : 1080;
                    // A view 540 wide gives 9.985; without a UI root the width counts as 1080 and
                    // gives 19.97.
                    ps->startSize = w / 1080 * 19.97f;
                }
            }
}

void ScreenEffect::Awake() {
    Bind();
    WantUpdate(true);
}

void ScreenEffect::OnEnable() {
    Bind();
    m_OnPlay = TypeEventSystem::Register<EventType::PlayScreenEffect>(this, &ScreenEffect::PlayCallback);
    m_OnStop = TypeEventSystem::Register<EventType::StopScreenEffect>(this, &ScreenEffect::StopCallback);
}

void ScreenEffect::OnDisable() {
    // Registrations last only while the component is enabled; the next OnEnable makes new ones.
    m_OnPlay.Dispose();
    m_OnStop.Dispose();
    StopAll();
}

void ScreenEffect::PlayCallback(const EventType::PlayScreenEffect& e) {
    Play(e.type);
}

void ScreenEffect::StopCallback(const EventType::StopScreenEffect& e) {
    Stop(e.type);
}

// Apart from the subscribers' energy, the enum value is itself the child index, so the order of
// the enum and of the children must change together.
int ScreenEffect::EntryOf(ScreenEffectType type) const {
    if (type == ScreenEffectType::Energy) {
        PlayerDataMgr* p = PlayerDataMgr::Instance();
        if (p && p->SDK_sub_state >= 1) return 4;
    }
    return static_cast<int>(type);
}

bool ScreenEffect::IsActive(int entry) const {
    return entry >= 0 && entry < static_cast<int>(actives.size()) && actives[static_cast<size_t>(entry)];
}

void ScreenEffect::Play(ScreenEffectType type) {
    Bind();
    // A running near-death effect is left alone, as a restart would begin its particles again; the
    // other types do restart.
    if (type == ScreenEffectType::NearDeath && IsActive(0)) return;
    const int i = EntryOf(type);
    // A type whose child does not exist is ignored, for example entry 4 on an object with four
    // children.
    if (i < 0 || i >= static_cast<int>(screenEffects.size())) return;
    // Off and on again, so its particles start over.
    if (plat::GameObject* go = screenEffects[static_cast<size_t>(i)].Get()) {
        go->SetActive(false);
        go->SetActive(true);
    }
    actives[static_cast<size_t>(i)] = true;
}

void ScreenEffect::Stop(ScreenEffectType type) {
    Bind();
    if (type == ScreenEffectType::All) {
        StopAll();
        return;
    }
    const int i = EntryOf(type);
    // IsActive also checks the range, so the index is valid in the lines below.
    if (!IsActive(i)) return;
    if (plat::GameObject* go = screenEffects[static_cast<size_t>(i)].Get()) go->SetActive(false);
    actives[static_cast<size_t>(i)] = false;
}

void ScreenEffect::StopAll() {
    for (size_t i = 0; i < screenEffects.size(); ++i) {
        if (plat::GameObject* go = screenEffects[i].Get()) go->SetActive(false);
        actives[i] = false;
    }
}

float ScreenEffect::NearDeathSpeed(float ratio) {
    // Linear between the ends: 0 gives 2.1, 0.5 gives 1.55, and 1 or more gives 1.
    return 2.1f + (1.0f - 2.1f) * std::clamp(ratio, 0.0f, 1.0f);
}

void ScreenEffect::Update(float deltaTime) {
    if (!IsActive(0) || !GameData::HasMyGameData()) return;
    // Starts above 1, so with no chain inside its limit the speed comes out as 1. The smallest
    // ratio of all paths decides.
    float r = 2;
    for (Path* p : GameData::MyGameData()->m_PathElement->m_Paths) {
        if (!p) continue;
        const float limit = p->NearDeathLimit();
        // A path without a positive limit is skipped, which also avoids a division by zero. A
        // distance of 50 with a limit of 200 gives 0.25, and so a speed of 1.825.
        if (limit > 0) r = std::min(r, p->GetDisDriverHeadToEnd() / limit);
    }
    // At a speed of 1.55 the loop below simulates another 0.55 of the frame's time; at 1 it adds
    // nothing.
    m_Speed = NearDeathSpeed(r);
    // The particle stand-in has no speed of its own: the extra share of the frame is simulated.
    for (auto& h : nearDeathParticleSystems)
        if (plat::ParticleSystem* ps = h.Get())
            if (m_Speed > 1) ps->Simulate(deltaTime * (m_Speed - 1));
}
