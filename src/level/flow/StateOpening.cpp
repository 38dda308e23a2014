#include "level/flow/StateOpening.h"

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/ResultElement.h"
#include "platform/routines/Routines.h"

namespace {
constexpr int kOffSiteLandmine = 1;
constexpr int kOffSiteThreeBombs = 2;

void SendStage(OpeningStage stage) {
    TypeEventSystem::Send(EventType::OpeningStageChange{stage});
}

plat::Routine OpeningRoutine(GameData* owner) {
    SendStage(OpeningStage::Camera);
    co_await plat::WaitSecondsRealtime(1.3f);
    SendStage(OpeningStage::UI);
    co_await plat::WaitSecondsRealtime(0.5f);
    BeforeElement* before = owner->m_BeforeElement.get();
    if (before->ContainsOffSite(kOffSiteThreeBombs)) {
        SendStage(OpeningStage::PropBombEffect);
        co_await plat::WaitSecondsRealtime(0.5f);
        SendStage(OpeningStage::PropBomb);
        if (before->ContainsOffSite(kOffSiteLandmine)) {
            SendStage(OpeningStage::PropLandmine);
            co_await plat::WaitSecondsRealtime(0.6f);
        }
    } else if (before->ContainsOffSite(kOffSiteLandmine)) {
        SendStage(OpeningStage::PropLandmine);
        co_await plat::WaitSecondsRealtime(0.6f);
    }
    if (owner->m_ResultElement->targetType != TargetType::Boss) {
        SendStage(OpeningStage::TowerAnim);
        if (owner->StateEquals("opening")) owner->TransitionState("ready");
        co_return;
    }
    BossElement* bosses = owner->m_BossElement.get();
    switch (bosses->Style()) {
        case 7:  // the storm bird flies in
            SendStage(OpeningStage::BossIn);
            co_await plat::WaitSecondsRealtime(2.0f);
            break;
        case 8:
            SendStage(OpeningStage::BossIn);
            co_await plat::WaitSecondsRealtime(2.667f);
            break;
        case 9:
            SoundManager::PlayAudioEffect("Boss_Bull_In");
            EffectManager::Instance().PlayOnce(10147, bosses->Position() - plat::Vector3{540, 0, 0});
            co_await plat::WaitSecondsRealtime(1.0f);
            SendStage(OpeningStage::BossIn);
            co_await plat::WaitSecondsRealtime(2.0f);
            break;
        default:
            SendStage(OpeningStage::BossIn);
            co_await plat::WaitSecondsRealtime(1.0f);
            break;
    }
    // The speech ends the opening; a boss without one goes on at once.
    bosses->ShowOpeningDialogue([owner] {
        SendStage(OpeningStage::TowerAnim);
        if (owner->StateEquals("opening")) owner->TransitionState("ready");
    });
}
}  // namespace

StateOpening::StateOpening(GameData* owner_) : StateOwner<GameData>("opening", owner_) {
    // A level that ends (left or decided) during its opening stops the opening with it, and the
    // boss's opening lines with it: their bubble would stay over the result screens.
    const auto stop = [this] {
        plat::Routines::Stop(m_Routine);
        if (owner->m_BossElement) owner->m_BossElement->CloseOpeningDialogue();
    };
    m_Events.Add(TypeEventSystem::Register<EventType::GameQuit>(
        this, std::function<void(const EventType::GameQuit&)>([stop](const auto&) { stop(); })));
    m_Events.Add(TypeEventSystem::Register<EventType::GameOver>(
        this, std::function<void(const EventType::GameOver&)>([stop](const auto&) { stop(); })));
}

void StateOpening::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-开场");
    PlayOpening();
}

void StateOpening::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-开场");
    plat::Routines::Stop(m_Routine);
    m_Routine = {};
}

void StateOpening::PlayOpening() {
    GameRoot* root = GameRoot::Instance();
    if (!root) {
        // Without a level scene (logic tests) the opening has nothing to show: straight to ready.
        owner->TransitionState("ready");
        return;
    }
    plat::Routines::Stop(m_Routine);
    m_Routine = plat::Routines::Start(root, OpeningRoutine(owner));
}
