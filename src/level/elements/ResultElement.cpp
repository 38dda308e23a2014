/*
 * Keeps a level's target counts, steps and rewards up to date from game events and decides when
 * the level is won or lost. Events and a timer in UpdateLogic start a check; BeginCheck settles it
 * at once or lets it wait, Decide tests the targets, and Apply turns the verdict into a win, a
 * pause or a loss that leads to the continue offer. A check is a small state machine: its waits
 * advance in logic frames through StepResultChecks, its pauses in real time through
 * StepPausedChecks. Revive clears the lost result so play can go on.
 */
#include "level/elements/ResultElement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "app/PlayerDataMgr.h"
#include "core/EngineSystem.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/PopTextManager.h"
#include "fx/SoundManager.h"
#include "hud/ContinuePanel.h"
#include "hud/LoseBannerTips.h"
#include "hud/RemainStepTips.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/BossElement.h"
#include "level/waves/BallWaves.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "progression/TreasureManager.h"
#include "rankings/RankingLevelScore.h"
#include "shooter/Tower.h"
#include "ui/UIManager.h"

namespace {
constexpr float kLoseBannerSeconds = 1.3f;
constexpr float kRewardPauseSeconds = 1.5f;

// Steps the real-time pauses from the engine's frame phase, because the game itself is paused
// while they run.
EngineSystem s_CheckStep;

void InstallCheckSystem() {
    s_CheckStep.Ensure(plat::FramePhase::Routines, [] { ResultElement::StepPausedChecks(); });
}

void StopBallInLoop() {
    SoundManager::StopLoopAudio("Ball_in");
}

// A missing key reads as 0, which callers take as "nothing left to collect".
int Lookup(const std::map<BallStyle, int>& d, BallStyle k) {
    auto it = d.find(k);
    return it == d.end() ? 0 : it->second;
}

// Entries of the per-level ball counts are kept across levels, so the first clear of a colour
// in a level reuses one instead of allocating it in the middle of play.
using CountNode = std::map<BallStyle, int>::node_type;
std::vector<CountNode>& SpareCountNodes() {
    static std::vector<CountNode> v;
    return v;
}

// extract() unhooks a node without freeing it. The node keeps its old key and count, so CountOf
// must overwrite both before using it again.
void ReleaseCounts(std::map<BallStyle, int>& d) {
    auto& spare = SpareCountNodes();
    while (!d.empty()) spare.push_back(d.extract(d.begin()));
}

// The count of `key`, added as 0 when missing (as operator[] does).
int& CountOf(std::map<BallStyle, int>& d, BallStyle key) {
    auto it = d.find(key);
    if (it != d.end()) return it->second;
    auto& spare = SpareCountNodes();
    if (spare.empty()) return d[key];
    CountNode node = std::move(spare.back());
    spare.pop_back();
    // A key can be changed only while its node is outside a map. The lookup above found no such
    // key, so the insert below cannot be refused and its position is the new entry.
    node.key() = key;
    node.mapped() = 0;
    return d.insert(std::move(node)).position->second;
}
}  // namespace

ResultElement::ResultElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &ResultElement::LevelLoadedCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::ShootBall>(this, &ResultElement::ShootBallCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::BallToEnd>(this, &ResultElement::BallToEndCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::ClearBall>(this, &ResultElement::ClearBallCallback));
    m_Events.Add(
        TypeEventSystem::Register<EventType::ClearGroupBall>(this, &ResultElement::ClearGroupBallCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::BossHurt>(this, &ResultElement::BossHurtCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::BossDied>(this, &ResultElement::BossDiedCallback));
    m_Events.Add(
        TypeEventSystem::Register<EventType::BirdcageBreak>(this, &ResultElement::BirdcageBreakCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::BirdFlyEnd>(this, &ResultElement::BirdFlyEndCallback));
}

ResultElement::~ResultElement() = default;

void ResultElement::Release() {
    collectBallDict.clear();
    collectBallFrame.clear();
    targetBallDict.clear();
    ReleaseCounts(dailyTaskBallDict);
    // The lengths seen stay as keys at 0, so counting them again in the next level allocates nothing.
    for (auto& entry : comboCountDict) entry.second = 0;
    timeCount = 0;
    usedStep = 0;
    playingTime = 0;
    rewards = 0;
    revivedCount = 0;
    currentValue = 0;
    showValue = 0;
    aceClearCount = spaceClearCount = energyCount = 0;
    specialCollectCount = 0;
    m_OpenTips = 0;
    ResultWaitedTime = 0;
    m_AnimTime = 0;
    isDoubleRewards = false;
    hasUnlimitedStep = false;
    isResultWaited = false;
    isBadFood = false;
    revivedOneType = -1;
    shootCount = 0;
    clearCount = 0;
    isSettled = false;
    isNewLevel = false;
    // A loss reason must not outlive its level: a Reward level reads it to decide its pause.
    failType = FailType::None;
    m_Check = {};
    m_BadFoodCheck = {};
}

// Step changes go through here so that listeners get a StepChange each time, even when the value
// stays the same.
void ResultElement::SetRemainStep(int v) {
    remainStep = v;
    TypeEventSystem::Send(EventType::StepChange{});
}

void ResultElement::UpdateLogic() {
    // A negative nextWaveFrames means no wave is due. It goes back to -1 before NextWave runs, so
    // Decide can schedule the following wave.
    if (nextWaveFrames > 0 && --nextWaveFrames == 0) {
        nextWaveFrames = -1;
        BallWaves::NextWave(playerData);
    }
    playingTime += 0.02f;
    // Starts a check even when no event does, which a Living level needs because time alone wins
    // it. timeCount is the time of the next check: from 0 the first update starts one, then they
    // come about every 5 seconds, or every second in a Living level.
    if (playingTime >= static_cast<float>(timeCount)) {
        StartResultCheck(FailType::None);
        timeCount += targetType == TargetType::Living ? 1 : 5;
    }
}

void ResultElement::LevelLoadedCallback(const EventType::LevelLoaded&) {
    LevelManager& lm = LevelManager::Instance();
    LevelInfo* level = lm.PlayingLevelConfig();
    if (!level) return;
    // A new level starts clean even when the previous one was never released.
    failType = FailType::None;
    isSettled = false;
    isNewLevel = false;
    nextWaveFrames = -1;
    collectBallDict.clear();
    collectBallFrame.clear();
    targetBallDict.clear();
    const std::vector<TargetInfo>& targets = lm.PlayingTargetInfos();
    if (!targets.empty()) {
        const TargetInfo& first = targets[0];
        // The first target gives the level its type and its main value. The others matter through
        // the collect counts below and in Decide, which tests the whole list.
        targetType = static_cast<TargetType>(first.type);
        targetSubType = first.subType;
        targetValue = first.value;
        currentValue = showValue = first.value;
        lm.targetType = targetType;
        if (targetType == TargetType::SaveBird) {
            for (const auto& a : level->adornmentInfos) {
                if (a.style != 1010) continue;
                BallStyle key = static_cast<BallStyle>(a.param1);
                // Adornments that share a key add up: two of them with param2 of 3 and 4 leave 7
                // to collect.
                collectBallDict[key] += a.param2;
                targetBallDict[key] += a.param2;
            }
        }
        // Every target of a Collect level registers its key, whatever its own type, and only
        // Collect targets are ever tested as collects. A Collect target behind a target of
        // another kind is given its key too, so it is tested against its own count instead of
        // an absent key (which would read as met at once).
        bool collectLevel = targetType == TargetType::Collect;
        for (const auto& t : targets) {
            if (!collectLevel && t.type != static_cast<int>(TargetType::Collect)) continue;
            if (targetType == TargetType::SaveBird) continue;
            BallStyle key = static_cast<BallStyle>(t.subType);
            if (key == BallStyle::SceneSnow) playerData->m_BallElement->SetGuideBall(static_cast<int>(key));
            collectBallDict[key] = t.value;
            targetBallDict[key] = t.value;
            // Frame 0 means the count has not run out yet. The key must exist here, because
            // ClearBallCallback stamps a frame only for keys it finds.
            collectBallFrame[key] = 0;
        }
    } else {
        targetType = TargetType::ClearAll;
        targetSubType = targetValue = currentValue = showValue = 0;
        lm.targetType = targetType;
    }
    hasUnlimitedStep = level->stepLimit;
    SetRemainStep(level->stepCount);
    if (TreasureManager::Instance().GlodMapIsOwned()) SetRemainStep(remainStep + 10);
    ResultWaitedTime = 0;
    m_AnimTime = 0;
    isBadFood = false;
    lm.mainFail = MainFailType::None;
}

void ResultElement::ClearBallCallback(const EventType::ClearBall& e) {
    ++clearCount;
    BallStyle key = e.ballStyle;
    // A plain or Discolour ball is counted under the style it was cleared as, any other ball under
    // its own style.
    if (UtilsCore::IsNormalBall(e.ballStyle) || e.ballStyle == BallStyle::Discolour) key = e.ballClearStyle;
    // Balls cleared with ClearType::Result count neither for the daily tasks nor, further down,
    // for rewards.
    if (e.clearType != ClearType::Result) ++CountOf(dailyTaskBallDict, key);
    const int frame = GameController::g_CurLogicFrame;
    bool counts = false;
    // Collect levels count every key; other levels only the keys of their own Collect targets.
    if (targetType == TargetType::Collect ||
        (targetType != TargetType::SaveBird && collectBallDict.count(key))) {
        auto it = collectBallDict.find(key);
        if (it != collectBallDict.end()) {
            if (it->second > 0) {
                counts = true;
            } else {
                int f = Lookup(collectBallFrame, key);
                // Balls cleared in the same logic frame as the one that finished the count are
                // still shown as collected. With 1 left and three balls cleared in frame 500, the
                // first brings the count to 0 and stamps 500, and the other two match that stamp.
                // A fourth in frame 501 does not count.
                counts = f > 0 && f == frame;
            }
            if (counts) {
                // The count stops at 0, so the extra balls of the finishing frame send their event
                // without driving it negative.
                if (it->second > 0) {
                    --it->second;
                    if (it->second == 0 && collectBallFrame.count(key)) collectBallFrame[key] = frame;
                }
                // The collected item pops up 100 units above its ball (stones merge into one).
                PopTextManager::ShowPopText(PopTextType::Sprite, {3, static_cast<int>(key), 1},
                                            plat::Vector3{e.position.x, e.position.y + 100, 0});
                TypeEventSystem::Send(EventType::TargetValueChange{
                    static_cast<int>(targetType), static_cast<int>(key), static_cast<int>(e.ballClearStyle),
                    1, it->second < 1, e.position, e.spriteIndex, e.rotation});
            }
        }
    }
    // In the ranking levels the special balls are reported even when they are no collect target.
    // The event's done flag stays false, since they complete nothing.
    if (!counts) {
        LevelType lt = LevelManager::Instance().playingLevelType;
        bool ranking = (lt == LevelType::MinerChallenge && e.ballStyle == BallStyle::GoldBall) ||
                       (lt == LevelType::Mole && (e.ballStyle == BallStyle::DiglettBall ||
                                                  e.ballStyle == BallStyle::DiglettEliteBall)) ||
                       (lt == LevelType::Christmas && e.ballStyle == BallStyle::ChristmasBox);
        if (ranking)
            TypeEventSystem::Send(EventType::TargetValueChange{
                static_cast<int>(targetType), static_cast<int>(key), static_cast<int>(e.ballClearStyle), 1,
                false, e.position, e.spriteIndex, e.rotation});
    }
    if (targetType == TargetType::Reward && e.clearType != ClearType::Result) {
        // Each cleared ball pays the target's value: at 5 per ball, 12 balls add 60.
        rewards += targetValue;
        TypeEventSystem::Send(EventType::TargetValueChange{static_cast<int>(TargetType::Reward),
                                                           targetSubType, 0, targetValue, false, e.position,
                                                           e.spriteIndex, e.rotation});
    }
}

void ResultElement::ClearGroupBallCallback(const EventType::ClearGroupBall&) {
    StartResultCheck(FailType::None);
}

void ResultElement::BossHurtCallback(const EventType::BossHurt&) {
    TypeEventSystem::Send(EventType::TargetValueChange{
        static_cast<int>(targetType), targetSubType, 0, 1, playerData->m_BossElement->IsDied(), {}, 0, 0});
}

void ResultElement::BossDiedCallback(const EventType::BossDied&) {
    StartResultCheck(FailType::None);
}

void ResultElement::BirdFlyEndCallback(const EventType::BirdFlyEnd&) {
    // showValue follows the birds as they arrive, one per flight, while BirdcageBreakCallback
    // takes 4 off currentValue at once. From 8, two broken cages meet the target in Decide, yet
    // the shown number needs eight flights to reach 0.
    showValue = std::max(showValue - 1, 0);
    TypeEventSystem::Send(EventType::TargetValueChange{
        static_cast<int>(TargetType::SaveBird), targetSubType, 0, 0, showValue < 1, {}, 0, 0});
}

void ResultElement::BirdcageBreakCallback(const EventType::BirdcageBreak&) {
    currentValue = std::max(currentValue - 4, 0);
    StartResultCheck(FailType::None);
}

void ResultElement::ShootBallCallback(const EventType::ShootBall& e) {
    ++shootCount;
    // Only normal balls cost a step; other shots raise shootCount alone.
    if (!UtilsCore::IsNormalBall(e.ballStyle)) return;
    ++usedStep;
    SetRemainStep(remainStep - 1);
    // With unlimited steps the count still goes down and is announced, but a shot neither opens
    // the tip nor starts a check.
    if (hasUnlimitedStep) return;
    // Tests for exactly 5, so the tip opens once on the way down and can open again after a revive
    // has added steps.
    if (remainStep == 5) {
        Log::I("剩余5步");
        UIManager::Instance().OpenUI<RemainStepTips>();
    }
    StartResultCheck(FailType::None);
}

void ResultElement::BallToEndCallback(const EventType::BallToEnd& e) {
    StartResultCheck(e.failType);
}

void ResultElement::StartResultCheck(FailType type) {
    // Once a Reward level has its verdict, ordinary checks no longer start. A check with a real
    // fail type still passes.
    if (type == FailType::None && isResultWaited) return;
    // Replaces the running check, so each new trigger restarts the wait and the targets are judged
    // after the last of a burst of events.
    m_Check = {};
    BeginCheck(m_Check, type, std::nullopt);
}

void ResultElement::RunForcedCheck(bool result) {
    // A debug check does not replace the running one; it is decided at once.
    Check c;
    BeginCheck(c, FailType::None, result);
    // Apply may leave the check in a timed pause. It is then stored as the running check, because
    // a local one would never be stepped to its end.
    if (c.active) m_Check = c;
}

bool ResultElement::AllTargetsAreMetCollects() const {
    const auto& targets = LevelManager::Instance().PlayingTargetInfos();
    for (const auto& t : targets) {
        if (t.type != static_cast<int>(TargetType::Collect)) return false;
        // The count is what is left to collect, so 1 or more means this target is still open.
        if (CollectBallCount(static_cast<BallStyle>(t.subType)) >= 1) return false;
    }
    return true;
}

// The order of the tests matters. A bad food loss has its own check and drops the others, a forced
// result is applied even when the game is already over, and only then does a finished game end the
// check.
void ResultElement::BeginCheck(Check& c, FailType fType, std::optional<bool> forceResult) {
    InstallCheckSystem();
    c.active = true;
    c.fType = fType;
    if (isBadFood) {
        c.active = false;
        return;
    }
    if (forceResult.has_value()) {
        Apply(c, forceResult);
        return;
    }
    if (playerData->IsOver()) {
        c.active = false;
        return;
    }
    if (fType == FailType::None) {
        c.phase = Phase::Waiting;
        // Gives the board a few logic frames before it is judged: StepCheck uses up the count on
        // its third step and asks ResultWait from then on.
        c.frames = 3;
        return;
    }
    // A chain reached its end: decided at once, within the logic frame that sent it.
    failType = fType;
    // Reaching the end is still a win when every target is a Collect target with nothing left to
    // collect.
    Apply(c, AllTargetsAreMetCollects());
}

// Steps the checks of every player slot that has a game and a result element; empty slots are
// skipped.
void ResultElement::StepResultChecks() {
    for (int i = 0; i < GameData::SlotCount(); ++i) {
        GameData* d = GameData::PlayerData(i);
        if (d && d->m_ResultElement) d->m_ResultElement->StepResultCheck();
    }
}

void ResultElement::StepPausedChecks() {
    for (int i = 0; i < GameData::SlotCount(); ++i) {
        GameData* d = GameData::PlayerData(i);
        if (d && d->m_ResultElement) d->m_ResultElement->StepPausedCheck();
    }
}

void ResultElement::StepResultCheck() {
    // The two checks are stepped independently. BadFoodLose clears the ordinary one before it
    // starts its own.
    if (m_Check.active) StepCheck(m_Check);
    if (m_BadFoodCheck.active) StepCheck(m_BadFoodCheck);
}

void ResultElement::StepPausedCheck() {
    if (m_Check.active) StepPaused(m_Check);
    if (m_BadFoodCheck.active) StepPaused(m_BadFoodCheck);
}

void ResultElement::StepCheck(Check& c) {
    switch (c.phase) {
        case Phase::Idle:
            c.active = false;
            return;
        case Phase::Waiting:
            if (c.frames > 0 && --c.frames > 0) return;
            // frames stays at 0 from here on, so this is asked again every logic frame until the
            // level has settled.
            if (!playerData->ResultWait()) return;
            Decide(c);
            return;
        // Once the level has settled, bad food is a loss without looking at the targets again. It
        // goes straight to Lose, so the Reward rule in Apply does not turn it into a win.
        case Phase::BadFoodWait:
            if (!playerData->ResultWait()) return;
            StopBallInLoop();
            failType = FailType::BadFood;
            playerData->SetResult(false);
            playerData->m_BallElement->ReleaseShootingBalls();
            GameController::GamePause();
            Lose(c);
            return;
        case Phase::RewardPause:
        case Phase::LoseBanner:
            return;  // real-time pauses, stepped by StepPaused
    }
}

void ResultElement::StepPaused(Check& c) {
    switch (c.phase) {
        case Phase::RewardPause:
            // Unscaled time keeps running while the game is paused; scaled time could stand still
            // and leave the pause without an end.
            c.seconds -= plat::Time::unscaledDeltaTime();
            if (c.seconds > 0) return;
            // Undoes the GamePause from Apply before the level moves on to its result.
            GameController::GameContinue();
            playerData->SetResult(true);
            c.active = false;
            playerData->TransitionState("result");
            return;
        case Phase::LoseBanner:
            c.seconds -= plat::Time::unscaledDeltaTime();
            if (c.seconds > 0) return;
            // The banner's pause ends before the continue offer opens, so the game is no longer
            // held by this check.
            GameController::GameContinue();
            c.active = false;
            OpenContinue();
            return;
        default:
            return;  // the waits for the level to settle run in logic frames
    }
}

// Judges a settled level. All targets must be met for a win; otherwise the check ends without a
// verdict while steps remain, starts over while a chain is pushed back, and is a loss only after
// both.
void ResultElement::Decide(Check& c) {
    if (isBadFood) {
        c.active = false;
        return;
    }
    BallElement* balls = playerData->m_BallElement.get();
    LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    bool flag = true;
    for (const auto& t : LevelManager::Instance().PlayingTargetInfos()) {
        // Types outside 0 to 6 are skipped and so never hold back a win.
        if (t.type > 6 || t.type < 0) continue;
        switch (static_cast<TargetType>(t.type)) {
            case TargetType::ClearAll:
            case TargetType::Reward:
                flag = flag && balls->IsClearAll();
                break;
            case TargetType::Living:
                // The time must be strictly past the target: at a value of 60, exactly 60 seconds
                // is not enough.
                flag = flag && playingTime > static_cast<float>(t.value);
                break;
            case TargetType::Boss:
                flag = flag && playerData->m_BossElement->IsDied();
                break;
            case TargetType::Collect:
                // An Anger target does not hold back a win, and BadFoodLose passes over it in the
                // same way.
                if (t.subType == static_cast<int>(BallStyle::Anger)) break;
                // A collect target also passes once the board is clear, even with items left to
                // collect.
                flag =
                    flag && (CollectBallCount(static_cast<BallStyle>(t.subType)) < 1 || balls->IsClearAll());
                break;
            case TargetType::SaveBird:
                flag = flag && currentValue < 1;
                break;
            case TargetType::Multiwave:
                if (balls->IsClearAll()) {
                    int waves = level && !level->pathInfos.empty()
                                    ? static_cast<int>(level->pathInfos[0].ballInfoList.size())
                                    : 0;
                    // The first path's list gives the number of waves. With 3 waves, a
                    // generateIndex of 3 still schedules another one and 4 means the last has been
                    // cleared.
                    if (balls->generateIndex <= waves) {
                        c.active = false;  // another wave follows
                        // Set only when no wave is pending, so repeated checks on an empty board
                        // do not push the countdown back.
                        if (nextWaveFrames < 0) nextWaveFrames = BallWaves::NextWaveDelayFrames;
                        return;
                    }
                    flag = true;
                } else {
                    flag = false;
                }
                break;
        }
    }
    if (flag) {
        if (LevelManager::Instance().PlayingPlusLevel() == 2)
            TypeEventSystem::Send(EventType::GameHideHand{});
        Apply(c, true);
        return;
    }
    // The targets are open but the player can still shoot, so nothing is decided; a later event or
    // the timer starts the next check.
    if (IsHasStep()) {
        c.active = false;
        return;
    }
    bool kickback = false;
    balls->AccessAllBalls([&](BaseBall* b, int) {
        // The flag is overwritten for each ball, so it is also returned, to stop the walk at the
        // first ball pushed back.
        kickback = b->MoveStateEquals("kickback");
        return kickback;
    });
    if (kickback) {
        // Part of a chain is still being pushed back and may still match: this check ends and a
        // new one of the same kind starts (waiting again for the level to settle).
        const FailType again = c.fType;
        c = {};
        BeginCheck(c, again, std::nullopt);
        return;
    }
    // Set before Apply, which reads it to choose the pause of a Reward level.
    failType = FailType::NoStep;
    Apply(c, false);
}

// Carries out a verdict. A check without one just ends; a win goes to "result" at once; a loss
// stops the play and goes on to Lose.
void ResultElement::Apply(Check& c, std::optional<bool> result) {
    if (!result.has_value()) {
        c.active = false;
        return;
    }
    StopBallInLoop();
    if (targetType == TargetType::Reward) {
        // A reward level always ends as a win; out of steps it first holds for a moment.
        isResultWaited = true;
        if (failType == FailType::NoStep) {
            GameController::GamePause();
            // The win is not recorded yet: StepPaused sets the result when the pause has run out.
            c.phase = Phase::RewardPause;
            c.seconds = kRewardPauseSeconds;
            return;
        }
        result = true;
    }
    playerData->SetResult(*result);
    if (*result) {
        // Ended before the state changes, so the check is not stepped again once the level has
        // moved on.
        c.active = false;
        playerData->TransitionState("result");
        return;
    }
    playerData->m_BallElement->ReleaseShootingBalls();
    GameController::GamePause();
    // Lost during the boss's opening lines: their bubble goes, so it cannot lie over the lose
    // banner and the revive offer, nor go on with the opening behind them.
    if (playerData->m_BossElement) playerData->m_BossElement->CloseOpeningDialogue();
    Lose(c);
}

void ResultElement::Lose(Check& c) {
    // The lose banner shows once per life: on the first loss and once after each revive.
    if (m_OpenTips == revivedCount) {
        ++m_OpenTips;
        // Without the banner the pause still runs, so the checks take the same path in both modes.
        if (!autoDeclineContinue) UIManager::Instance().OpenUI<LoseBannerTips>();
        c.phase = Phase::LoseBanner;
        c.seconds = kLoseBannerSeconds;
        c.active = true;
        return;
    }
    c.active = false;
    OpenContinue();
}

void ResultElement::OpenContinue() {
    Log::I("继续面板：", static_cast<int>(failType));
    if (!autoDeclineContinue) {
        UIManager::Instance().OpenUI<ContinuePanel>(std::make_shared<ContinuePanelData>(failType));
        return;
    }
    // The headless runner declines the offer at once, as a player tapping close would: the
    // level goes to "result" with its lost result.
    if (!playerData->Result().has_value()) playerData->SetResult(false);
    playerData->TransitionState("result");
}

// Bad food loses the level unless every target is a Collect target that is already met, Anger
// aside. One target of another kind, or one item left to collect, is enough; a level without
// targets is not affected.
void ResultElement::BadFoodLose() {
    bool flag = true;
    const auto& targets = LevelManager::Instance().PlayingTargetInfos();
    for (const auto& t : targets) {
        if (t.type == static_cast<int>(TargetType::Collect)) {
            if (t.subType == static_cast<int>(BallStyle::Anger)) continue;
            if (CollectBallCount(static_cast<BallStyle>(t.subType)) >= 1) flag = false;
        } else {
            flag = false;
        }
    }
    if (!targets.empty() && !flag) isBadFood = true;
    // While isBadFood is set, BeginCheck and Decide drop ordinary checks, so no win can overtake
    // this loss. The flag lasts until a revive, a release or the next level load.
    if (isResultWaited || !isBadFood) return;
    m_Check = {};
    m_BadFoodCheck = {};
    InstallCheckSystem();
    if (playerData->IsOver()) return;
    m_BadFoodCheck.active = true;
    m_BadFoodCheck.phase = Phase::BadFoodWait;
}

int ResultElement::CollectBallCount(BallStyle key) const {
    return Lookup(collectBallDict, key);
}

// Tells whether clearing this style helps an open collect target. Some balls are collected under
// another key: with Owl3 still open, both Owl1 and Owl2 are needed.
bool ResultElement::BallStyleIsNeed(BallStyle style) const {
    std::optional<BallStyle> alias;
    switch (style) {
        case BallStyle::Barrel2:
            alias = BallStyle::Barrel;
            break;
        case BallStyle::Owl1:
        case BallStyle::Owl2:
            alias = BallStyle::Owl3;
            break;
        case BallStyle::DonutBall:
        case BallStyle::BreadBall:
        case BallStyle::CakeBall:
        case BallStyle::OreoBall:
            alias = BallStyle::Praise;
            break;
        case BallStyle::MagicHatBall:
            alias = BallStyle::Rabbit;
            break;
        case BallStyle::BlindBox:
            alias = BallStyle::TargetBlindBox;
            break;
        case BallStyle::EggBox:
            alias = BallStyle::DinosaurEgg;
            break;
        case BallStyle::FishBall0:
        case BallStyle::FishBall1:
        case BallStyle::FishBall2:
            alias = BallStyle::Fish;
            break;
        case BallStyle::KingGuardBall:
        case BallStyle::KingGuardBall2:
            alias = BallStyle::KingGuardBall2;
            break;
        default:
            break;
    }
    // A match by alias comes first, so it holds even while a Bear or Stele target is open.
    if (alias && CollectBallCount(*alias) > 0) return true;
    const AdornmentElement* adornments = playerData->m_AdornmentElement.get();
    if (style == BallStyle::DriftBottle && CollectBallCount(BallStyle::ShipBox) > 0 &&
        adornments->GetFlyDriftShip())
        return true;
    // While a Bear or Stele target is open, the adornments alone give the answer and the style's
    // own count is no longer looked at. Bear goes before Stele when both are open.
    if (CollectBallCount(BallStyle::Bear) > 0) return adornments->BearWantsStyle(style);
    if (CollectBallCount(BallStyle::Stele) > 0) return adornments->SteleNeedsStyle(style);
    return CollectBallCount(style) > 0;
}

bool ResultElement::IsCompoundCollect() const {
    // MagnetRed stands for both magnets and CupidLove for both Cupid styles, as
    // IsCompoundTargetCollect shows.
    return CollectBallCount(BallStyle::Fish) > 0 || CollectBallCount(BallStyle::MagnetRed) > 0 ||
           CollectBallCount(BallStyle::CupidLove) > 0;
}

// Answers for a single style. Both balls of a pair look at one shared key, so they stop being
// targets together when that count reaches 0.
bool ResultElement::IsCompoundTargetCollect(BallStyle style) const {
    switch (style) {
        case BallStyle::FishBall0:
        case BallStyle::FishBall1:
            return CollectBallCount(BallStyle::Fish) > 0;
        case BallStyle::MagnetBlue:
        case BallStyle::MagnetRed:
            return CollectBallCount(BallStyle::MagnetRed) > 0;
        case BallStyle::CupidBow:
        case BallStyle::CupidLove:
            return CollectBallCount(BallStyle::CupidLove) > 0;
        default:
            return false;
    }
}

bool ResultElement::ExtraObstacleTypeIsNeed(ExtraObstacleType type) const {
    return type == ExtraObstacleType::Snow && CollectBallCount(BallStyle::SceneSnow) > 0;
}

int ResultElement::RemainTime() const {
    if (targetType != TargetType::Living) {
        Log::E("关卡目标类型不为存活，返回默认值");
        return 0;
    }
    // The fraction is cut off: a target of 60 with 12.5 seconds played gives 47.
    return static_cast<int>(static_cast<float>(targetValue) - playingTime);
}

std::vector<BallStyle> ResultElement::UnfinishedCollect() const {
    std::vector<BallStyle> keys;
    // The keys come out in the order of the enum's values, since a map is sorted by key.
    for (const auto& [k, v] : collectBallDict)
        if (v >= 1) keys.push_back(k);
    return keys;
}

// Gives the same answer as testing UnfinishedCollect for empty, without building the list.
bool ResultElement::HasUnfinishedCollect() const {
    for (const auto& [k, v] : collectBallDict)
        if (v >= 1) return true;
    return false;
}

void ResultElement::DoubleRewards(int ratio) {
    isDoubleRewards = true;
    // Multiplies only what has been earned so far: 60 with a ratio of 2 becomes 120, and balls
    // cleared later add their plain value. A second call multiplies again.
    rewards *= ratio;
    TypeEventSystem::Send(EventType::RewardLevelTargetRefresh{});
}

bool ResultElement::AwaitsRevive() const {
    // An optional without a value is not equal to false, so this is true only for a recorded loss
    // and not for a level still being played.
    return playerData && playerData->Result() == false;
}

void ResultElement::Revive(FailType failType_, ReviveWay reviveWay) {
    // Takes back the lost result. Together with the higher revivedCount, this lets the next loss
    // be judged and show its banner again.
    playerData->SetResult(std::nullopt);
    ++revivedCount;
    SetRemainStep(remainStep + 10);
    // Later revives give one bomb more each time: none for the first, 1 for the second, 2 for the
    // third.
    int bombs = std::max(revivedCount - 1, 0);
    if (revivedCount == 1) {
        int streak = PlayerDataMgr::Instance()->revivedCount;
        // The first revive gets bombs from the count in the player data instead: 3 gives 1, 4
        // gives 2, and 5 or more gives the limit of 3.
        if (streak >= 3) bombs += std::min(streak - 2, 3);
    }
    playerData->TransitionState("revive");
    if (Tower* tower = playerData->MyTower())
        for (int i = 0; i < bombs; ++i) tower->Replace(BallStyle::Bomb);
    GameController::GameContinue();
    nlohmann::json extra;
    extra["lv_type"] = reviveWay == ReviveWay::Coin    ? "lvRevive_coin"
                       : reviveWay == ReviveWay::Video ? "lvRevive_video"
                                                       : "lvRevive_free";
    // Only a chain at the end or CycloneNinja is reported as out of range; every other reason goes
    // under out of steps.
    extra["lv_node"] = failType_ == FailType::ToEnd || failType_ == FailType::CycloneNinja
                           ? "lvFailed_outRange"
                           : "lvFailed_outStep";
    // The gold and Christmas levels add the count their strip shows (the level's own count) and
    // the race's level number.
    const LevelManager& levels = LevelManager::Instance();
    if (levels.playingLevelType == LevelType::MinerChallenge) {
        extra["lv_score"] = RankingLevelScore::Score();
        extra["lv_process"] = levels.minerRankingCount;
    } else if (levels.playingLevelType == LevelType::Christmas) {
        extra["lv_score"] = RankingLevelScore::Score();
        extra["lv_process"] = levels.christmasRankingCount;
    }
    plat::PublisherSdk::Track("level_revive", std::move(extra));
    if (isBadFood) {
        // Cleared before the check starts, because BeginCheck drops any check while the flag is
        // set. The new check then judges the revived level by its targets.
        isBadFood = false;
        StartResultCheck(FailType::None);
    }
}
