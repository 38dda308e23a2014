/*
 * Builds the balls of each track from level data and puts them on the track's queue.
 * GenerateAllPathBallVo runs passes over a track; a pass reads one wave or the track's own
 * sections, pushes the fixed head list, shuffles the loose balls, combos, series and fixed middle
 * groups into a chain, then pushes the fixed tail list. RandomBallStyle picks colours and
 * RandomList picks the next group so that equal colours avoid meeting at a join. The caller's
 * cursors carry the position between calls, and random choices come from the shared level
 * generator, so the order of draws matters.
 */
#include "level/strategy/StrategyManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Pools.h"
#include "core/UtilsMath.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/elements/BallElement.h"

namespace {

// Styles outside 0 to 99 still become balls, but they are kept out of the colour choices and are
// not reported to addStyleCall.
bool IsColour(int style) {
    return style >= 0 && style < 100;
}

// One pass reads the sections of either the track itself or one of its waves.
struct Sections {
    // Points into the level data without copying, so a Sections value must not outlive the
    // LevelInfo it came from.
    const std::vector<FixedBallInfo>* fixedBallInfos;
    bool fixedBallsIsLoop;
    const std::vector<BallInfo>* ballInfos;
    const std::vector<SeriesInfo>* seriesInfos;
    const std::vector<ComboInfo>* comboInfos;
    const std::vector<ExtraObstacleInfo>* extraObstacleInfos;
    const std::vector<FixedBallInfos>* centerFixedBallInfos;
    const std::vector<FixedBallInfo>* fixedBallInfos_2;
    bool fixedBallsIsLoop_2;
};

template <typename S>
Sections SectionsOf(const S& s) {
    // Filled by position, so this order has to match the fields of Sections. A template serves
    // because a track and a wave name their sections alike.
    return {&s.fixedBallInfos,       s.fixedBallsIsLoop,  &s.ballInfos,
            &s.seriesInfos,          &s.comboInfos,       &s.extraObstacleInfos,
            &s.centerFixedBallInfos, &s.fixedBallInfos_2, s.fixedBallsIsLoop_2};
}

template <typename S>
bool HasOwnBalls(const S& s) {
    // Combos, series and middle groups do not count here: data holding nothing else is treated as
    // having no balls.
    return !s.fixedBallInfos.empty() || !s.ballInfos.empty() || !s.fixedBallInfos_2.empty();
}

BallParams ParamsOf(const std::vector<int>& v) {
    // Makes a fresh copy per ball, so balls share no parameters with each other or with the level
    // data; no parameters gives null.
    return v.empty() ? nullptr : std::make_shared<std::vector<int>>(v);
}

// Pushes a fixed list from its last entry to its first, naming guide balls from the last one.
void PushFixedList(const std::vector<FixedBallInfo>& list, const char* word, int setIndex,
                   std::vector<BallVo>& temp, const StrategyManager::AddStyleCall& addStyleCall,
                   const char* origin) {
    int guide = 0;
    // Names count guide balls from the end of the list. With setIndex 1 and guides at the first
    // and last entry, the last is named GuideBall_1_1 and the first GuideBall_1_2; a setIndex of
    // -1 leaves its number out, giving GuideBall_1 and GuideBall_2.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        std::string name;
        if (it->guide >= 1) {
            ++guide;
            name = word;
            if (setIndex >= 0) {
                name += '_';
                name += std::to_string(setIndex);
            }
            name += '_';
            name += std::to_string(guide);
        }
        temp.emplace_back(static_cast<BallStyle>(it->style), static_cast<BallStyle>(it->clearStyle),
                          ExtraPropType::None, static_cast<ExtraObstacleType>(it->obstacle),
                          SpecialCollectType::None, ParamsOf(it->extraParams), std::move(name));
        if (IsColour(it->clearStyle) && addStyleCall)
            addStyleCall(static_cast<BallStyle>(it->clearStyle), 1, origin);
    }
}

}  // namespace

// Picks evenly among the entries that differ from excludeStyle, so a colour listed twice is twice
// as likely. An empty list gives Orange, and a list holding nothing but the excluded colour gives
// that colour back; neither case draws from the generator.
BallStyle StrategyManager::RandomBallStyle(const std::vector<BallStyle>& ballStyles,
                                           std::optional<BallStyle> excludeStyle) {
    if (ballStyles.empty()) return BallStyle::Orange;
    // Candidates without the excluded colour, counted without building a list.
    int n = 0;
    for (BallStyle s : ballStyles)
        if (!excludeStyle || s != *excludeStyle) ++n;
    if (n == 0) {
        Log::E("StrategyManager.RandomBallStyle 排除后没有可选颜色");
        return *excludeStyle;
    }
    int r = GameData::g_Random.Range(0, n);
    // Counts r down over the allowed entries: for A, B, C without B, n is 2, and r = 1 passes A,
    // skips B and returns C.
    for (BallStyle s : ballStyles) {
        if (excludeStyle && s == *excludeStyle) continue;
        if (r-- == 0) return s;
    }
    return ballStyles.front();
}

// Takes one group out of allList and returns it. A group weighs 10, or 0 if it is empty, starts
// with headLimit or ends with tailLimit. The limits are preferences: when no group meets them one
// is still taken, so a caller looping until the list is empty makes progress on each call.
std::optional<StrategyManager::Group> StrategyManager::RandomList(std::vector<Group>& allList,
                                                                  std::optional<BallStyle> headLimit,
                                                                  std::optional<BallStyle> tailLimit) {
    if (allList.empty()) return std::nullopt;
    PooledList<int> weights = ListPool<int>::Get();
    bool any = false;
    for (const Group& g : allList) {
        int w = 10;
        if (g.empty()) {
            Log::E("StrategyManager.RandomList 此列表不应该为空");
            w = 0;
        } else if (headLimit && g.front().style == *headLimit) {
            w = 0;
        } else if (tailLimit && g.back().style == *tailLimit) {
            w = 0;
        }
        if (w > 0) any = true;
        weights->push_back(w);
    }
    // The last group is the fallback when all weights are 0; no random number is drawn then.
    size_t index = allList.size() - 1;
    if (any) {
        int pick = UtilsMath::RandomArray(*weights, GameData::g_Random);
        if (pick >= 0 && pick < static_cast<int>(allList.size())) index = static_cast<size_t>(pick);
    }
    Release2Pool(weights);
    // Moved out before the erase, which would otherwise destroy the group's balls.
    Group g = std::move(allList[index]);
    allList.erase(allList.begin() + static_cast<std::ptrdiff_t>(index));
    return g;
}

// Index of a random pool holding at least count entries and differing from excludeStyle, which is
// compared with the pool's index. Returns -1 if none qualifies; those that do are equally likely.
int StrategyManager::RandomPoolIndex(const std::vector<std::vector<BallGenerator>>& norList, int count,
                                     std::optional<int> excludeStyle) {
    if (norList.empty()) return -1;
    std::vector<int> weights;
    bool any = false;
    for (size_t i = 0; i < norList.size(); ++i) {
        int w = (excludeStyle && static_cast<int>(i) == *excludeStyle) ||
                        static_cast<int>(norList[i].size()) < count
                    ? 0
                    : 100;
        if (w) any = true;
        weights.push_back(w);
    }
    if (!any) return -1;
    return UtilsMath::RandomArray(weights, GameData::g_Random);
}

// Appends newly generated balls to voStackList, one queue per track, and moves the cursors in
// ballListIndexs on. generateCount selects the wave, counted from 1, for a Multiwave level and is
// ignored for other targets. addStyleCall may be empty; otherwise it hears of coloured balls as
// they are made, with the amount and a label for their source.
void StrategyManager::GenerateAllPathBallVo(const LevelInfo& levelInfo,
                                            std::vector<std::vector<BallVo>>& voStackList,
                                            std::vector<BallListIndex>& ballListIndexs,
                                            const AddStyleCall& addStyleCall, bool isInfiniteBall,
                                            int generateCount, int levelType) {
    Log::I("生成轨道所有球Vo列表");
    if (levelInfo.pathInfos.empty()) return;
    TargetType T = levelInfo.MainTargetType();
    // Scratch lists kept across calls (a later wave is generated in a logic frame): groups that
    // end a pass go back to `spare` with their storage, so a wave like an earlier one allocates
    // nothing. Not re-entered.
    static constexpr size_t kGroupRoom = 32;
    static std::vector<BallVo> temp;
    static std::vector<BallStyle> colours;
    static std::vector<Group> groups;
    static std::vector<Group> chain;
    static std::vector<Group> spare;
    static std::vector<BallGenerator*> scatter;
    auto takeGroup = [] {
        Group g;
        if (!spare.empty()) {
            g = std::move(spare.back());
            spare.pop_back();
            g.clear();
        }
        // Every group gets room for the longest combo at once: which spare group a wave takes
        // changes from run to run, so groups grown only as far as their last use would still
        // grow now and then mid-level.
        if (g.capacity() < kGroupRoom) g.reserve(kGroupRoom);
        return g;
    };
    auto recycle = [](std::vector<Group>& list) {
        // Moving a group keeps its buffer, which takeGroup then hands out again after clearing it.
        for (Group& g : list) spare.push_back(std::move(g));
        list.clear();
    };
    static const std::vector<int> kCoreWeights{50, 30, 20};
    static const std::vector<int> kLayerWeights{70, 30};

    for (size_t i = 0; i < levelInfo.pathInfos.size(); ++i) {
        const PathInfo& P = levelInfo.pathInfos[i];
        // Both lists grow on demand, so a caller may start with empty ones; existing queues and
        // cursors are kept.
        if (voStackList.size() <= i) voStackList.emplace_back();
        if (ballListIndexs.size() <= i) ballListIndexs.push_back(BallListIndex{});
        BallListIndex& cursor = ballListIndexs[i];
        temp.clear();
        for (int pass = 0;; ++pass) {
            // Looks at the whole track, not the current wave, so the answer is the same in each
            // pass and the return below can only happen while temp is still empty.
            bool anyBalls = HasOwnBalls(P);
            for (const auto& w : P.ballInfoList) anyBalls = anyBalls || HasOwnBalls(w);
            if (!anyBalls) return;  // this track and all later ones get nothing in this call

            // Chooses the wave to read, with -1 meaning the track's own sections. In a Multiwave
            // level generateCount 2 reads wave 1, and a number past the end repeats the last wave:
            // with 3 waves, generateCount 5 gives 2. A track without waves ends up at -1.
            int j = T == TargetType::Multiwave ? generateCount - 1 : cursor.index;
            if (j >= static_cast<int>(P.ballInfoList.size())) j = static_cast<int>(P.ballInfoList.size()) - 1;
            Sections S = j < 0 ? SectionsOf(P) : SectionsOf(P.ballInfoList[static_cast<size_t>(j)]);
            // Remembered so the end of the pass can tell whether anything was added.
            size_t before = temp.size();

            // Without the loop flag the fixed head appears only until the cursor has run through
            // the waves once, which clears isOne.
            if (!S.fixedBallInfos->empty() && (S.fixedBallsIsLoop || cursor.isOne))
                PushFixedList(*S.fixedBallInfos, "GuideBall", j, temp, addStyleCall, "固定球列表");

            colours.clear();
            recycle(groups);
            scatter.clear();
            for (const BallInfo& b : *S.ballInfos) {
                BallStyle s = static_cast<BallStyle>(b.style);
                // Each colour is kept once, so a colour's ball count does not affect its odds in
                // combos and series.
                if (IsColour(b.style) && std::find(colours.begin(), colours.end(), s) == colours.end())
                    colours.push_back(s);
                for (int c = 0; c < b.count; ++c) {
                    groups.push_back(takeGroup());
                    groups.back().emplace_back(s, s, ExtraPropType::None, ExtraObstacleType::None,
                                               SpecialCollectType::None);
                    if (IsColour(b.style) && addStyleCall) addStyleCall(s, 1, "散球");
                }
            }
            for (const ComboInfo& ci : *S.comboInfos) {
                for (int c = 0; c < ci.count; ++c) {
                    Group g = takeGroup();
                    // Combos and series use the colours of the loose balls in this pass; if there
                    // are none, RandomBallStyle answers Orange.
                    BallStyle colour = RandomBallStyle(colours, std::nullopt);
                    // The weights give a core of 2, 3 or 4 balls in 50, 30 or 20 percent of cases.
                    int core = 2 + UtilsMath::RandomArray(kCoreWeights, GameData::g_Random);
                    for (int k = 0; k < core; ++k) {
                        g.emplace_back(colour, colour, ExtraPropType::None, ExtraObstacleType::None,
                                       SpecialCollectType::None);
                        if (addStyleCall) addStyleCall(colour, 1, "combo");
                    }
                    // ci.style is the number of layers, the core included. A layer adds one ball
                    // at each end plus 3 or 4 more, so style 3 gives 12 to 16 balls: 2 to 4 in the
                    // core and twice 5 or 6 around it.
                    for (int layer = 2; layer <= ci.style; ++layer) {
                        // Excluding the colour just used keeps neighbouring layers distinct as
                        // long as there is a second colour.
                        colour = RandomBallStyle(colours, colour);
                        BallGenerator gen(colour, colour, ExtraPropType::None, ExtraObstacleType::None,
                                          SpecialCollectType::None);
                        // One ball goes on each end before the random extras, so the layer
                        // encloses the inner ones even if the extras all land on the same side.
                        g.insert(g.begin(), gen);
                        g.push_back(gen);
                        if (addStyleCall) addStyleCall(colour, 2, "combo");
                        int extra = 3 + UtilsMath::RandomArray(kLayerWeights, GameData::g_Random);
                        for (int e = 0; e < extra; ++e) {
                            // The draw runs from 0 to 99, so 51 of its 100 values add to the back
                            // and 49 to the front.
                            if (GameData::g_Random.Range(0, 100) <= 50)
                                g.push_back(gen);
                            else
                                g.insert(g.begin(), gen);
                            if (addStyleCall) addStyleCall(colour, 1, "combo");
                        }
                    }
                    groups.push_back(std::move(g));
                }
            }
            for (const SeriesInfo& si : *S.seriesInfos) {
                for (int c = 0; c < si.count; ++c) {
                    BallStyle colour = RandomBallStyle(colours, std::nullopt);
                    Group g = takeGroup();
                    // For a series, style is the length of the run, all in one colour.
                    for (int k = 0; k < si.style; ++k) {
                        g.emplace_back(colour, colour, ExtraPropType::None, ExtraObstacleType::None,
                                       SpecialCollectType::None);
                        if (addStyleCall) addStyleCall(colour, 1, "连珠");
                    }
                    groups.push_back(std::move(g));
                }
            }
            // The scatter list points into the groups, so it is built once they stop moving.
            {
                // Relies on the order in which groups was filled: loose balls, then combos, then
                // series. Ball counts of 3 and 2 with 2 combos put the loose balls at 0 to 4, the
                // combos at 5 and 6 and the first series at 7. Reordering the loops above would
                // hang obstacles on the wrong balls.
                size_t gi = 0;
                for (const BallInfo& b : *S.ballInfos) {
                    for (int c = 0; c < b.count; ++c, ++gi)
                        if (IsColour(b.style)) scatter.push_back(&groups[gi].front());
                }
                size_t comboGroups = 0;
                // Combo groups are stepped over, so their balls receive no obstacle. A negative
                // count made no groups above and must not shift the index here.
                for (const ComboInfo& ci : *S.comboInfos)
                    comboGroups += static_cast<size_t>(std::max(0, ci.count));
                size_t seriesStart = gi + comboGroups;
                size_t k = seriesStart;
                for (const SeriesInfo& si : *S.seriesInfos)
                    for (int c = 0; c < si.count; ++c, ++k)
                        for (BallGenerator& gen : groups[k]) scatter.push_back(&gen);
            }
            for (const ExtraObstacleInfo& ob : *S.extraObstacleInfos) {
                // Butterflies are not attached to balls; the scene's butterfly skill launches
                // them.
                if (ob.type == static_cast<int>(ExtraObstacleType::Butterfly)) continue;
                for (int c = 0; c < ob.count && !scatter.empty(); ++c) {
                    int r = GameData::g_Random.Range(0, static_cast<int>(scatter.size()));
                    scatter[static_cast<size_t>(r)]->extraObstacleType =
                        static_cast<ExtraObstacleType>(ob.type);
                    // Removing the chosen ball limits it to one obstacle. When the obstacles
                    // outnumber the eligible balls, the rest are dropped.
                    scatter.erase(scatter.begin() + r);
                }
            }
            scatter.clear();
            for (const FixedBallInfos& fg : *S.centerFixedBallInfos) {
                for (int c = 0; c < fg.count; ++c) {
                    Group g = takeGroup();
                    // Reversed like the other fixed lists. The balls stay one group, so the
                    // shuffle moves them as a block and nothing gets in between.
                    for (auto it = fg.fixedBallInfos.rbegin(); it != fg.fixedBallInfos.rend(); ++it) {
                        BallGenerator gen(static_cast<BallStyle>(it->style),
                                          static_cast<BallStyle>(it->clearStyle), ExtraPropType::None,
                                          static_cast<ExtraObstacleType>(it->obstacle),
                                          SpecialCollectType::None);
                        gen.extraParams = ParamsOf(it->extraParams);
                        g.push_back(std::move(gen));
                        if (IsColour(it->clearStyle) && addStyleCall)
                            addStyleCall(static_cast<BallStyle>(it->clearStyle), 1, "固定球中间随机列表");
                    }
                    if (!g.empty()) groups.push_back(std::move(g));
                }
            }

            recycle(chain);
            if (auto first = RandomList(groups, std::nullopt, std::nullopt))
                chain.push_back(std::move(*first));
            int insertions = 0;
            while (!groups.empty()) {
                std::optional<BallStyle> tail;
                // Groups are added at the front, so the new group's last ball will touch this one.
                // If the front ball is red, groups ending in red weigh 0 and are taken only when
                // no other is left.
                if (!chain.empty() && !chain.front().empty()) tail = chain.front().front().style;
                auto g = RandomList(groups, std::nullopt, tail);
                if (!g) break;
                chain.insert(chain.begin(), std::move(*g));
                // Caps a chain at 1002 groups, the first one included; groups still waiting then
                // are recycled unused.
                if (++insertions >= 1001) {
                    Log::E("存在无法插入的球队列");
                    break;
                }
            }
            for (const Group& g : chain)
                for (const BallGenerator& gen : g) temp.push_back(gen.ToBallVo());
            recycle(chain);
            recycle(groups);

            // The word already ends in an underscore, so names here have two in a row, such as
            // GuideBall2__0_1 for wave 0.
            if (!S.fixedBallInfos_2->empty() && (S.fixedBallsIsLoop_2 || cursor.isOne))
                PushFixedList(*S.fixedBallInfos_2, "GuideBall2_", j, temp, addStyleCall, "固定球队尾列表");

            // Steps the cursor to the next wave, or to -1 after the last. With 3 waves it goes 0,
            // 1, 2, -1, and a pass from -1 reads the track's own sections and then moves on to
            // wave 0, so endless levels cycle through all of them.
            int next = j + 1;
            if (next < static_cast<int>(P.ballInfoList.size())) {
                cursor.index = next;
            } else {
                cursor.isOne = false;
                cursor.index = -1;
            }
            bool finished;
            // A Multiwave call makes a single pass. An endless one goes on until it has at least
            // 100 new balls, or stops after one pass for level type 2. Any other level runs until
            // the cursor has passed the last wave.
            if (T == TargetType::Multiwave)
                finished = true;
            else if (isInfiniteBall)
                finished = temp.size() > 99 || levelType == 2;
            else
                finished = cursor.index == -1;
            // Endless data whose passes add nothing would otherwise spin here forever.
            if (!finished && isInfiniteBall && (temp.size() == before || pass + 1 >= MaxPassesPerTrack)) {
                if (temp.size() == before) Log::E("轨道球列表没有新增球，停止生成");
                finished = true;
            }
            if (finished) break;
        }
        // The new balls go behind those still queued: the first pushed is handed out first.
        auto& queue = voStackList[i];
        // Balls are taken from the back, hence the reversed insert at the front: new balls a, b
        // and a queue x, y become b, a, x, y, handed out as y, x, a, b.
        queue.insert(queue.begin(), std::make_move_iterator(temp.rbegin()),
                     std::make_move_iterator(temp.rend()));
    }
}
