/*
 * Plays out the end of a level as a chain of timed phases driven by Step. A win goes BannerDelay,
 * BannerAfter (which settles), BannerTail, then Remained unless the target is ClearAll, then
 * DistanceStart, Distance and Done. A loss uses none of the timed phases: LoseStart charges,
 * reports and asks for "over" while OnEnter is still running. Time comes from OnStay while the
 * game is playing and from StepAll otherwise, so one frame is not counted twice.
 */
#include "level/flow/StateResult.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/DifficultyControl.h"
#include "app/QVCResUseTo.h"
#include "core/EngineSystem.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/Utils.h"
#include "events/EventManager.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/TargetBannerTips.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"
#include "level/flow/StateOver.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "level/track/TriggerElement.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "ui/UIManager.h"
#include "rankings/RankingLevelScore.h"

namespace {
// Spacing along a track between two effects of the distance count, and also the offset of the
// first one from the chain's last head progress.
constexpr float kDistanceStep = 123;

// One step object serves all slots, because StepAll looks through the slots itself.
EngineSystem s_Step;
void Install() {
    s_Step.Ensure(plat::FramePhase::Routines, [] { StateResult::StepAll(); });
}
}  // namespace

// The subscription lasts as long as this object, not just while the state is current, so the
// callback has to check the flow state itself.
StateResult::StateResult(GameData* owner_) : StateOwner<GameData>("result", owner_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::PassGameResult>(this, &StateResult::PassGameResultCallback));
}

StateResult::~StateResult() = default;

// Only Collect uses the time already waited: 0.5 s waited gives 2.2 s. The other kinds have fixed
// delays.
float StateResult::BannerDelay(TargetType type, float resultWaitedTime) {
    switch (type) {
        case TargetType::Collect:
            return resultWaitedTime + 1.7f;
        case TargetType::SaveBird:
            return 2.0f;
        case TargetType::Multiwave:
            return 0.1f;
        default:
            return 0.6f;
    }
}

// Keeps a long count within about 2.5 s. 20 steps stay at 0.12 s (2.4 s in all); 21 would take
// 2.52 s, so they run at 2.5 / 21, and 50 run at 0.05 s. A count of zero or less never reaches the
// division.
float StateResult::DistanceInterval(int count) {
    if (count > 0 && static_cast<float>(count) * 0.12f > 2.5f) return 2.5f / static_cast<float>(count);
    return 0.12f;
}

int StateResult::FailPercent(float remaining, float total) {
    // A zero total would divide to infinity or NaN; what remains of nothing is all or none.
    if (!(total > 0)) return remaining > 0 ? 100 : 0;
    // Rounding up keeps a small rest visible: 1 of 200 is 0.5 and reports 1, not 0.
    float p = std::ceil(remaining * 100.0f / total);
    // Written as a negated comparison so that NaN ends up as 0 too; a plain p < 0 would let it
    // through to the integer cast.
    if (!(p >= 0)) p = 0;
    return static_cast<int>(std::min(p, 100.0f));
}

// The state object is used again for later levels, so the counters, flags and the last sweep group
// are reset before anything else.
void StateResult::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-结算");
    isPass = false;
    isCanPass = false;
    distanceEffects = 0;
    sweptBalls = 0;
    m_LastTails.clear();
    if (!owner->Result().has_value()) plat::Debug::LogError("进入结算时没有结果");
    // A missing result is logged and then handled as a loss, with the costs and the report of one.
    result = owner->Result().value_or(false);
    ResultElement* re = owner->m_ResultElement.get();
    // These copies are what the phases and the failure report work from for the rest of the state.
    targetType = re->targetType;
    failType = re->failType;
    ResultWaitedTime = re->ResultWaitedTime;
    TypeEventSystem::Send(EventType::GameOver{result, LevelManager::Instance().playingLevel});
    re->RecordStep();
    // Must be set before the branch below: LoseStart asks for "over" from inside this method, and
    // raising the flag afterwards could undo what OnExit cleared.
    m_Running = true;
    Install();
    if (result) {
        m_Phase = Phase::BannerDelay;
        m_Wait = BannerDelay(targetType, ResultWaitedTime);
    } else {
        LoseStart();
    }
    TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::All});
    SoundManager::StopLoopAudio("PowerChimes");
}

// With m_Running false and the phase None, a later Step returns at once, whichever clock calls it.
// The tap catcher raised by Settle is taken down here.
void StateResult::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-结算");
    if (GameRoot* root = GameRoot::Instance()) root->ShowSuccessTapCatcher(false);
    m_Running = false;
    m_Phase = Phase::None;
}

void StateResult::OnStay(const StateArgs&) {
    // Until the settlement stops the level logic, the banner waits count logic frames, so the
    // frame the level ends on replays exactly.
    Step(GameController::g_LogicFrameLen);
    // A win leaves the tracks standing, since the sweep and the distance count read them. A loss
    // keeps tracks and triggers moving for as long as the flow stays in "result".
    if (result || !owner->StateEquals("result")) return;
    owner->m_PathElement->UpdateLogic();
    owner->m_TriggerElement->UpdateLogic();
}
void StateResult::OnLateStay(const StateArgs&) {
    if (result) return;
    owner->m_PathElement->LateUpdateLogic();
    owner->m_TriggerElement->LateUpdateLogic();
}
void StateResult::OnRenderStay(float interpolation) {
    if (!result) owner->m_PathElement->UpdateRenderPosition(interpolation);
}

// Accepts one event per entry: isPass blocks repeats until OnEnter clears it. Only LoseStart
// raises isCanPass, so the event has no effect during a won level's count.
void StateResult::PassGameResultCallback(const EventType::PassGameResult&) {
    if (!owner->StateEquals("result") || !isCanPass || isPass) return;
    if (!result)
        for (Path* p : owner->m_PathElement->m_Paths)
            if (p && p->GetChain()) p->GetChain()->Release();
    isPass = true;
}

void StateResult::StepAll() {
    // While the level logic runs, the state steps in its logic frames (OnStay); once the
    // settlement has stopped it (or the player paused), the banner's tail, the sweep of the
    // remaining balls and the distance count go on in engine time.
    if (GameController::g_GameState == GameState::Playing) return;
    for (int i = 0; i < GameData::SlotCount(); ++i) {
        GameData* d = GameData::PlayerData(i);
        // Slots are tested one by one because each has its own flow: one may be empty or in
        // another state while its neighbour is still counting.
        if (!d || !d->StateEquals("result")) continue;
        if (auto* s = dynamic_cast<StateResult*>(d->GetStateMachine().CurState()))
            s->Step(plat::Time::deltaTime());
    }
}

// Does nothing unless the result is a win. The tap catcher belongs to the local player, so a win
// in another slot does not raise it.
void StateResult::Settle() {
    if (owner->Result().value_or(false)) {
        StateOver::Settlement(owner);
        // Once settled, a tap anywhere skips the sweep and the distance count to the win panel.
        if (owner == GameData::MyGameData())
            if (GameRoot* root = GameRoot::Instance()) root->ShowSuccessTapCatcher(true);
    }
}

// Handles one phase per call. A timed phase counts m_Wait down and returns until it reaches zero;
// the next phase then sets its own wait. A ClearAll win thus spends 0.6 + 0.5 + 1.5 = 2.6 s, plus
// frame rounding, before the distance count starts.
void StateResult::Step(float dt) {
    if (!m_Running) return;
    switch (m_Phase) {
        case Phase::None:
        case Phase::Done:
            return;
        case Phase::BannerDelay:
            if ((m_Wait -= dt) > 0) return;
            // The banner only shows; the result runs on the same frames with or without it. A
            // won Reward level's banner holds the settlement (in engine time, after the logic has
            // stopped) until the player claims the coins, plainly or tripled for a video.
            // A run with no player to answer it (the level runner) takes the plain claim at once.
            TargetBannerTips::waitRewardFlag = targetType == TargetType::Reward &&
                                               owner->Result().value_or(false) &&
                                               !ResultElement::autoDeclineContinue;
            UIManager::Instance().OpenUI<TargetBannerTips>();
            m_Phase = Phase::BannerAfter;
            m_Wait = 0.5f;
            return;
        case Phase::BannerAfter:
            if ((m_Wait -= dt) > 0) return;
            // The hold ends when the flag is cleared or the banner is closed. m_Wait keeps falling
            // below zero meanwhile, so the settlement follows on the next step without a new
            // delay.
            if (TargetBannerTips::waitRewardFlag && UIManager::Instance().IsOpen<TargetBannerTips>()) return;
            TargetBannerTips::waitRewardFlag = false;
            // The phase changes right after this call, which keeps it to one settlement per entry.
            Settle();
            m_Phase = Phase::BannerTail;
            m_Wait = 1.5f;
            return;
        case Phase::BannerTail:
            if ((m_Wait -= dt) > 0) return;
            m_Phase = targetType == TargetType::ClearAll ? Phase::DistanceStart : Phase::Remained;
            if (m_Phase == Phase::Remained) Log::I("剩余球消除得分计算开始");
            return;
        case Phase::Remained: {
            // One frame clears the current last ball of every chain, as one scored group.
            std::vector<BaseBall*>& tails = m_Tails;
            // Chains of 3 and 5 balls take five frames if each clear removes its ball at once: two
            // tails in each of the first three, one in each of the last two, 8 in sweptBalls.
            tails.clear();
            for (Path* p : owner->m_PathElement->m_Paths) {
                Chain* c = p ? p->GetChain() : nullptr;
                BaseBall* tail = c ? c->Tail() : nullptr;
                if (!tail) continue;
                // A ball that would not leave its chain must not hold the count forever.
                if (std::find(m_LastTails.begin(), m_LastTails.end(), tail) != m_LastTails.end()) {
                    // A skipped ball is left out of this frame's group, so it is tried again a
                    // frame later while other chains still give balls. The sweep ends on the first
                    // frame that gathers none.
                    plat::Debug::LogError("剩余球无法消除，跳过该轨道");
                    continue;
                }
                tails.push_back(tail);
            }
            if (tails.empty()) {
                Log::I("剩余球消除得分计算完毕");
                m_LastTails.clear();
                m_Phase = Phase::DistanceStart;
                return;
            }
            // Taken before the clear, and used only to compare addresses. The entries are never
            // dereferenced, because their balls may be gone by the next frame.
            m_LastTails = tails;
            sweptBalls += static_cast<int>(tails.size());
            owner->m_ClearElement->GroupClear(tails, ClearType::Result);
            return;
        }
        case Phase::DistanceStart: {
            Log::I("开始计算距离得分");
            // The track with the longest gap sets the pace for all. Starting from 0 ignores a head
            // that is already past the end.
            float d = 0;
            for (Path* p : owner->m_PathElement->m_Paths)
                if (p) d = std::max(d, p->TotalDistance() - p->LastHeadProgress());
            // A gap of 1230 makes 10 steps at 0.12 s; 3690 makes 30 steps at about 0.083 s.
            m_Interval = DistanceInterval(static_cast<int>(std::floor(d / kDistanceStep)));
            m_Dis = kDistanceStep;
            m_Wait = m_Interval;
            m_Phase = Phase::Distance;
            return;
        }
        case Phase::Distance: {
            if ((m_Wait -= dt) > 0) return;
            // Adding instead of assigning carries the overshoot over: with 0.12 s and frames of
            // 0.05 s the wait reaches -0.03, and the next one starts at 0.09. A long frame still
            // plays only one step.
            m_Wait += m_Interval;
            bool any = false;
            for (Path* p : owner->m_PathElement->m_Paths) {
                // All tracks share m_Dis, so short gaps drop out first. A gap of 300 gets effects
                // at 123 and 246; 369 lies beyond it.
                if (!p || !(p->TotalDistance() > p->LastHeadProgress() + m_Dis)) continue;
                any = true;
                ++distanceEffects;
                plat::Vector3 at = p->GetPositionAtDis(p->LastHeadProgress() + m_Dis);
                EffectManager::Instance().Play(10033, {at.x, at.y, 0});
                SoundManager::PlayAudioEffect("ScoreEffect");
                Utils::Vibrate(1);
            }
            if (!any) {
                Log::I("距离得分计算完毕");
                Finish();
                return;
            }
            m_Dis += kDistanceStep;
            return;
        }
    }
}

void StateResult::Finish() {
    // Set before the transition, so a further Step does nothing even if the flow has not changed
    // yet.
    m_Phase = Phase::Done;
    owner->TransitionState("over");
}

void StateResult::LoseStart() {
    LevelManager& lm = LevelManager::Instance();
    // A replay shows a recorded loss again: the replaying player pays no life for it.
    if (GameController::g_GameMode != GameMode::Replay) switch (lm.playingLevelType) {
            // A Theme loss costs a life and counts as a failure for the difficulty. An Event loss
            // can cost a life but leaves the difficulty alone, and other level types pay nothing.
            case LevelType::Theme:
                AssetDataMgr::GetAssetData(AssetType::Life).Cost(1, QVCResUseTo::levels);
                DifficultyControl::Instance()->Fail(false);
                break;
            case LevelType::Event: {
                // The ladders that carry their own lives pay none.
                EventManager* events = EventManager::Instance();
                const EventData* e = events ? events->GetEvent(lm.playingTheme) : nullptr;
                static const std::array<std::string_view, 5> kOwnLives = {"streakBird", "Boss", "temple",
                                                                          "snow", "pyramid"};
                // An event that cannot be found counts as one without lives of its own, so the
                // life is charged.
                if (!e || std::find(kOwnLives.begin(), kOwnLives.end(), e->group) == kOwnLives.end())
                    AssetDataMgr::GetAssetData(AssetType::Life).Cost(1, QVCResUseTo::levels);
                break;
            }
            default:
                break;
        }
    ReportFailure();
    if (owner->m_ResultElement->IsHasReviveCount()) {
        isCanPass = true;
        m_Phase = Phase::Done;
        owner->TransitionState("over");
        return;
    }
    isCanPass = true;
    Finish();
}

// Works out p, the share still undone, from whatever the target counts: balls, time, boss health
// or collected colours. lv_process mostly sends the opposite, the share done.
void StateResult::ReportFailure() {
    GameData* d = owner;
    ResultElement* re = d->m_ResultElement.get();
    BallElement* be = d->m_BallElement.get();
    int p = 0;
    switch (targetType) {
        case TargetType::ClearAll:
        case TargetType::Multiwave:
            p = FailPercent(static_cast<float>(be->GetRemainBallCount()),
                            static_cast<float>(be->ballTotalCount));
            break;
        case TargetType::Living:
            p = FailPercent(static_cast<float>(re->RemainTime()), static_cast<float>(re->targetValue));
            break;
        case TargetType::Boss:
            p = FailPercent(static_cast<float>(d->m_BossElement->Hp()),
                            static_cast<float>(d->m_BossElement->MaxHp()));
            break;
        case TargetType::Collect: {
            // collectBallDict is summed as what is still to collect, targetBallDict as the whole
            // demand: 4 left of 20 gives 20.
            int left = 0, total = 0;
            for (const auto& [k, v] : re->collectBallDict) left += v;
            for (const auto& [k, v] : re->targetBallDict) total += v;
            p = FailPercent(static_cast<float>(left), static_cast<float>(total));
            break;
        }
        default:
            p = 0;
            break;
    }
    Log::E("失败打点：", p);
    LevelManager& lm = LevelManager::Instance();
    nlohmann::json extra;
    extra["lv_node"] = failType == FailType::ToEnd ? "lvFailed_outRange" : "lvFailed_outStep";
    // Tested before the target type, so a MinerChallenge level reports its ranking count even when
    // its target is Multiwave.
    if (lm.playingLevelType == LevelType::MinerChallenge) {
        extra["lv_process"] = lm.minerRankingCount;
        // The gold the level's strip shows: the level's own count of it.
        extra["lv_score"] = RankingLevelScore::Score();
    } else if (targetType == TargetType::Multiwave) {
        // Each generateIndex is worth 100: index 1 with 30 percent left sends 270, index 2 sends
        // 370.
        extra["lv_process"] = be->generateIndex * 100 - p + 200;
    } else {
        extra["lv_process"] = 100 - p;
    }
    plat::PublisherSdk::Track("level_failed", std::move(extra));
}
