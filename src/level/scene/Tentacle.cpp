#include "level/scene/Tentacle.h"

#include <cmath>

#include "core/EventType.h"
#include "core/UtilsPhysics.h"
#include "core/UtilsTime.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "shooter/skills/SkillObject.h"

namespace {
// The body's hit box: a tall box standing on the tentacle's foot.
constexpr TentacleBox kBodyBox{{0, 110}, 70, 220, 0, {}, 0};

int Now() {
    return GameController::g_CurLogicFrame;
}
}  // namespace

Tentacle::Tentacle(int kind_) : BaseAdornment(ClassNameOf(kind_)), kind(kind_) {}

const char* Tentacle::ClassNameOf(int k) {
    switch (k) {
        case 2:
            return "Tentacle2";
        case 3:
            return "Tentacle3";
        case 4:
            return "Tentacle4";
        default:
            return "Tentacle";
    }
}

void Tentacle::InitData() {
    m_ClearWood = TypeEventSystem::Register<EventType::ClearWood>(this, &Tentacle::ClearTentacle);
    m_Opening =
        TypeEventSystem::Register<EventType::OpeningStageChange>(this, &Tentacle::OpeningIsOverCallback);
    StopEffects();
    // The level file's mirror flag has no effect: the first list entry mirrors a tentacle.
    const bool mirrored = !paramList.empty() && paramList[0].style >= 1;
    scale = {mirrored ? -1.0f : 1.0f, 1, 1};
    if (plat::GameObject* view = View()) view->transform()->SetLocalScale(scale);
    frequency = param2 >= 1 ? static_cast<float>(param2) : 5.0f;
    oneFrequency = param1 >= 1 ? static_cast<float>(param1) : frequency;
    const bool halves = kind == 1;
    continueTime = param3 > 0 ? (halves ? param3 * 0.5f : param3) : 8.0f;
    easterTime = param4 > 0 ? (halves ? param4 * 0.5f : param4) : 5.0f;
    m_IsKilled = true;
    ShowModel(false);
    frequency += SinkExtra;
    continueTime += StandExtra;
    m_type = TentacleType::UnderWater;
    standFrame = 0;
    riseCount = 0;
    delayFrame = kind == 2 ? Now() + UtilsTime::Seconds2Frame(oneFrequency) : 0;
    for (TentacleBox& box : m_TentacleBox) box = kBodyBox;
}

void Tentacle::OpeningIsOverCallback(const EventType::OpeningStageChange&) {}

void Tentacle::UpdateLogic() {
    const int now = Now();
    if (delayFrame == 0) delayFrame = now + UtilsTime::Seconds2Frame(oneFrequency);
    if (delayFrame < now) {
        if (m_type == TentacleType::UnderWater)
            Rise(now);
        else
            Sink(now);
    }
    // The rise animation's event makes it a wall; only a tentacle still up takes it.
    if (standFrame != 0 && now >= standFrame) {
        standFrame = 0;
        if (m_type == TentacleType::Water) m_IsKilled = false;
    }
    if (!IsBlocking() || !m_PlayerData || !m_PlayerData->m_BallElement) return;
    std::vector<BaseBall*>& shots = m_PlayerData->m_BallElement->shootBalls;
    for (size_t i = shots.size(); i-- > 0;) {
        BaseBall* ball = shots[i];
        if (ball && Touches(ball->m_LogicPosition, ShotRadius)) {
            // One ball a frame: the rest are tested on the next frame.
            ball->OnShooted(this);
            return;
        }
    }
}

void Tentacle::LateUpdateLogic() {
    if (!IsBlocking() || !m_PlayerData || !m_PlayerData->m_SkillObjectElement) return;
    for (SkillObject* s : m_PlayerData->m_SkillObjectElement->SkillObjects()) {
        if (!s || (s->type != SkillObjectType::RocketFly && s->type != SkillObjectType::BoomerangFly))
            continue;
        if (Touches(s->m_LogicPosition, FlightRadius)) {
            KnockDown();
            return;
        }
    }
}

void Tentacle::ClearTentacle(const EventType::ClearWood& e) {
    if (!IsBlocking()) return;
    if (Touches({e.position.x, e.position.y, 0}, e.rotation)) KnockDown();
}

void Tentacle::Rise(int now) {
    m_type = TentacleType::Water;
    ++riseCount;
    delayFrame = now + UtilsTime::Seconds2Frame(continueTime);
    standFrame = now + StandEventFrames;
    ShowModel(true);
    PlayEffect("model/up");
    PlayModel("up", false);
}

void Tentacle::Sink(int now) {
    m_type = TentacleType::UnderWater;
    delayFrame = now + UtilsTime::Seconds2Frame(frequency);
    standFrame = 0;
    m_IsKilled = true;
    PlayModel("down", false);
    PlayEffect("model/down");
}

void Tentacle::KnockDown() {
    m_type = TentacleType::UnderWater;
    delayFrame = Now() + UtilsTime::Seconds2Frame(easterTime);
    standFrame = 0;
    m_IsKilled = true;
    PlayModel("death", false);
    PlayEffect("model/down");
}

void Tentacle::UpdateInfo(TentacleBox& box) const {
    const float rad = static_cast<float>(r) * plat::Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const float ox = box.offset.x * scale.x, oy = box.offset.y;
    box.m_Position = {logicPosition.x + ox * c - oy * s, logicPosition.y + ox * s + oy * c, 0};
    box.r = box.angle * scale.x + static_cast<float>(r);
}

bool Tentacle::Touches(plat::Vector3 at, float radius) {
    for (TentacleBox& box : m_TentacleBox) {
        UpdateInfo(box);
        plat::Vector2 u;
        if (UtilsPhysics::BoxCircleIntersect(box.m_Position, box.width, box.height, box.r, at, radius, u) > 0)
            return true;
    }
    return false;
}

void Tentacle::PlayModel(const char* animation, bool loop) {
    plat::GameObject* model = Child("model");
    auto* skeleton = model ? model->GetComponent<plat::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    skeleton->Initialize(true);
    if (skeleton->HasAnimation(animation)) skeleton->state().SetAnimation(0, animation, loop);
}

void Tentacle::ShowModel(bool shown) {
    if (plat::GameObject* model = Child("model")) model->SetActive(shown);
}

void Tentacle::PlayEffect(const char* name) {
    plat::GameObject* go = Child(name);
    if (auto* p = go ? go->GetComponent<plat::ParticleSystem>() : nullptr) p->Play();
}

void Tentacle::StopEffects() {
    for (const char* name : {"model/up", "model/down"}) {
        plat::GameObject* go = Child(name);
        if (auto* p = go ? go->GetComponent<plat::ParticleSystem>() : nullptr) p->Stop();
    }
}

void Tentacle::Release() {
    delayFrame = 0;
    standFrame = 0;
    m_ClearWood.Dispose();
    m_Opening.Dispose();
    BaseAdornment::Release();
}
