/*
 * Builds the balls of a level or of its next wave and collects what the rest of the game must know
 * about them: the colours in play, the guide panels to show and the tower's special form.
 * GenerateAllBallVo first settles which level data to use, possibly a drawn ranking set, lets the
 * strategy fill the ball queues, then scans the same data. NextWave repeats this for each wave and
 * sets the tracks pushing, or starts the result check after the last. Progress is kept in the ball
 * element's generateIndex and in LevelManager.
 */
#include "level/waves/BallWaves.h"

#include <algorithm>
#include <unordered_map>

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ResultElement.h"
#include "level/scene/DiglettAdornment.h"
#include "level/strategy/StrategyManager.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/engine/Debug.h"
#include "rankings/MoleRankingDataMgr.h"

namespace {
// Ball styles to guide panels, built once on first use. Several styles may share a panel: 104 and
// 105 both give 6.
const std::unordered_map<int, int>& StylePanels() {
    static const std::unordered_map<int, int> panels{
        {100, 14},  {101, 2},    {102, 4},   {103, 3},  {104, 6},  {105, 6},  {107, 9},  {108, 10},
        {109, 11},  {110, 12},   {111, 18},  {112, 15}, {113, 16}, {114, 17}, {115, 17}, {120, 19},
        {121, 21},  {122, 23},   {123, 23},  {125, 24}, {126, 26}, {127, 26}, {128, 26}, {129, 27},
        {130, 28},  {131, 28},   {132, 29},  {133, 30}, {138, 32}, {147, 32}, {148, 33}, {149, 39},
        {150, 34},  {151, 35},   {153, 36},  {154, 36}, {155, 36}, {156, 37}, {157, 38}, {159, 40},
        {160, 42},  {164, 43},   {165, 44},  {166, 47}, {167, 46}, {168, 45}, {169, 48}, {170, 49},
        {172, 50},  {173, 51},   {174, 52},  {175, 54}, {176, 55}, {177, 57}, {178, 58}, {179, 59},
        {180, 89},  {181, 89},   {182, 61},  {183, 62}, {184, 63}, {185, 65}, {186, 66}, {9997, 64},
        {9998, 41}, {10007, 56}, {10014, 53}};
    return panels;
}

// Covers 0..8 (vine one and two layers, snow, chain one and two layers, ice, butterfly, candy
// paper, cobweb) to their panels.
constexpr int kCoverPanels[9] = {0, 0, 5, 8, 8, 20, 25, 31, 67};

bool IsColour(int style) {
    return UtilsCore::IsNormalBall(static_cast<BallStyle>(style));
}

// The further panels ranking event levels introduce: ball styles, and covers as -1 - cover.
constexpr int Cover(int c) {
    // Cover 0 becomes -1 and cover 3 becomes -4, so a cover can't be taken for a ball style; the
    // same formula turns it back.
    return -1 - c;
}
// Null means the level type adds no further panels. The order of a list is the order in which its
// panels are added.
const std::vector<int>* RankingPanels(LevelType type) {
    static const std::vector<int> clown{100, 133, 104, 109, Cover(3), 121, 114, 108,
                                        101, 110, 125, 107, 113,      150, 148};
    static const std::vector<int> miner{132, 101, 103, Cover(3), 114, 107, 102, 113, 112};
    static const std::vector<int> mole{100, 133, Cover(3), 159, 115, 108, 112, 156};
    static const std::vector<int> christmas{168, 101, Cover(2), Cover(3), 114, 107, 108, 113, 112};
    switch (type) {
        case LevelType::Clown:
            return &clown;
        case LevelType::MinerChallenge:
            return &miner;
        case LevelType::Mole:
            return &mole;
        case LevelType::Christmas:
            return &christmas;
        default:
            return nullptr;
    }
}

// Walks the ball lists of a level and records colours and panels in the ball element it refers to.
// Both colour lists keep the order of first sight and hold no duplicates.
struct Scan {
    BallElement& balls;

    void AddInit(int style) {
        if (!IsColour(style)) return;
        auto s = static_cast<BallStyle>(style);
        if (std::find(balls.initStyleList.begin(), balls.initStyleList.end(), s) == balls.initStyleList.end())
            balls.initStyleList.push_back(s);
    }
    void AddLoop(int style) {
        if (!IsColour(style)) return;
        auto s = static_cast<BallStyle>(style);
        if (std::find(balls.loopStyleList.begin(), balls.loopStyleList.end(), s) == balls.loopStyleList.end())
            balls.loopStyleList.push_back(s);
    }
    void Singles(const std::vector<BallInfo>& list) {
        for (const BallInfo& b : list) {
            BallWaves::SetTowerBaby(b.style);
            AddInit(b.style);
            // A single with a count below 1 adds its colour to the initial list but not to the
            // loop list.
            if (b.count >= 1) AddLoop(b.style);
            BallWaves::SetGuideBall(balls, b.style, -1);
        }
    }
    void Fixed(const std::vector<FixedBallInfo>& list, bool loops) {
        for (const FixedBallInfo& f : list) {
            AddInit(f.style);
            // Fixed balls that don't loop are seen once, so their colours stay out of the loop
            // list.
            if (loops) AddLoop(f.style);
            BallWaves::SetGuideBall(balls, f.style, f.obstacle);
            BallWaves::SetTowerBaby(f.style);
        }
    }
    void Groups(const std::vector<FixedBallInfos>& groups) {
        for (const FixedBallInfos& g : groups) Fixed(g.fixedBallInfos, true);
    }
    void Covers(const std::vector<ExtraObstacleInfo>& covers) {
        // Style -1 has no panel, so the cover alone decides.
        for (const ExtraObstacleInfo& c : covers) BallWaves::SetGuideBall(balls, -1, c.type);
    }
};
}  // namespace

int BallWaves::StylePanel(int style) {
    auto it = StylePanels().find(style);
    return it == StylePanels().end() ? NoPanel : it->second;
}

int BallWaves::CoverPanel(int obstacle) {
    return obstacle >= 0 && obstacle <= 8 ? kCoverPanels[obstacle] : NoPanel;
}

// A known cover outranks the ball under it: style 101 alone gives panel 2, with cover 3 it gives
// 8. Panels are kept once, so covers 3 and 4 together add a single 8.
void BallWaves::SetGuideBall(BallElement& balls, int style, int obstacle) {
    int p = StylePanel(style);
    if (obstacle >= 0 && obstacle <= 8)
        p = CoverPanel(obstacle);
    else if (p == NoPanel)
        return;
    auto& list = balls.GuideBallList;
    if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}

void BallWaves::SetTowerBaby(int style) {
    LevelManager& lm = LevelManager::Instance();
    // The first special style found wins: after 176 has set the cat, a later 182 changes nothing.
    // GenerateAllBallVo clears both flags before the first scan.
    if (lm.isMiner || lm.towerShootState != TowerShootState::None) return;
    if (style == 132 || style == 168) {
        lm.isMiner = true;
        lm.towerBodyState = TowerBodyState::Miner;
    } else if (style == 176) {
        lm.isMiner = true;
        lm.towerBodyState = TowerBodyState::Cat;
    } else if (style == 182) {
        lm.towerShootState = TowerShootState::Darts;
    }
}

// Draws one set from the tier at diffict and moves diffict on for the next draw; a failed draw
// returns null and leaves both counters alone. With three tiers the order is 0, 1, 2, 1, 2. The
// result points into tiers, so it is valid only while they stay unchanged.
const LevelInfo* BallWaves::DrawTier(const std::vector<std::vector<LevelInfo>>& tiers, int& diffict,
                                     int& count, bool pickFirst, int minIndex) {
    const int n = static_cast<int>(tiers.size());
    if (diffict < 0 || diffict >= n) return nullptr;
    const auto& tier = tiers[static_cast<size_t>(diffict)];
    const int size = static_cast<int>(tier.size());
    // minIndex counts only for random draws: a tier with one set fails at minIndex 1 but still
    // serves pickFirst.
    if (size < 1 || (!pickFirst && minIndex >= size)) {
        plat::Debug::LogError("难度配置为空 : " + std::to_string(diffict));
        return nullptr;
    }
    int i = pickFirst ? 0 : GameData::g_Random.Range(minIndex, size);
    ++count;
    const LevelInfo* drawn = &tier[static_cast<size_t>(i)];
    ++diffict;
    // Past the top tier the draws alternate between the two highest; with a single tier the
    // index stays on it rather than falling to -1.
    if (diffict > n - 1) diffict = std::max(0, n - 2);
    return drawn;
}

// Swaps the level's own data for a drawn set in the ranking modes. The playing level comes back
// whenever the type has no ranking mode, the draw fails or the set doesn't fit the map.
LevelInfo* BallWaves::DrawRankingConfig(LevelInfo& playing) {
    LevelManager& lm = LevelManager::Instance();
    LevelManager::RankingMode* mode = lm.RankingModeOf(lm.playingLevelType);
    if (!mode) return &playing;
    auto& tiers = lm.RankingTiers(*mode);
    const LevelInfo* drawn = nullptr;
    switch (lm.playingLevelType) {
        case LevelType::MinerChallenge:
            drawn = DrawTier(tiers, lm.minerRankingDiffict, lm.minerRankingCount, false, 0);
            break;
        case LevelType::Clown:
            drawn = DrawTier(tiers, lm.clownRankingDiffict, lm.clownRankingCount, false, 0);
            break;
        case LevelType::Christmas:
            drawn = DrawTier(tiers, lm.christmasRankingDiffict, lm.christmasRankingCount, false, 0);
            break;
        case LevelType::Mole: {
            // A player's first entry into the mole event plays the first set of the tier.
            MoleRankingDataMgr* mole = MoleRankingDataMgr::Instance();
            const bool firstEntry = mole && mole->enterTimes == 1;
            // Read before setSuccess is raised below, since it also decides whether the figure
            // restarts.
            const bool firstPlan = !lm.setSuccess;
            // Later plans, and first plans of later entries, draw from index 1 up, so set 0 is
            // kept for the very first plan.
            drawn = DrawTier(tiers, lm.moleRankingDiffict, lm.moleRankingCount, firstPlan && firstEntry, 1);
            lm.setSuccess = true;
            if (drawn)
                for (const AdornmentInfo& a : drawn->adornmentInfos)
                    if (a.style == 1022) {
                        GameData* data = GameData::MyGameData();
                        if (!data || !data->m_AdornmentElement) continue;
                        data->m_AdornmentElement->MoleSkillId = a.param1;
                        // The figure already in the level swaps its row; only the first plan
                        // restarts its first wind-up.
                        if (DiglettAdornment* mole = data->m_AdornmentElement->m_MoleBossAdornment)
                            mole->UpdateSkill(a.param1, firstPlan);
                    }
            break;
        }
        default:
            break;
    }
    if (!drawn) return &playing;
    // A set made for another number of tracks would queue balls for tracks the map lacks or
    // leave some empty (an instant win): the map plays its own balls instead.
    if (drawn->pathInfos.size() != playing.pathInfos.size()) {
        plat::Debug::LogError("难度配置轨道数不符 : " + std::to_string(drawn->pathInfos.size()) + " / " +
                              std::to_string(playing.pathInfos.size()));
        return &playing;
    }
    // The playing level takes over the speed, so code that reads it from there follows the drawn
    // set.
    playing.ballSpeed = drawn->ballSpeed;
    // The cast only fits the return type. The set still belongs to the shared tiers, and a write
    // through this pointer would show up in later draws.
    return const_cast<LevelInfo*>(drawn);
}

void BallWaves::GenerateAllBallVo(BallElement& balls, bool isFirst) {
    Log::I("生成该次游戏所有球的值对象");
    // The index moves before the level data is checked, so it counts calls, not successful builds.
    balls.generateIndex = isFirst ? 0 : balls.generateIndex + 1;
    LevelManager& lm = LevelManager::Instance();
    LevelInfo* C = lm.PlayingLevelConfig();
    if (C) C = DrawRankingConfig(*C);
    if (!C) return;
    if (C->levelTargetInfos.empty()) {
        plat::Debug::LogError("关卡没有目标：" + C->LevelText());
        return;
    }
    const TargetType T = static_cast<TargetType>(C->levelTargetInfos[0].type);
    StrategyManager::Instance().GenerateAllPathBallVo(
        *C, balls.ballVoPool, balls.ballListIndexs,
        [&balls](BallStyle s, int n, const char* origin) { balls.AddStyleCount(s, n, origin); },
        balls.IsInfiniteBall(), balls.generateIndex, static_cast<int>(lm.playingLevelType));
    // Outside multiwave levels a later call only refills the queues; the colours and panels found
    // the first time remain.
    if (T != TargetType::Multiwave && !isFirst) return;

    // -1 stands for a level without waves; otherwise w is the wave to scan.
    int w = -1;
    if (T == TargetType::Multiwave) {
        // Colours belong to one wave and start afresh, while the guide panels are not cleared and
        // add up over the waves.
        balls.initStyleList.clear();
        balls.loopStyleList.clear();
        TypeEventSystem::Send(EventType::ButterflyMultiwaveChange{});
        balls.ballTotalCount = 0;
        for (const auto& q : balls.ballVoPool) balls.ballTotalCount += static_cast<int>(q.size());
        w = balls.generateIndex;
    }
    // Must come before the scan, because SetTowerBaby ignores every style once a flag is set.
    if (isFirst) {
        lm.isMiner = false;
        lm.towerShootState = TowerShootState::None;
    }
    Scan scan{balls};
    for (const PathInfo& P : C->pathInfos) {
        // The track's own lists are the first wave, so later waves skip them.
        if (w <= 0) {
            scan.Singles(P.ballInfos);
            scan.Fixed(P.fixedBallInfos, P.fixedBallsIsLoop);
            scan.Fixed(P.fixedBallInfos_1, true);
            scan.Fixed(P.fixedBallInfos_2, P.fixedBallsIsLoop_2);
            scan.Groups(P.centerFixedBallInfos);
            scan.Covers(P.extraObstacleInfos);
        }
        const int end = std::min(w < 0 ? static_cast<int>(P.ballInfoList.size()) : w,
                                 static_cast<int>(P.ballInfoList.size()));
        // Wave k uses entry k - 1: w = 0 reads none, w = 2 reads only entry 1, and w = -1 reads
        // them all. A wave past the end of a shorter track's list finds nothing there.
        for (int k = std::max(w - 1, 0); k < end; ++k) {
            const BallInfoList& L = P.ballInfoList[static_cast<size_t>(k)];
            scan.Singles(L.ballInfos);
            scan.Fixed(L.fixedBallInfos, L.fixedBallsIsLoop);
            scan.Fixed(L.fixedBallInfos_2, L.fixedBallsIsLoop_2);
            scan.Groups(L.centerFixedBallInfos);
            scan.Covers(L.extraObstacleInfos);
        }
    }
    if (const std::vector<int>* extra = RankingPanels(lm.playingLevelType))
        for (int v : *extra) v < 0 ? SetGuideBall(balls, -1, -1 - v) : SetGuideBall(balls, v, -1);
}

int BallWaves::WaveCount(const LevelInfo& level) {
    // The track's own lists make the first wave and each ballInfoList entry one more, so two
    // entries mean three waves. Only the first track is counted.
    return 1 + (level.pathInfos.empty() ? 0 : static_cast<int>(level.pathInfos[0].ballInfoList.size()));
}

void BallWaves::NextWave(GameData* data) {
    // Once a result stands, no further wave may begin.
    if (!data || data->Result().has_value()) return;
    BallElement& balls = *data->m_BallElement;
    // The wave row of the game window only follows: the step itself runs here after the delay,
    // with or without a window, so a run plays the same either way.
    TypeEventSystem::Send(EventType::MultiwaveComplete{balls.generateIndex});
    if (!balls.IsLastWave()) {
        // The new index must be in place before the tracks change state: the push compares it with
        // the one it remembers to recognise a new wave.
        balls.GenerateAllBallVo(false);
        if (data->m_BuffElement) data->m_BuffElement->RemoveBuffByType(BuffType::BallSpeedInfinite, false);
        for (Path* p : data->m_PathElement->m_Paths)
            if (p) p->TransitionState("push");
        return;
    }
    // Steps past the last wave, so after waves 0, 1 and 2 the index reads 3, the number completed.
    ++balls.generateIndex;
    data->m_ResultElement->StartResultCheck(FailType::None);
}
