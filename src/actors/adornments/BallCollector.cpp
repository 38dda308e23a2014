/*
 * Collects cleared balls through two events: a ClearBall of the wanted colour launches a flight,
 * and a BallFlyEnd that belongs to one of these flights raises RealityCount. ShowCount is left to
 * the derived class, which moves it towards RealityCount and starts the next round.
 * StartCollecting registers the handlers and Detach drops them, so each start needs a Detach or
 * Release.
 */
#include "actors/adornments/BallCollector.h"

#include <cstdio>

#include "core/EventType.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

int BallCollector::Now() {
    return GameController::g_CurLogicFrame;
}

void BallCollector::StartCollecting() {
    RealityCount = ShowCount = AwaitAnimIndex = AnimIndex = nextTextFrame = nextAnimFrame = 0;
    flights.Setup(m_PlayerData);
    m_ClearReg = TypeEventSystem::Register<EventType::ClearBall>(this, &BallCollector::ClearBallCallback);
    m_FlyReg = TypeEventSystem::Register<EventType::BallFlyEnd>(this, &BallCollector::BallFlyEndCallback);
    RefreshText();
}

void BallCollector::RefreshText() {
    // Two ints of up to 11 characters, the slash and the terminator just fit the 24 bytes.
    std::snprintf(m_Text, sizeof m_Text, "%d/%d", ShowCount, BallCount);
    if (plat::GameObject* num = Child("top/num"))
        if (auto* text = num->GetComponent<plat::Text>()) text->SetText(m_Text);
}

plat::Vector3 BallCollector::ModelPosition() const {
    plat::Vector3 at = logicPosition;
    if (plat::GameObject* model = Child("model")) {
        const plat::Vector3 off = model->transform()->localPosition();
        // Only the model's local offset is added; a scale or rotation of the view does not count.
        at = {at.x + off.x, at.y + off.y, at.z + off.z};
    }
    return at;
}

namespace {
// Whether `data` is still one of the level states (a state dropped without releasing its
// adornments leaves their handlers behind).
bool IsLiveState(const GameData* data) {
    // Only addresses are compared and `data` is not dereferenced, so the test also works for a
    // state that is gone.
    for (int i = 0; i < GameData::SlotCount(); ++i)
        if (GameData::PlayerData(i) == data) return true;
    return false;
}
}  // namespace

void BallCollector::ClearBallCallback(const EventType::ClearBall& e) {
    // The state test has to come before Launch, since the flights were set up with that state.
    if (m_IsKilled || !CollectorFlights::Accepts(e, needStyle) || !IsLiveState(m_PlayerData)) return;
    flights.Launch(e, logicPosition);
}

void BallCollector::BallFlyEndCallback(const EventType::BallFlyEnd& e) {
    if (m_IsKilled || !flights.IsArrival(e, needStyle)) return;
    RealityCount += 1;
    if (plat::GameObject* view = View())
        if (auto* anim = view->GetComponent<plat::Animator>()) {
            anim->Play("idle", -1, 0);
            anim->Play("scale", -1, 0);
        }
    SoundManager::PlayAudioEffect("TargetCollect");
}

void BallCollector::Detach() {
    flights.Release();
    m_ClearReg = {};
    m_FlyReg = {};
}

void BallCollector::Release() {
    Detach();
    BaseAdornment::Release();
}
