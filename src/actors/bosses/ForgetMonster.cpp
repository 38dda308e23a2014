/*
 * Runs the flames around the boss in answer to ForgetFire events. Awake collects the flame objects
 * once, OnInitData subscribes, and each event sets one timer per flame, which ends in SetFlame
 * showing or hiding it and, for an attack, making a fire flight. OnRelease undoes the subscription
 * and the timers before the boss is pooled.
 */
#include "actors/bosses/ForgetMonster.h"

#include <string>

#include "actors/bosses/skills/BaseBossSkill.h"
#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void ForgetMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/ForgetMonster.prefab");
    attackDelay = 25;
}

void ForgetMonster::Awake() {
    BaseBoss::Awake();
    guihuo.clear();
    plat::Transform* root = GetTransform();
    // Numbering starts at 1 and stops at the first gap: with Guihuo1, Guihuo2 and Guihuo4 in the
    // prefab, only two flames are found.
    for (int i = 1; root; ++i) {
        plat::Transform* t = root->Find("Guihuo" + std::to_string(i));
        if (!t) break;
        t->gameObject()->SetActive(false);
        guihuo.push_back(plat::MakeHandle(t->gameObject()));
    }
    // One timer slot per flame, so that isOpenFire can index both lists with the same k.
    m_FlameTimers.resize(guihuo.size());
}

void ForgetMonster::OnInitData() {
    m_FireReg = std::make_unique<TypeEventUnregister<EventType::ForgetFire>>(
        TypeEventSystem::Register<EventType::ForgetFire>(this, &ForgetMonster::isOpenFire));
}

void ForgetMonster::isOpenFire(const EventType::ForgetFire& e) {
    if (skills.empty()) return;
    const BossSkillConfigData& row = skills.front()->skillConfig;
    const bool isOpen = e.isOpen, attack = e.attack;
    // The first skill's value1 caps the flames used: with five flames and value1 = 3, flame 0 gets
    // delay 0, flames 1 and 2 both get 420, and the last two stay as they are.
    for (size_t k = 0; k < guihuo.size() && static_cast<int>(k) < row.value1; ++k) {
        // Copied out, like isOpen and attack above, because the event is a reference that may be
        // gone when a timer fires.
        const int buffId = row.buffID, count = row.value1;
        // On logic frames: a fire that attacks makes skill objects, which must come on the same
        // frame at any drawing rate (the later fires follow about 25 drawn frames after the first).
        m_FlameTimers[k] = TimerManager::Instance().FixDelay(
            k == 0 ? 0 : 420,
            [this, k, isOpen, attack, buffId, count] { SetFlame(k, isOpen, attack, buffId, count); });
    }
}

void ForgetMonster::SetFlame(size_t k, bool isOpen, bool attack, int buffId, int count) {
    plat::GameObject* flame = k < guihuo.size() ? guihuo[k].Get() : nullptr;
    if (!flame) return;
    flame->SetActive(isOpen);
    if (!attack || !playerData || !playerData->m_SkillObjectElement) return;
    // The flame's local position is relative to the boss, so the boss's logic position is added to
    // get the starting point.
    const plat::Vector3 at = flame->transform()->localPosition() + m_LogicPosition;
    playerData->m_SkillObjectElement->Create(SkillObjectType::FireFly,
                                             {at, buffId, static_cast<int>(k), count});
}

void ForgetMonster::OnRelease() {
    // The callbacks hold a bare this pointer, so the timers go first; none can then relight a
    // flame hidden below or act on a pooled boss.
    for (auto& t : m_FlameTimers) t.Release();
    for (auto& h : guihuo)
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
    if (m_FireReg) m_FireReg->Dispose();
    m_FireReg.reset();
}

void ForgetMonster::ReturnToPool() {
    ObjectPool<ForgetMonster>::Release(this);
}
