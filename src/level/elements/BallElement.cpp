/*
 * Plans the balls of a level, hands them to the tracks and answers questions about the balls in
 * play. Loading a level fills one queue of plans per track, the seasonal pieces to mix in and two
 * backup stacks; GetBallVo then takes plans from the back of a queue, keeps the colour counts in
 * step and refills or cuts off the supply. Balls on the tracks are reached by walking the chains
 * through AccessAllBalls, on which the random picks, the clear checks and the tower's colour draw
 * are built. Shot and other loose balls sit in two lists of their own, stepped here phase by
 * phase. Draws come from two separate generators, GameData::g_Random and EngineRandom, and
 * swapping one for the other changes the sequence of later draws.
 */
#include "level/elements/BallElement.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/configs/ActivityConfig.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsMath.h"
#include "home/GuidePanelType.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/action/ActionManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/kinds/CrystalBall.h"
#include "level/chain/Chain.h"
#include "level/elements/ResultElement.h"
#include "level/strategy/StrategyManager.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "level/waves/BallWaves.h"
#include "level/waves/CollectSupply.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "shooter/MinerBase.h"
#include "shooter/Tower.h"
#include "shop/ActivityManager.h"

namespace {
// A ball without a game object, one being destroyed or one switched off in the hierarchy does not
// count as being in play.
bool IsBallActive(BaseBall* b) {
    plat::GameObject* go = b->GetGameObjectRaw();
    return go && !go->isDestroying() && go->activeInHierarchy();
}
// Colours are the styles numbered 0 to ColourCount - 1. This test stands before the indexing by
// style into the count lists, as other styles would fall outside them.
bool IsColour(BallStyle s) {
    return static_cast<int>(s) >= 0 && static_cast<int>(s) < BallElement::ColourCount;
}
}  // namespace

std::string SpecialCollectVo::ToString() const {
    return "vo: index = " + std::to_string(index) + ", type = " + std::to_string(static_cast<int>(type));
}

BallElement::BallElement(GameData* playerData_) : BaseElement(playerData_) {
    // Runs before the handlers are registered, so the count lists and track slots have their sizes
    // when the first event arrives.
    InitData();
    m_Events.Add(TypeEventSystem::Register<EventType::LevelLoaded>(this, &BallElement::LevelLoadedCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::MakeBall>(this, &BallElement::MakeBallCallback));
    m_Events.Add(
        TypeEventSystem::Register<EventType::GoingBallChange>(this, &BallElement::GoingBallChangeCallback));
}

void BallElement::InitData() {
    styleCountList.assign(ColourCount, 0);
    realStyleCountList.assign(ColourCount, 0);
    specialCollectVos.resize(TrackSlots);
    pathBallIndexList.assign(TrackSlots, 0);
    // Scratch lists shared by the draws, reserved once to spare allocations during play. Their
    // contents mean nothing after a draw has returned.
    m_Weights.reserve(32);
    m_Colours.reserve(32);
    m_Candidates.reserve(256);
}

void BallElement::LevelLoadedCallback(const EventType::LevelLoaded&) {
    isClear = true;
    ballListIndexs.clear();
    randomBallCount = EngineRandom::Range(1, 6);
    // The order matters: GenerateSpecialCollect draws its positions from the queue lengths, so the
    // queues must be filled first. The total is counted last, from the queues alone; the tower's
    // backups are not part of it.
    GenerateAllBallVo(true);
    GenerateSpecialCollect();
    GenerateTowerBallVo();
    ballTotalCount = 0;
    for (const auto& q : ballVoPool) ballTotalCount += static_cast<int>(q.size());
}

void BallElement::MakeBallCallback(const EventType::MakeBall&) {
    ++makedBallCount;
}

void BallElement::GoingBallChangeCallback(const EventType::GoingBallChange& e) {
    // Held at zero: with 2 balls going, a change of -3 leaves 0.
    goingBallCount = std::max(0, goingBallCount + e.changeValue);
}

void BallElement::AccessAllBalls(AccessBallCallback callback) {
    const auto& paths = playerData->m_PathElement->m_Paths;
    for (int pathIndex = 0; pathIndex < static_cast<int>(paths.size()); ++pathIndex) {
        Path* path = paths[static_cast<size_t>(pathIndex)];
        if (!path) continue;
        Chain* chain = path->GetChain();
        BaseBall* ball = chain ? chain->Head() : nullptr;
        int i = 0;
        while (ball) {
            // Read before the callback, which may unlink the ball or send it back to its pool and
            // so change its links.
            BaseBall* next = ball->next;
            // A true result from the callback ends the walk over all tracks, not just this one.
            if (IsBallActive(ball) && callback(ball, pathIndex)) return;
            // Count() is the number of links, one less than the balls. Three balls have a count of
            // 2 and are visited at i = 0, 1 and 2 before this test ends the walk.
            if (i >= chain->Count()) break;
            ++i;
            // Stops a chain whose links run in a circle from hanging the game.
            if (i >= MaxWalkSteps) {
                plat::Debug::LogError("死循环！！！");
                break;
            }
            ball = next;
        }
    }
}

// Copies the active balls of one track, head first, so the caller can go through them while the
// chain changes. It is bounded like AccessAllBalls but stops at the limit without logging. A null
// path gives an empty list.
std::vector<BaseBall*> BallElement::PathOfBalls(Path* path) {
    std::vector<BaseBall*> out;
    if (!path) return out;
    Chain* chain = path->GetChain();
    BaseBall* ball = chain ? chain->Head() : nullptr;
    for (int i = 0; ball; ++i) {
        BaseBall* next = ball->next;
        if (IsBallActive(ball)) out.push_back(ball);
        if (i >= chain->Count() || i + 1 >= MaxWalkSteps) break;
        ball = next;
    }
    return out;
}

void BallElement::AccessShootBalls(AccessBallCallback callback) {
    // Shot balls belong to no track, hence the index -1. Walking by index with a fresh size keeps
    // the loop valid when a callback appends a ball.
    for (size_t i = 0; i < shootBalls.size(); ++i)
        if (callback(shootBalls[i], -1)) return;
}

// Draws up to Count different balls from those passing the filter: the candidates are collected
// first and each one drawn is taken out. Asking for 5 when 3 qualify gives 3. The result is a
// pooled list of its own, so the next call, which reuses m_Candidates, does not disturb it.
PooledList<BaseBall*> BallElement::RandomGet(int Count, FilterBallType filterType) {
    m_Candidates.clear();
    AccessAllBalls([&](BaseBall* b, int) {
        bool take = true;
        switch (filterType) {
            case FilterBallType::None:
                break;
            case FilterBallType::Normal:
                take = b->IsNormal(false);
                break;
            case FilterBallType::NormalNoProp:
                take = b->IsNormal(false) && b->IsNoneProp();
                break;
            case FilterBallType::NormalNoObstacle:
                take = b->IsNormal(false) && b->IsNoneObstacle();
                break;
            case FilterBallType::NormalNoPropOrObstacle:
                take = b->IsNormal(false) && b->IsNoneProp() && b->IsNoneObstacle();
                break;
        }
        if (take) m_Candidates.push_back(b);
        return false;
    });
    PooledList<BaseBall*> result = ListPool<BaseBall*>::Get();
    for (int n = 0; n < Count && !m_Candidates.empty(); ++n) {
        int r = GameData::g_Random.Range(0, static_cast<int>(m_Candidates.size()));
        result->push_back(m_Candidates[static_cast<size_t>(r)]);
        // erase keeps the remaining candidates in chain order. Moving the last one into the hole
        // would make the same random numbers pick other balls.
        m_Candidates.erase(m_Candidates.begin() + r);
    }
    return result;
}

void BallElement::PushBallVo(const BallVo& vo, int pathIndex) {
    if (pathIndex < 0 || pathIndex >= static_cast<int>(ballVoPool.size())) {
        plat::Debug::LogError("球体池长度错误");
        return;
    }
    // Counted under clearStyle, the same field that GetBallVo and ClearBallPool subtract; using
    // style on one side would let the counts drift apart.
    AddStyleCount(vo.clearStyle, 1, "PushBallVo");
    // The back of the queue is served first, so the plan pushed last is the next to come out.
    ballVoPool[static_cast<size_t>(pathIndex)].push_back(vo);
}

void BallElement::AddStyleCount(BallStyle ballStyle, int count, const char*) {
    // Styles that are not colours are ignored, so callers can pass any plan's style without a
    // check.
    if (!IsColour(ballStyle)) return;
    styleCountList[static_cast<size_t>(ballStyle)] += count;
}

void BallElement::RemoveStyleCount(BallStyle ballStyle) {
    if (!IsColour(ballStyle)) return;
    int& c = styleCountList[static_cast<size_t>(ballStyle)];
    c = std::max(0, c - 1);
}

BallVo BallElement::GetBackupBallVo() {
    // An empty stack gives a default BallVo. Otherwise the plans come out in the reverse of the
    // order in which the level file lists them.
    if (backupVoPool.empty()) return {};
    BallVo vo = std::move(backupVoPool.back());
    backupVoPool.pop_back();
    return vo;
}

BallVo BallElement::GetMirrorBackupBallVo() {
    if (backupMirrorVoPool.empty()) return {};
    BallVo vo = std::move(backupMirrorVoPool.back());
    backupMirrorVoPool.pop_back();
    return vo;
}

int BallElement::PoolCount(int pathIndex) const {
    if (pathIndex < 0 || pathIndex >= static_cast<int>(ballVoPool.size())) return 0;
    return static_cast<int>(ballVoPool[static_cast<size_t>(pathIndex)].size());
}

int BallElement::GetRemainBallCount() const {
    // Balls under way plus the plans still queued; the backup stacks are left out.
    int sum = goingBallCount;
    for (const auto& q : ballVoPool) sum += static_cast<int>(q.size());
    return sum;
}

// Takes the next plan of a track. Nothing is returned for a bad index, for an empty queue, or on
// the call that ends the supply.
OptionalBallVo BallElement::GetBallVo(int pathIndex) {
    if (pathIndex < 0 || pathIndex >= static_cast<int>(ballVoPool.size())) {
        plat::Debug::LogError("球体池长度错误");
        return std::nullopt;
    }
    auto& queue = ballVoPool[static_cast<size_t>(pathIndex)];
    if (queue.empty()) return std::nullopt;
    if (!IsContinue()) {
        // The first call after the supply has ended clears the queues of all tracks and announces
        // it. isClear then stays false until the next level loads, so this happens once; plans
        // queued later are still handed out.
        if (isClear) {
            isClear = false;
            ClearBallPool();
            TypeEventSystem::Send(EventType::BallBreak{});
            // A change of 0 leaves goingBallCount as it is and serves to notify the listeners.
            TypeEventSystem::Send(EventType::GoingBallChange{0, BallStyle::None});
            return std::nullopt;
        }
        if (queue.empty()) return std::nullopt;
    }
    BallVo vo = std::move(queue.back());
    queue.pop_back();
    if (IsColour(vo.clearStyle)) RemoveStyleCount(vo.clearStyle);
    LevelType type = LevelManager::Instance().playingLevelType;
    bool endless = type == LevelType::Clown || type == LevelType::Mole || type == LevelType::Christmas;
    // Refills when at most 4 plans are left after this one was taken, so a queue of 5 triggers it.
    // Levels with an infinite target refill only until the supply has ended; the three endless
    // level types do so regardless. The plan was moved out beforehand, so changes to the queues
    // cannot touch it.
    if (((IsInfiniteBall() && isClear) || endless) && queue.size() <= 4) GenerateAllBallVo(false);
    if (pathIndex < static_cast<int>(specialCollectVos.size())) {
        auto& collect = specialCollectVos[static_cast<size_t>(pathIndex)];
        // The stack keeps the lowest position on top. A piece due at position 3 goes on the first
        // ball from 3 on that has a plain colour and no extra obstacle; if ball 3 carries an
        // obstacle, ball 4 may get it. Two pieces with the same position therefore land on
        // different balls.
        if (!collect.empty() && vo.extraObstacleType == ExtraObstacleType::None && IsColour(vo.style) &&
            pathBallIndexList[static_cast<size_t>(pathIndex)] >= collect.back().index) {
            vo.specialCollectType = collect.back().type;
            collect.pop_back();
        }
        // Counts each plan handed out, with or without a piece, after the comparison above; the
        // first ball of a track is position 0.
        ++pathBallIndexList[static_cast<size_t>(pathIndex)];
    }
    return vo;
}

bool BallElement::IsContinue() {
    // The supply rule of collect levels lives with the wave building.
    return CollectSupply::IsContinue(*this);
}

void BallElement::ClearBallPool() {
    for (auto& q : ballVoPool) {
        // The total and the colour counts are lowered before each queue is emptied, so both keep
        // describing what is still planned. The backup stacks stay untouched.
        ballTotalCount -= static_cast<int>(q.size());
        for (const auto& vo : q) RemoveStyleCount(vo.clearStyle);
        q.clear();
    }
}

bool BallElement::IsInfiniteBall() const {
    LevelType type = LevelManager::Instance().playingLevelType;
    if (type == LevelType::MinerChallenge) return true;
    // These types answer false whatever their target is; GetBallVo refills them through its own
    // endless flag, which does not depend on isClear.
    if (type == LevelType::Clown || type == LevelType::Mole || type == LevelType::Christmas) return false;
    switch (playerData->m_ResultElement->targetType) {
        case TargetType::Living:
        case TargetType::Boss:
        case TargetType::Collect:
        case TargetType::Reward:
        case TargetType::SaveBird:
            return true;
        default:
            return false;
    }
}

void BallElement::GenerateAllBallVo(bool first) {
    // Queues, colour lists, guide panels and the shooter's body: see BallWaves.
    BallWaves::GenerateAllBallVo(*this, first);
}

bool BallElement::SpecialCollectOpen(int& minCount, int& maxCount) {
    // Both bounds start at 0, so a level failing the first test reports an empty range.
    minCount = maxCount = 0;
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType != LevelType::Theme || lm.PlayingPlusLevel() < 15 || !lm.PlayingIsNewLevel())
        return false;
    int type = -1;
    if (!ActivityManager::Instance().IsOpenSpecialCollect(type, minCount, maxCount)) return false;
    // The last entry of the progress row is the final step: once the saved progress reaches it,
    // the collection is closed. A missing or empty row sets no such limit.
    if (const ActivityConfigData* row = ActivityConfig::GetData(Activity_Key::Christmas);
        row && !row->progress.empty() &&
        DataManager::GetIntData(DataInt::ChristmasProgress, 0) >= row->progress.back())
        return false;
    return true;
}

void BallElement::GenerateSpecialCollect() {
    // Snowflakes of the seasonal event: spread over the tracks of a new main level from level 15
    // on while the event's collection is open and its last step is not reached.
    // The decision rests on the saved progress and the operations items: a record keeps it, so
    // that its replay plans the same draws after the level has been won or the event has ended.
    ActionManager& actions = ActionManager::Instance();
    CollectPlan plan;
    if (std::optional<CollectPlan> recorded = actions.ReplayCollectPlan()) {
        plan = *recorded;
    } else {
        plan.open = SpecialCollectOpen(plan.minCount, plan.maxCount);
        // A closed plan is noted too, so a replay finds the decision instead of asking the current
        // event state again.
        actions.NoteCollectPlan(plan);
    }
    if (!plan.open) return;
    const int minCount = plan.minCount, maxCount = plan.maxCount;
    // A random number is used up only when there is a range to draw from; with equal bounds,
    // maxCount is taken directly.
    const int n = minCount < maxCount ? GameData::g_Random.Range(minCount, maxCount) : maxCount;
    const int queues = static_cast<int>(ballVoPool.size());
    // Also protects the division by queues below.
    if (queues == 0) return;
    for (size_t q = 0; q < ballVoPool.size() && q < specialCollectVos.size(); ++q) {
        const int size = static_cast<int>(ballVoPool[q].size());
        if (size < 1) continue;
        std::vector<SpecialCollectVo> drawn;
        // The division drops the remainder: 7 pieces on 2 tracks make 3 each. The share of a track
        // with an empty queue is not passed on to the others. Positions may repeat, which
        // GetBallVo resolves by moving on to later balls.
        for (int i = 0; i < n / queues; ++i)
            drawn.push_back(
                {GameData::g_Random.Next(static_cast<int32_t>(size)), SpecialCollectType::Snowflake});
        // Highest first onto the stack, so the lowest index is taken first.
        std::stable_sort(
            drawn.begin(), drawn.end(),
            [](const SpecialCollectVo& a, const SpecialCollectVo& b) { return a.index > b.index; });
        for (const SpecialCollectVo& v : drawn) specialCollectVos[q].push_back(v);
    }
}

void BallElement::GenerateTowerBallVo() {
    LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level) return;
    // The backups go straight onto their stacks instead of through PushBallVo, so they do not
    // enter styleCountList and carry no weight in the colour draw.
    for (const auto& t : level->towerBallInfos) {
        BallStyle s = static_cast<BallStyle>(t.style);
        backupVoPool.emplace_back(s, s, ExtraPropType::None, ExtraObstacleType::None,
                                  SpecialCollectType::None, nullptr, "");
    }
    for (const auto& t : level->towerMirror) {
        BallStyle s = static_cast<BallStyle>(t.style);
        backupMirrorVoPool.emplace_back(s, s, ExtraPropType::None, ExtraObstacleType::None,
                                        SpecialCollectType::None, nullptr, "");
    }
}

// The styles that may remain on the tracks without holding up the next wave, as IsClearAll applies
// them.
bool BallElement::IsRewardBall(BallStyle s) {
    return s == BallStyle::Boomerang || s == BallStyle::GainBomb || s == BallStyle::GainRocket ||
           s == BallStyle::ColoursBall;
}

bool BallElement::IsLastWave() const {
    LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    // The first track's list stands for the number of waves. Without a level or tracks this is 0,
    // which makes any generateIndex from 0 up count as the last wave.
    int waves =
        level && !level->pathInfos.empty() ? static_cast<int>(level->pathInfos[0].ballInfoList.size()) : 0;
    return generateIndex >= waves;
}

// True once no queue has a plan left, and also when there are no queues.
bool BallElement::IsMakeFull() const {
    for (const auto& q : ballVoPool)
        if (!q.empty()) return false;
    return true;
}

bool BallElement::IsClearAll() {
    LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    // A claw still holding a caught ball keeps the level from being cleared until it cashes in.
    if (playerData && playerData->MyTower() && playerData->MyTower()->Miner() &&
        playerData->MyTower()->Miner()->GoldBall())
        return false;
    if (level && level->MainTargetType() == TargetType::Multiwave) {
        // Multiwave levels are judged by what is queued and what lies on the tracks, not by
        // goingBallCount. Queued reward balls are passed over; any other plan means the wave is
        // not over.
        for (const auto& q : ballVoPool)
            for (auto it = q.rbegin(); it != q.rend(); ++it) {
                BallStyle s = it->style;
                if (s == BallStyle::Boomerang || s == BallStyle::GainBomb || s == BallStyle::GainRocket)
                    continue;
                if (s != BallStyle::ColoursBall) return false;
            }
        bool lastWave = IsLastWave();
        bool clear = true;
        AccessAllBalls([&](BaseBall* b, int) {
            // Before the last wave, reward balls may stay on the tracks. In the last wave any
            // active ball keeps the level open, and the first one found ends the walk.
            if (!lastWave && IsRewardBall(b->Style())) return false;
            clear = false;
            return true;
        });
        return clear;
    }
    return IsMakeFull() && goingBallCount < 1;
}

// Answers true as long as more balls can still come, since the style might be among them. The
// tracks are searched only when nothing further is planned.
bool BallElement::IsPathBallStyle(BallStyle style) {
    if (LevelManager::Instance().targetType == TargetType::Multiwave && !IsLastWave()) return true;
    if (!IsMakeFull()) return true;
    bool found = false;
    AccessAllBalls([&](BaseBall* b, int) {
        // Overwritten for each ball, but a match ends the walk at once, so the final value says
        // whether the style was found.
        found = b->Style() == style;
        return found;
    });
    return found;
}

void BallElement::ObstacleBallSetGrey(bool isGrey) {
    AccessAllBalls([&](BaseBall* b, int) {
        if (UtilsCore::IsObstacleBall(b->Style()) && b->Style() != BallStyle::Sprite) b->SetGrey(isGrey);
        return false;
    });
}

// Counts the colours lying on the tracks now, while styleCountList covers the queued plans. The
// result refers to a member that is refilled on each call, so a caller wanting to compare two
// moments must copy it.
const std::vector<int>& BallElement::GetRealStyleCountList() {
    std::fill(realStyleCountList.begin(), realStyleCountList.end(), 0);
    AccessAllBalls([&](BaseBall* b, int) {
        if (IsColour(b->ClearStyle())) ++realStyleCountList[static_cast<size_t>(b->ClearStyle())];
        return false;
    });
    return realStyleCountList;
}

void BallElement::SetGuideBall(int style) {
    BallWaves::SetGuideBall(*this, style, -1);
}

void BallElement::SetGuideBall(GuidePanelType panel) {
    const int p = static_cast<int>(panel);
    // A panel is listed once, in the order of first request.
    if (std::find(GuideBallList.begin(), GuideBallList.end(), p) == GuideBallList.end()) GuideBallList.push_back(p);
}

void BallElement::LogStyleList(const std::string& str) const {
    // Indexed by colour number, so the order has to follow the numbering of BallStyle.
    static const char* names[ColourCount] = {"Orange", "Yellow", "Blue", "Red", "Green", "Purple", "White"};
    std::string s = str;
    for (int i = 0; i < ColourCount; ++i)
        s += std::string(names[i]) + ":" + std::to_string(styleCountList[static_cast<size_t>(i)]) + "=>";
    plat::Debug::LogError(s);
}

void BallElement::LogPoolCount(const std::string& tips) const {
    std::string s = tips + "球库长度：\n";
    for (size_t i = 0; i < ballVoPool.size(); ++i)
        s += "path" + std::to_string(i) + ": " + std::to_string(ballVoPool[i].size()) + "\n";
    plat::Debug::LogError(s);
}

// Draws a colour weighted by how often it occurs. For the tower the balls on the tracks are
// counted, and if they yield no colour, the coming plans. Everyone else, and a tower that still
// found nothing, draws from styleCountList. limitStyle takes effect in that last part only. No
// value is returned when there is no colour to choose.
std::optional<BallStyle> BallElement::RandomBallStyle(bool isTower, std::optional<BallStyle> limitStyle,
                                                      std::optional<std::pair<int, int>> preBallInfo) {
    LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    // isClear turns false when the supply ends, so this holds only in the closing phase of a
    // collect level.
    bool isCollect = level && level->MainTargetType() == TargetType::Collect && !isClear;
    m_Weights.clear();
    m_Colours.clear();
    if (isTower) {
        // The two lists run in parallel, colours in the order first seen: red, blue, red gives the
        // weights 2 and 1.
        auto count = [this](BallStyle c) {
            auto it = std::find(m_Colours.begin(), m_Colours.end(), c);
            if (it == m_Colours.end()) {
                m_Colours.push_back(c);
                m_Weights.push_back(1);
            } else {
                ++m_Weights[static_cast<size_t>(it - m_Colours.begin())];
            }
        };
        AccessAllBalls([&](BaseBall* b, int) {
            // A ball on its way back to the pool must not lend its colour to the next shot.
            if (b->StateEquals("died")) return false;
            BallStyle s = b->Style();
            switch (s) {
                // These styles are not colours themselves, so they count under the colour that
                // clears them, if they have one.
                case BallStyle::Sprite:
                case BallStyle::Discolour:
                case BallStyle::Diamonds:
                case BallStyle::FlashBall:
                case BallStyle::Sky:
                case BallStyle::GunBall:
                case BallStyle::DinosaurEgg:
                case BallStyle::ChomperBall:
                case BallStyle::BottleBall:
                case BallStyle::DragonEyes:
                case BallStyle::GemDiscolour:
                    if (IsColour(b->ClearStyle())) count(b->ClearStyle());
                    return false;
                case BallStyle::FlyKnife:
                    // A knife counts only when its clear style differs from its own style.
                    if (b->ClearStyle() != s && IsColour(b->ClearStyle())) count(b->ClearStyle());
                    return false;
                case BallStyle::Crystall:
                    // A crystal counts each of its two halves that is still whole.
                    if (const auto* c = dynamic_cast<const CrystalBall*>(b)) {
                        if (!c->prevIsCleared && IsColour(c->prevStyle)) count(c->prevStyle);
                        if (!c->nextIsCleared && IsColour(c->nextStyle)) count(c->nextStyle);
                    }
                    return false;
                default:
                    if (static_cast<int>(s) >= 0 && static_cast<int>(s) < ColourCount) count(s);
                    return false;
            }
        });
        if (m_Colours.empty() && !IsMakeFull()) {
            // Look ahead at the coming balls, sharing 20 places among the tracks in passes.
            int left = 20;
            int tracks = static_cast<int>(ballVoPool.size());
            int places[TrackSlots * 4] = {};
            // Pass r gives a place to each queue holding at least r plans. Queues of 3 and 30 both
            // get a place in the first three passes; the second takes the remaining 14, which
            // makes 3 and 17.
            for (int r = 1; left > 0; ++r) {
                bool any = false;
                for (int t = 0; t < tracks && left > 0 && t < TrackSlots * 4; ++t) {
                    if (static_cast<int>(ballVoPool[static_cast<size_t>(t)].size()) >= r) {
                        ++places[t];
                        --left;
                        any = true;
                    }
                }
                // No queue is this deep, so the coming plans number fewer than the places.
                if (!any) break;
            }
            for (int t = 0; t < tracks && t < TrackSlots * 4; ++t) {
                int k = places[t];
                const auto& q = ballVoPool[static_cast<size_t>(t)];
                // Read from the back, in the order the plans will come out. A plan without a
                // colour uses up no place, so the search reaches further back for the next colour.
                for (auto it = q.rbegin(); it != q.rend() && k > 0; ++it) {
                    if (static_cast<int>(it->style) >= 0 && static_cast<int>(it->style) < ColourCount) {
                        count(it->style);
                        --k;
                    }
                }
            }
        }
        if (!m_Colours.empty()) {
            ChangeWeight(isCollect, isTower, m_Weights, preBallInfo, m_Colours);
            int index = UtilsMath::RandomArray(m_Weights, GameData::g_Random);
            if (index < 0 || index >= static_cast<int>(m_Colours.size())) return std::nullopt;
            // The drawn index refers to the order in which colours were first seen, so it has to
            // be turned back into a style through m_Colours.
            return m_Colours[static_cast<size_t>(index)];
        }
    }
    // Here the index is the colour number itself, since the weights are a copy of the whole count
    // list. Working on the copy lets limitStyle be set to zero without changing the real counts.
    m_Weights.assign(styleCountList.begin(), styleCountList.end());
    m_Colours.clear();
    for (int i = 0; i < ColourCount; ++i) m_Colours.push_back(static_cast<BallStyle>(i));
    if (limitStyle && IsColour(*limitStyle)) m_Weights[static_cast<size_t>(*limitStyle)] = 0;
    bool any = false;
    for (int i = 0; i < ColourCount; ++i)
        if (m_Weights[static_cast<size_t>(i)] >= 1) any = true;
    // Leaves before the draw, so no random number is used when every weight is zero.
    if (!any) return std::nullopt;
    ChangeWeight(isCollect, isTower, m_Weights, preBallInfo, m_Colours);
    int index = UtilsMath::RandomArray(m_Weights, GameData::g_Random);
    if (index < 0 || index >= ColourCount) return std::nullopt;
    return static_cast<BallStyle>(index);
}

void BallElement::ChangeWeight(bool isCollect, bool isTower, std::vector<int>& weights,
                               const std::optional<std::pair<int, int>>&, const std::vector<BallStyle>&) {
    // For the tower at the end of a collect level, the colours present become equally likely:
    // weights 7, 1, 0 turn into 10, 10, 0. An absent colour stays at zero and cannot be drawn.
    if (isCollect && isTower)
        for (int& w : weights)
            if (w >= 1) w = 10;
}

namespace {
// Filters a style list and lets pick choose an index from what remains. pick is called even with 0
// styles, so each caller decides what an empty list costs; an index outside the range means no
// result. The source must not be the scratch list, which is cleared first.
template <typename Pick>
std::optional<BallStyle> PickByInit(const std::vector<BallStyle>& from, std::optional<BallStyle> limitStyle,
                                    const std::vector<BallStyle>* noBall, std::vector<BallStyle>& scratch,
                                    Pick pick) {
    scratch.clear();
    for (BallStyle s : from) {
        if (limitStyle && s == *limitStyle) continue;
        if (noBall && std::find(noBall->begin(), noBall->end(), s) != noBall->end()) continue;
        scratch.push_back(s);
    }
    int n = static_cast<int>(scratch.size());
    int index = pick(n);
    if (index < 0 || index >= n) return std::nullopt;
    return scratch[static_cast<size_t>(index)];
}
}  // namespace

std::optional<BallStyle> BallElement::RandomBallStyleByInit(std::optional<BallStyle> limitStyle,
                                                            const std::vector<BallStyle>* noBall) {
    return PickByInit(initStyleList, limitStyle, noBall, m_Colours, [](int n) {
        // With nothing to choose from, a number is still drawn and thrown away, so g_Random
        // advances by one call either way and later draws keep their place in the sequence.
        return n > 0 ? GameData::g_Random.Next(n) : (GameData::g_Random.Next(), -1);
    });
}

std::optional<BallStyle> BallElement::RangeBallStyleByInit(std::optional<BallStyle> limitStyle,
                                                           const std::vector<BallStyle>* noBall) {
    // Uses EngineRandom, so g_Random does not move, and an empty list draws nothing.
    return PickByInit(initStyleList, limitStyle, noBall, m_Colours,
                      [](int n) { return n > 0 ? EngineRandom::Range(0, n) : -1; });
}

std::optional<BallStyle> BallElement::RangeSceneSteleByInit(std::optional<BallStyle> limitStyle,
                                                            const std::vector<BallStyle>* noBall) {
    // The loop styles come first; the initial styles are tried only if the filter leaves none of
    // them.
    auto r = PickByInit(loopStyleList, limitStyle, noBall, m_Colours,
                        [](int n) { return n > 0 ? EngineRandom::Range(0, n) : -1; });
    if (r) return r;
    return PickByInit(initStyleList, limitStyle, noBall, m_Colours,
                      [](int n) { return n > 0 ? EngineRandom::Range(0, n) : -1; });
}

void BallElement::EarlyUpdateLogic() {
    // Walks backward and checks the size again before each call, since a ball may leave its list
    // during its own step and take others with it.
    for (size_t i = shootBalls.size(); i-- > 0;)
        if (i < shootBalls.size()) shootBalls[i]->EarlyUpdateLogic();
    for (size_t i = otherBalls.size(); i-- > 0;)
        if (i < otherBalls.size()) otherBalls[i]->EarlyUpdateLogic();
}

void BallElement::UpdateLogic() {
    for (size_t i = shootBalls.size(); i-- > 0;)
        if (i < shootBalls.size()) {
            // The position has to be recorded before the step; afterwards the old one would be
            // lost.
            shootBalls[i]->RecordLastPos();
            shootBalls[i]->UpdateLogic();
        }
    for (size_t i = otherBalls.size(); i-- > 0;)
        if (i < otherBalls.size()) {
            otherBalls[i]->RecordLastPos();
            otherBalls[i]->UpdateLogic();
        }
}

void BallElement::LateUpdateLogic() {
    for (size_t i = shootBalls.size(); i-- > 0;)
        if (i < shootBalls.size()) shootBalls[i]->LateUpdateLogic();
    for (size_t i = otherBalls.size(); i-- > 0;)
        if (i < otherBalls.size()) otherBalls[i]->LateUpdateLogic();
}

void BallElement::UpdateRenderPosition(float interpolation) {
    for (size_t i = shootBalls.size(); i-- > 0;)
        if (i < shootBalls.size()) shootBalls[i]->UpdateRenderPosition(interpolation);
    for (size_t i = otherBalls.size(); i-- > 0;)
        if (i < otherBalls.size()) otherBalls[i]->UpdateRenderPosition(interpolation);
}

void BallElement::Release() {
    makedBallCount = 0;
    goingBallCount = 0;
    flashCount = 0;
    birdcageCount = 0;
    initStyleList.clear();
    loopStyleList.clear();
    GuideBallList.clear();
    ballListIndexs.clear();
    // The queues are emptied but their number stays, as do the slots for the seasonal pieces and
    // the position counters, which are indexed by track again in the next level.
    for (auto& q : ballVoPool) q.clear();
    for (auto& s : specialCollectVos) s.clear();
    std::fill(pathBallIndexList.begin(), pathBallIndexList.end(), 0);
    backupVoPool.clear();
    backupMirrorVoPool.clear();
    // The loose balls go to "died" here. Balls on the tracks are not touched; their chains release
    // them.
    ReleaseShootingBalls();
    ReleaseOtherBalls();
    generateIndex = 0;
    ballTotalCount = 0;
    styleCountList.assign(ColourCount, 0);
    realStyleCountList.assign(ColourCount, 0);
}

void BallElement::ReleaseShootingBalls() {
    // Changing the state may take balls off the list, which the backward walk with its size check
    // tolerates. The clear afterwards drops the pointers that are left.
    for (size_t i = shootBalls.size(); i-- > 0;)
        if (i < shootBalls.size()) shootBalls[i]->TransitionState("died");
    shootBalls.clear();
}

void BallElement::ReleaseOtherBalls() {
    for (size_t i = otherBalls.size(); i-- > 0;)
        if (i < otherBalls.size()) otherBalls[i]->TransitionState("died");
    otherBalls.clear();
}
