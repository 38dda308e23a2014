/*
 * Hands out the player's booster balls before play starts. OnEnter settles the stock and picks a
 * source: boss cards, the win streak chest, a retry prop or owned boosters; the chest and the prop
 * both lead on to the boosters. Each ball first gets a target through PickTarget, flies there, and
 * Land replaces a chain ball or CreateBall adds one. handedOut and arrived count the flights, and
 * the last arrival starts the wait before play. Nothing leaves the state directly: m_ToPlaying is
 * set and OnEarlyStay makes the change. OnExit stops what is still flying, then gives a free prop
 * and starts guides.
 */
#include "level/flow/StateGrant.h"

#include <algorithm>
#include <array>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/GameEventStatistics.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResUseTo.h"
#include "app/configs/AssetConfig.h"
#include "app/configs/GuideCompelConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "events/EventManager.h"
#include "fx/EffectManager.h"
#include "fx/FiveWinsAnimation.h"
#include "fx/WinStreakBallAnimation.h"
#include "home/GuideManager.h"
#include "hud/GameWindow.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/action/ActionManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/scene/DiglettAdornment.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/TowerSkinDataMgr.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"

namespace {
// The distance along the track between two free spots handed out one after the other, in the same
// unit as a ball's progress.
constexpr float kSpot = 82;
// Balls above this height, like chain tails, are used as targets when no lower ball of the same
// sort is left.
constexpr float kHighY = 300;
constexpr float kFlightTime = 1.4f;
constexpr int kFlightLayer = 6;
constexpr int kGameLayer = 9;

// The player's booster balls in the order they are handed out: resource and ball kind.
struct Booster {
    AssetType asset;
    BallStyle style;
};
constexpr std::array<Booster, 4> kBoosters = {{{AssetType::GainBomb, BallStyle::GainBomb},
                                               {AssetType::GainRocket, BallStyle::GainRocket},
                                               {AssetType::Boomerang, BallStyle::Boomerang},
                                               {AssetType::ColoursBall, BallStyle::ColoursBall}}};
}  // namespace

// The flights' callbacks hold this state's pointer, so they are stopped here too, in case the
// state goes away without OnExit.
StateGrant::~StateGrant() {
    WinStreakBallAnimation::Instance().StopAll(this);
    FiveWinsAnimation::Instance().StopAll(this);
    WinStreakBallAnimation::Instance().RunOnLogicFrames(this, false);
    FiveWinsAnimation::Instance().RunOnLogicFrames(this, false);
}

// Limits the chest to between 1 and 5 balls: a streak of 3 gives 3, a streak of 8 gives 5.
int StateGrant::WinStreakCount(int winningCount) {
    return std::max(1, std::min(winningCount, 5));
}

void StateGrant::OnEnter(const StateArgs&) {
    handedOut = arrived = 0;
    m_ToPlaying = false;
    // What lands replaces balls on the tracks and the level waits for it: the flights and the
    // streak chest step on this state's logic frames (the screen draws them in between).
    WinStreakBallAnimation::Instance().RunOnLogicFrames(this, true);
    FiveWinsAnimation::Instance().RunOnLogicFrames(this, true);
    // The reward balls fly in the level's ball space, where their targets lie.
    WinStreakBallAnimation::Instance().SetRoot(owner->BallRoot());
    pathHeadProgress.clear();
    // A missing path still gets an entry, so that an index here means the same track as in
    // m_Paths. SelectBallInfo moves these values on by itself; they are not read from the tracks
    // again.
    for (Path* p : owner->m_PathElement->m_Paths) pathHeadProgress.push_back(p ? p->HeadProgress() : 0.0f);
    if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance()) skins->TrialSkinLevel();
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-发放道具");
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType != LevelType::Theme) {
        EventManager* events = EventManager::Instance();
        EventData* e = events ? events->GetEvent(lm.playingTheme) : nullptr;
        if (e) {
            e->win = false;
            if (GameEventStatistics* stats = GameEventStatistics::Instance()) stats->EventLvStart(e->group);
            if (e->group == "Boss") {
                e->value -= 1;
                BossCardHandout();
                return;
            }
            if (e->group == "temple" || e->group == "snow") e->value -= 1;
        }
        // Events other than Boss hand out nothing and go on to play at the next early step.
        m_ToPlaying = true;
        return;
    }
    DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance();
    if (tasks) tasks->isBreakGame = true;
    // A replay hands out from the stock its record carries, so it repeats the recorded level
    // whatever the replaying player owns, and charges nobody; a recording notes that stock.
    m_Replay = ActionManager::Instance().ReplayGrant();
    m_Unlimited.fill(false);
    if (m_Replay) {
        // The stock is taken over into a member, and Pay counts that member down instead of the
        // record.
        m_Stock = *m_Replay;
    } else {
        // A booster on unlimited time gives one ball per level, owned or not, and spends none (as
        // the unlimited aim line is one aim line per level); the balls owned wait for its end.
        // The stock noted for a replay is what the level was given.
        for (size_t i = 0; i < kBoosters.size(); ++i) {
            const AssetData& asset = AssetDataMgr::GetAssetData(kBoosters[i].asset);
            m_Unlimited[i] = asset.GetSurplusUnlimitedTime() >= 1;
            m_Stock.boosters[i] = m_Unlimited[i] ? 1 : asset.count();
        }
        m_Stock.retryProp = owner->retryRandomProp;
        m_Stock.streak = tasks && DailyTaskDataMgr::WinningIsOpen() ? std::max(tasks->winningCount, 0) : 0;
        ActionManager::Instance().NoteGrant(m_Stock);
    }
    // One source starts the chain. A streak wins over a retry prop, which then stays with the
    // owner for later; either one continues with the boosters when it is done.
    if (m_Stock.streak > 0)
        WinStreakHandout(m_Stock.streak);
    else if (m_Stock.retryProp > 0)
        RetryPropHandout();
    else
        BoosterHandout();
}

// For a replay or unlimited time the answer comes from the noted stock, otherwise from the live
// balance. CanPay and Pay choose the same way; if they differed, the loop in BoosterHandout could
// count balls it cannot pay.
int StateGrant::Owned(size_t booster) const {
    return m_Replay || m_Unlimited[booster] ? m_Stock.boosters[booster]
                                            : AssetDataMgr::GetAssetData(kBoosters[booster].asset).count();
}

bool StateGrant::CanPay(size_t booster) const {
    return m_Replay || m_Unlimited[booster]
               ? m_Stock.boosters[booster] >= 1
               : AssetDataMgr::GetAssetData(kBoosters[booster].asset).IsCanCost(1);
}

bool StateGrant::Pay(size_t booster) {
    if (m_Replay || m_Unlimited[booster]) {
        if (m_Stock.boosters[booster] < 1) return false;
        // Unlimited time starts with a stock of 1, so after this the kind is used up for the level
        // and a second pass skips it.
        --m_Stock.boosters[booster];
        // The unlimited spend still goes through the resource, which reports it and keeps the balance.
        if (!m_Replay) AssetDataMgr::GetAssetData(kBoosters[booster].asset).Cost(1, QVCResUseTo::levels);
        return true;
    }
    return AssetDataMgr::GetAssetData(kBoosters[booster].asset).Cost(1, QVCResUseTo::levels);
}

// A chain ball is preferred, and a free spot ahead of a chain is the fallback. Success has a side
// effect either way: the ball is reserved, or the track's head value moves on. The point is where
// the target is now, and the flight aims there.
bool StateGrant::PickTarget(Target& t) {
    t.ball = SelectTargetBall();
    if (t.ball) {
        t.point = t.ball->m_LogicPosition;
        return true;
    }
    t.spot = SelectBallInfo();
    if (!t.spot) return false;
    t.point = t.spot->position;
    return true;
}

BaseBall* StateGrant::Land(const Target& t, BallStyle style) {
    // The target rolled on while the ball flew; one that left its chain meanwhile is not replaced.
    if (t.ball) {
        BaseBall* old = t.ball;
        // The target was chosen before the flight. A ball that has lost its reservation, was
        // killed or has no track any more is left alone, and the flying ball is then lost.
        if (!old->isSpriteSelect || old->m_IsKilled || !old->ownerPath) {
            Log::E("发放目标球已不在轨道上");
            return nullptr;
        }
        // The neighbours and the chain are read before the replacement, because afterwards the old
        // ball can no longer be relied on to lead to them.
        BaseBall* prev = old->prev;
        BaseBall* next = old->next;
        Chain* chain = old->ownerPath->GetChain();
        // The call's result is not used, so the new ball is found through its surroundings. If the
        // place still holds the old ball, nothing was replaced and the result is null.
        BaseBall::GenerateAndReplaceBall(style, style, old);
        // The new ball takes the old one's place between its neighbours.
        if (prev) return prev->next != old ? prev->next : nullptr;
        if (next) return next->prev != old ? next->prev : nullptr;
        return chain && chain->Head() != old ? chain->Head() : nullptr;
    }
    return CreateBall(t.spot, style);
}

void StateGrant::WinStreakHandout(int winningCount) {
    // The chest is told the full count even if fewer targets are found. With a streak of 5 and
    // room for 3, it gets a count of 5 and 3 points.
    grantCount = WinStreakCount(winningCount);
    m_StreakTargets.clear();
    m_StreakBalls.clear();
    std::vector<plat::Vector3> points;
    for (int i = 0; i < grantCount; ++i) {
        Target t;
        // A ball with neither a ball to replace nor a free spot stays in the chest.
        if (!PickTarget(t)) break;
        points.push_back(t.point);
        m_StreakTargets.push_back(t);
    }
    m_StreakBalls.assign(m_StreakTargets.size(), nullptr);
    // The chest's balls go into handedOut here and into arrived as they land. Both counts must
    // include them, or the comparison in FlyIn would not match for the boosters that follow.
    handedOut += static_cast<int>(m_StreakTargets.size());
    FiveWinsAnimation::Instance().Move(
        grantCount, std::move(points),
        [this](int i, BallStyle style) -> BaseBall* {
            // The chest may ask for an index beyond the targets found; such a ball does not land
            // and is not counted.
            if (i < 0 || i >= static_cast<int>(m_StreakTargets.size())) return nullptr;
            ++arrived;
            BaseBall* ball = Land(m_StreakTargets[static_cast<size_t>(i)], style);
            m_StreakBalls[static_cast<size_t>(i)] = ball;
            if (ball)
                if (auto at = ball->LocalPosition()) EffectManager::Instance().Play(10117, *at);
            return ball;
        },
        [this] { BoosterHandout(); },
        // The new balls are shown as soon as they are made; nothing is hidden until the reveal.
        nullptr, this);
}

// Starts one flight. Callers start their whole batch in one go, so handedOut is final before the
// first landing.
void StateGrant::FlyIn(float delay, const Target& t, BallStyle style) {
    ++handedOut;
    WinStreakBallAnimation::Instance().DelayPlay(
        delay, t.point, kFlightTime, style, kFlightLayer,
        [this, t, style] {
            ++arrived;
            Land(t, style);
            // Only the last ball to land meets this. With three flights, the first two landings
            // see 1 and 2 against 3 and do nothing more. A landing that could not place its ball
            // still counts, so play is not held up.
            if (arrived == handedOut) ToPlayingAfter(500);
        },
        1, this);
}

void StateGrant::ToPlayingAfter(int ms) {
    // The timer just sets the flag; the state changes in OnEarlyStay, at a fixed point of the
    // logic frame, not inside a timer callback.
    m_Timer = TimerManager::Instance().FixDelay(ms, [this] { m_ToPlaying = true; });
}

void StateGrant::RetryPropHandout() {
    BallStyle style;
    float delay;
    // Maps the prop's code to a ball style and a start delay. The known codes set both variables,
    // and the default case returns before they are read.
    switch (m_Stock.retryProp) {
        case 3:
            style = BallStyle::GainBomb, delay = 0;
            break;
        case 4:
            style = BallStyle::GainRocket, delay = 0.2f;
            break;
        case 2:
            style = BallStyle::Boomerang, delay = 0.4f;
            break;
        case 5:
            style = BallStyle::ColoursBall, delay = 0.4f;
            break;
        default:
            Log::E("未知的复活奖励道具：", m_Stock.retryProp);
            // An unknown code is cleared as well, so it does not come back on the next level. A
            // replay leaves the owner's value alone.
            if (!m_Replay) owner->retryRandomProp = -1;
            BoosterHandout();
            return;
    }
    Target t;
    if (!PickTarget(t)) {
        BoosterHandout();  // the prop stays for a level with room for it
        return;
    }
    // The prop is used up when its flight starts, after a target is certain.
    if (!m_Replay) owner->retryRandomProp = -1;
    ++handedOut;
    WinStreakBallAnimation::Instance().DelayPlay(
        delay, t.point, kFlightTime, style, kFlightLayer,
        [this, t, style] {
            ++arrived;
            Land(t, style);
            // The boosters start 500 ms after this ball has landed. Until then m_ToPlaying stays
            // false, so the level waits.
            m_Timer = TimerManager::Instance().FixDelay(500, [this] { BoosterHandout(); });
        },
        0, this);
}

void StateGrant::BossCardHandout() {
    EventManager* events = EventManager::Instance();
    // Holds one entry per card, its value being the card's kind. Counts of 1, 0 and 2 give 0, 2,
    // 2; cards are taken from the back, so both cards of kind 2 fly before the card of kind 0.
    std::vector<int> stack;
    if (events)
        for (int k = 0; k < static_cast<int>(events->BossCard.size()); ++k)
            for (int c = 0; c < events->BossCard[static_cast<size_t>(k)]; ++c) stack.push_back(k);
    if (stack.empty()) {
        m_ToPlaying = true;
        return;
    }
    int count = 0;
    while (!stack.empty()) {
        Target t;
        if (!PickTarget(t)) {
            // With no room for the first card there is no landing that could start play, so the
            // flag is set here. If some cards fly, the last of them starts play and the rest are
            // not handed out.
            if (count == 0) m_ToPlaying = true;
            break;
        }
        // The game window's card holder shows with the first card and bumps as each leaves it.
        if (count == 0) GameWindow::CardHolderIn();
        // The bump comes 0.3 s before the card's own flight: 0.7 s and 1.0 s for the first card,
        // 1.0 s and 1.3 s for the second.
        GameWindow::CardHolderBump(0.3f * static_cast<float>(count) + 0.7f);
        const BallStyle style = EventManager::GetCardBallStyle(stack.back());
        stack.pop_back();
        FlyIn(0.3f * static_cast<float>(count) + 1.0f, t, style);
        ++count;
    }
    // It leaves once the last card has landed.
    if (count > 0) GameWindow::CardHolderOut(0.3f * static_cast<float>(count - 1) + 1.0f + kFlightTime);
}

void StateGrant::BoosterHandout() {
    GameWindow::HideTurntable();
    int count = 0;
    auto anyOwned = [this] {
        for (size_t i = 0; i < kBoosters.size(); ++i)
            if (Owned(i) > 0) return true;
        return false;
    };
    // Every ball is paid and counted on take-off, before any lands, so the last arrival sees
    // the final count.
    while (anyOwned()) {
        // Each pass gives at most one ball of each kind. Two bombs and one rocket therefore fly as
        // bomb, rocket, bomb, starting after 0.3, 0.6 and 0.9 s.
        const int passStart = count;
        for (size_t i = 0; i < kBoosters.size(); ++i) {
            if (!CanPay(i)) continue;
            Target t;
            // The target is picked before paying, so a full track costs the player nothing.
            if (!PickTarget(t)) continue;
            if (!Pay(i)) {
                // The payment failed, so the ball is given back and a later pick may choose it.
                if (t.ball) t.ball->isSpriteSelect = false;
                continue;
            }
            FlyIn(0.3f * static_cast<float>(count) + 0.3f, t, kBoosters[i].style);
            ++count;
        }
        // Without this the loop would not end: boosters that find no place stay owned, and
        // anyOwned would remain true.
        if (count == passStart) break;  // nothing more fits on the tracks
    }
    // No flight means no last arrival, so play is started from here. This also covers a chest or
    // retry prop with no boosters after it.
    if (count == 0) m_ToPlaying = true;
}

void StateGrant::OnEarlyStay(const StateArgs&) {
    owner->m_BallElement->EarlyUpdateLogic();
    if (m_ToPlaying) {
        // The flag is cleared before the change of state, so one request leads to one transition.
        m_ToPlaying = false;
        owner->TransitionState("playing");
    }
}

void StateGrant::OnStay(const StateArgs&) {
    owner->m_BallElement->UpdateLogic();
    owner->m_SkillObjectElement->UpdateLogic();
    owner->m_AdornmentElement->UpdateLogic();
}

void StateGrant::OnLateStay(const StateArgs&) {
    owner->m_BallElement->LateUpdateLogic();
    owner->m_SkillObjectElement->LateUpdateLogic();
    owner->m_AdornmentElement->LateUpdateLogic();
    // The flights step after the balls' late update, so a landing that swaps a ball in the chain
    // does not happen in the middle of that pass.
    WinStreakBallAnimation::Instance().StepLogicFrame(this);
    FiveWinsAnimation::Instance().StepLogicFrame(this);
}

void StateGrant::OnRenderStay(float interpolation) {
    owner->m_BallElement->UpdateRenderPosition(interpolation);
    owner->m_SkillObjectElement->UpdateRenderPosition(interpolation);
    owner->m_SkillObjectElement->RenderUpdate();
    owner->m_AdornmentElement->UpdateRenderPosition(interpolation);
}

void StateGrant::OnExit(const StateArgs&) {
    // A level that leaves early (released, retried) drops the balls still in flight.
    WinStreakBallAnimation::Instance().StopAll(this);
    FiveWinsAnimation::Instance().StopAll(this);
    WinStreakBallAnimation::Instance().RunOnLogicFrames(this, false);
    FiveWinsAnimation::Instance().RunOnLogicFrames(this, false);
    // Drops a wait that is still running; its callback would otherwise set the flag or hand out
    // boosters after the state has ended.
    m_Timer.Release();
    // The free prop comes before the guides, so a guide that starts now finds it already in the
    // player's stock.
    GrantFreeProp(LevelManager::CurrentPlusPassLevel());
    StartGuides();
    TypeEventSystem::Send(EventType::SceneNinjaDogContinue{});
}

void StateGrant::StartGuides() {
    LevelManager& lm = LevelManager::Instance();
    const int level = lm.PlayingPlusLevel();
    switch (lm.playingLevelType) {
        case LevelType::Theme:
            // The scene check runs either as the guide's callback or, when PopGuide reports that
            // it showed none, straight away.
            if (!GuideManager::PopGuide(level, [] { SceneGuideCheck(); })) SceneGuideCheck();
            return;
        case LevelType::MinerChallenge:
            GuideManager::PopGuide(level, [] { SceneGuideCheck(); });
            return;
        case LevelType::Christmas:
            // The claw tutorial may follow the event's card in the same level start.
            GuideManager::PopGuide(level, [] {
                ChristmasRankingDataMgr* xmas = ChristmasRankingDataMgr::Instance();
                if (xmas && !xmas->isGameGuide &&
                    AssetDataMgr::GetAssetData(AssetType::TowerMiner).count() > 0) {
                    // Marked before the guide begins, so it starts once; it also waits until the
                    // player owns at least one TowerMiner.
                    xmas->isGameGuide = true;
                    GuideManager::Begin(10815);
                }
            });
            return;
        case LevelType::Mole: {
            // The first mole level shows the mole boss's skill and its tutorial.
            GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
            MoleRankingDataMgr* mole = MoleRankingDataMgr::Instance();
            if (data && data->m_AdornmentElement && data->m_AdornmentElement->m_MoleBossAdornment && mole &&
                mole->enterTimes == 1) {
                data->m_AdornmentElement->m_MoleBossAdornment->GuideSkill();
                GuideManager::Begin(10812);
            }
            return;
        }
        default:
            break;
    }
    EventManager* events = EventManager::Instance();
    const EventData* e = events ? events->GetEvent(lm.playingTheme) : nullptr;
    // These two event guides belong to the first level of the event, which has index 0.
    if (!e || lm.playingLevel != 0) return;
    if (e->group == "streakBird")
        GuideManager::Begin(10300);
    else if (e->group == "pyramid")
        GuideManager::Begin(10804);
}

void StateGrant::SceneGuideCheck() {
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType != LevelType::Theme) return;
    const int level = lm.PlayingPlusLevel();
    for (const GuideCompelConfigData& row : GuideCompelConfig::Instance().dataArray) {
        // The first row for this level wins and ends the check, so the wave guide below gets its
        // turn on levels without a row.
        if (row.level != level) continue;
        GuideManager::Begin(row.guideId);
        return;
    }
    const LevelInfo* info = lm.playingLevelConfig;
    PlayerDataMgr* pd = PlayerDataMgr::Instance();
    if (info && pd && !pd->isGuild_Wave && !info->levelTargetInfos.empty() &&
        info->levelTargetInfos.front().type == static_cast<int>(TargetType::Multiwave)) {
        // The player's flag makes this a one-time guide, shown on the first level whose leading
        // target is Multiwave.
        pd->isGuild_Wave = true;
        GuideManager::Begin(10020);
    }
}

// Gives 3 pieces of one prop whose unlock level equals passLevel and returns its type, or 0 if
// there was none. isGetfreeProp remembers what was given. If two props share a level, one call
// gives the first in the list and a later call at that level gives the other.
int StateGrant::GrantFreeProp(int passLevel) {
    static constexpr std::array<AssetType, 4> kProps = {AssetType::ColorBomb, AssetType::PaintBucket,
                                                        AssetType::Hammer, AssetType::Drill};
    AssetDataMgr* mgr = AssetDataMgr::Instance();
    for (AssetType t : kProps) {
        const AssetConfigData* row = AssetConfig::GetData(static_cast<int>(t));
        if (!row || row->lockLevel != passLevel) continue;
        auto& got = mgr->isGetfreeProp;
        if (std::find(got.begin(), got.end(), static_cast<int>(t)) != got.end()) continue;
        got.push_back(static_cast<int>(t));
        AssetDataMgr::GetAssetData(t).Add(3, QVCResGetFrom::init);
        return static_cast<int>(t);
    }
    return 0;
}

// Sorts the usable balls into four groups, draws at random within the first group that has any,
// and reserves the ball drawn. The order is normal balls, normal balls that are high or at the
// tail, sprites, then sprites that are high or at the tail.
BaseBall* StateGrant::SelectTargetBall() {
    // Candidates ordered by group; start[g] is where group g begins (-1 while empty).
    std::vector<BaseBall*>& list = m_Candidates;
    list.clear();
    std::array<int, 4> start = {-1, -1, -1, -1};
    owner->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        // A tutorial ball carries its guide key as its name.
        if ((!b->IsClear() && b->isGrab) || !b->Vo().name.empty() || b->isSpriteSelect) return false;
        bool high = b->m_LastPosition.y > kHighY || b->IsTail();
        int g;
        if (b->IsNormal(false))
            g = high ? 1 : 0;
        else if (b->IsSprite())
            g = high ? 3 : 2;
        else
            return false;
        int at = -1;
        // Finds the first group at or after g that has balls. The new ball goes in at that group's
        // start, which keeps the list in group order without a sort.
        for (int k = g; k < 4; ++k)
            if (start[static_cast<size_t>(k)] >= 0) {
                at = k;
                break;
            }
        if (at >= 0) {
            int pos = start[static_cast<size_t>(at)];
            list.insert(list.begin() + pos, b);
            if (at != g) start[static_cast<size_t>(g)] = pos;
            // The groups after g have moved one place back. If group 1 starts at 0 and group 3 at
            // 2, a first ball for group 0 goes in at 0, and the starts become 0, 1 and 3.
            for (int k = g + 1; k < 4; ++k)
                if (start[static_cast<size_t>(k)] >= 0) ++start[static_cast<size_t>(k)];
        } else {
            list.push_back(b);
            start[static_cast<size_t>(g)] = static_cast<int>(list.size()) - 1;
        }
        return false;
    });
    // The range drawn from runs from the first group's start up to the next group's start, or to
    // the end of the list. Starts of 0 and 4 in a list of 9 mean indexes 0 to 3.
    int a = -1, bEnd = static_cast<int>(list.size());
    for (int k = 0; k < 4; ++k) {
        if (start[static_cast<size_t>(k)] < 0) continue;
        if (a < 0) {
            a = start[static_cast<size_t>(k)];
        } else {
            bEnd = start[static_cast<size_t>(k)];
            break;
        }
    }
    if (a < 0) return nullptr;
    // One draw per pick, and none when the list is empty. Changing the number of draws or the list
    // order changes which balls later picks get from the shared generator.
    int index = GameData::g_Random.Range(a, bEnd);
    BaseBall* picked = list[static_cast<size_t>(index)];
    // Keeps further picks off this ball while the flight is under way; Land checks the mark again.
    picked->isSpriteSelect = true;
    return picked;
}

// Finds a free place ahead of a chain, on the track with the most way left beyond its next spot.
// If two tracks have 300 and 250 left, the first is taken and drops to 218, so the next spot goes
// to the second. On a tie the earlier track wins.
std::optional<BaseBallInfo> StateGrant::SelectBallInfo() {
    const auto& paths = owner->m_PathElement->m_Paths;
    int best = -1;
    float bestLeft = 0;
    for (size_t i = 0; i < paths.size() && i < pathHeadProgress.size(); ++i) {
        Path* p = paths[i];
        if (!p) continue;
        float c = pathHeadProgress[i] + kSpot;
        if (!p->IsProgressToEnd(c) && p->GetProgressToEnd(c) > bestLeft) {
            bestLeft = p->GetProgressToEnd(c);
            best = static_cast<int>(i);
        }
    }
    if (best < 0) return std::nullopt;
    float& head = pathHeadProgress[static_cast<size_t>(best)];
    // Claims the spot. From a head at 500 the first ball gets 582 and the next one on this track
    // 664, so they do not share a place.
    head += kSpot;
    Path* p = paths[static_cast<size_t>(best)];
    return BaseBallInfo{p, best, head, p->GetPositionAtDis(head)};
}

BaseBall* StateGrant::CreateBall(const std::optional<BaseBallInfo>& spot, BallStyle style) {
    if (!spot || !spot->path || !spot->path->GetChain()) return nullptr;
    Chain* chain = spot->path->GetChain();
    BaseBall* ahead = nullptr;
    BaseBall* behind = nullptr;
    // Progress falls from the head towards the tail. The walk ends with the last living ball
    // before the spot's position in ahead and the first one past it in behind. For balls at 900,
    // 700 and 400 and a spot at 582, these are 700 and 400.
    for (BaseBall* b = chain->Head(); b; b = b->next) {
        if (b->m_IsKilled) continue;
        if (b->progress > spot->progress) ahead = b;
        if (b->progress < spot->progress) {
            behind = b;
            break;
        }
    }
    BaseBall* ball = UtilsCore::GetBallObj(style);
    if (!ball) return nullptr;
    if (owner->BallRoot()) ball->SetParent(owner->BallRoot(), false);
    ball->Init(owner, nullptr, 0);
    ball->InitData(style, style, ExtraObstacleType::None, SpecialCollectType::None, nullptr, BallStyle::None,
                   BallStyle::None, nullptr);
    // Both positions get the spot, so the first drawn frames do not slide the ball in from
    // somewhere else.
    ball->m_LogicPosition = spot->position;
    ball->m_LastPosition = spot->position;
    ball->SetProgress(spot->progress);
    ball->UpdateRenderPosition(0);
    ball->SetLayer(kGameLayer);
    ball->ownerPath = spot->path;
    ball->SetIsBreak(true);
    // One neighbour is enough to place the ball. It goes on the head side of behind, or on the
    // tail side of ahead if there is nothing behind; without living balls it is added at the end.
    if (behind)
        chain->InsertBefore(behind, ball);
    else if (ahead)
        chain->InsertAfter(ahead, ball);
    else
        chain->AddLast(ball);
    // The states start once the ball has its track, its progress and its place in the chain.
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
    return ball;
}
