// A level played again in the same process, after the release the retry button does, must play
// exactly as it did the first time: nothing of the first run (pooled objects, level-scoped
// managers, counters, timers) may carry into the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "LevelRunFixture.h"
#include "app/DataManager.h"
#include "devtools/AutoPlayer.h"

namespace {
struct Target {
    int number = 0;    // a main level when non-zero
    const char* file;  // else an authored level's name
};

std::string Describe(const Target& t) {
    return t.number ? "level " + std::to_string(t.number) : std::string(t.file);
}

void PrintTo(const Target& t, std::ostream* os) {
    *os << Describe(t);
}

std::string Show(const LevelRunResult& r) {
    std::ostringstream s;
    s << r.result << ", frames " << r.frames << ", score " << r.score << ", shots " << r.shots << ", cleared "
      << r.cleared;
    return s.str();
}

// The two records from where they part, briefly.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    at = a.rfind('|', at) == std::string::npos ? 0 : a.rfind('|', at);
    return "\n  " + a.substr(at, 60) + "\n  " + b.substr(std::min(at, b.size()), 60);
}

// The record with its frame stamps counted from the frame it began at: a retry that keeps the
// session's frame counter stamps the same shots with later frames.
std::string FromItsStart(const std::string& record) {
    // "S$<start>$..." then "|<frame>$..." per action.
    std::vector<std::string> parts;
    std::istringstream in(record);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    if (parts.empty() || parts[0].rfind("S$", 0) != 0) return record;
    const long start = std::atol(parts[0].c_str() + 2);
    std::string out = "S$0" + parts[0].substr(parts[0].find('$', 2));
    for (size_t i = 1; i < parts.size(); ++i) {
        const size_t stamp = parts[i].find('$');
        out += '|';
        out += stamp == std::string::npos
                   ? parts[i]
                   : std::to_string(std::atol(parts[i].c_str()) - start) + parts[i].substr(stamp);
    }
    return out;
}

bool Same(const LevelRunResult& a, const LevelRunResult& b) {
    return a.result == b.result && a.frames == b.frames && a.score == b.score && a.shots == b.shots &&
           a.cleared == b.cleared;
}
}  // namespace

class RepeatPlay : public LevelRun {
protected:
    // What the retry button does before it loads the level again: the level released. The
    // level bench also puts the clock back at its start (frame 0); the button keeps it running.
    void Retry() const {
        if (GameData::HasMyGameData()) GameController::GameAfresh();
        if (m_ResetClock) GameController::Reset();
    }
    bool m_ResetClock = true;

    static bool Load(const Target& t) {
        std::string error;
        const bool ok = t.number
                            ? LevelRunner::LoadByNumber(t.number, error)
                            : LevelRunner::LoadFile(
                                  std::string(GAME_DATA_DIR) + "/levels/Authored/" + t.file + ".json", error);
        EXPECT_TRUE(ok) << Describe(t) << ": " << error;
        return ok;
    }

    // Every recorded run starts from the saved progress the first one started from. A won level
    // is no longer new, so a new level's own draws (its seasonal snowflakes) differ on purpose
    // the next time: the save decides them, they are nothing the first run left behind.
    void KeepProgress() {
        std::vector<int> passed;
        for (int theme = 0; theme < kThemes; ++theme)
            passed.push_back(LevelManager::GetLevelThemeData(theme).passLevel);
        passed.push_back(DataManager::GetIntData(DataInt::ChristmasProgress, 0));
        if (m_Progress.empty()) {
            m_Progress = passed;
            return;
        }
        for (int theme = 0; theme < kThemes; ++theme)
            LevelManager::GetLevelThemeData(theme).passLevel = m_Progress[static_cast<size_t>(theme)];
        DataManager::SaveIntData(DataInt::ChristmasProgress, m_Progress.back());
    }
    static constexpr int kThemes = 3;
    std::vector<int> m_Progress;

    // The bot plays the level with the game's seed while its shots are recorded.
    LevelRunResult Record(const Target& t, std::string& record) {
        Retry();
        KeepProgress();
        LevelRunner::Seed(1000);
        ActionManager& am = ActionManager::Instance();
        am.BeginRecord(1000);
        if (!Load(t)) return {};
        devtools::AutoPlayer::Install();
        LevelRunResult r = LevelRunner::Run(30000);
        devtools::AutoPlayer::Uninstall();
        record = am.RecordText();
        return r;
    }

    LevelRunResult Replay(const Target& t, const std::string& record) {
        Retry();
        ActionManager& am = ActionManager::Instance();
        EXPECT_TRUE(am.ReadRecordText(record) && am.RestoreStart()) << Describe(t);
        GameController::g_GameMode = GameMode::Replay;
        LevelRunResult r;
        if (Load(t)) r = LevelRunner::Run(30000);
        GameController::g_GameMode = GameMode::Single;
        return r;
    }

    // Records the level with the bot, then in the same process replays the record and records
    // it once more: all three runs must end alike, and the bot must shoot the same shots.
    // `out` receives the first run's outcome.
    void ExpectRepeats(const Target& t, LevelRunResult* out = nullptr) {
        std::string first, second;
        const LevelRunResult recorded = Record(t, first);
        if (out) *out = recorded;
        ASSERT_NE(recorded.result, "none") << Describe(t) << " did not end: " << Show(recorded);
        const LevelRunResult replayed = Replay(t, first);
        EXPECT_TRUE(Same(recorded, replayed))
            << Describe(t) << "\n  recorded " << Show(recorded) << "\n  replayed " << Show(replayed);
        const LevelRunResult again = Record(t, second);
        EXPECT_TRUE(Same(recorded, again))
            << Describe(t) << "\n  first    " << Show(recorded) << "\n  again    " << Show(again);
        first = FromItsStart(first);
        second = FromItsStart(second);
        EXPECT_TRUE(first == second) << Describe(t) << ": the bot's shots differ on the second run from "
                                     << FirstDifference(first, second);
    }
};

// Each case is the first level of its process (ctest runs each apart): the first run is what a
// fresh start plays. Cauldron_1 and level 2 loaded faster the second time (the map style was set
// up already), level 35 found the darts' seat moved by the first run, and level 1 aimed through a
// camera whose opening zoom had started one step later in the process's first level. Without the
// clock put back, a retry also loaded with the clock stopped (the level before had ended) and
// from another part of a logic frame.
class RepeatPlayCase : public RepeatPlay, public ::testing::WithParamInterface<std::tuple<Target, bool>> {};

TEST_P(RepeatPlayCase, RetryPlaysAsTheFirstRun) {
    m_ResetClock = std::get<1>(GetParam());
    ExpectRepeats(std::get<0>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Levels, RepeatPlayCase,
                         ::testing::Combine(::testing::Values(Target{0, "Cauldron_1"}, Target{1, nullptr},
                                                              Target{2, nullptr}, Target{35, nullptr}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             const Target& t = std::get<0>(info.param);
                             return (t.number ? "Level" + std::to_string(t.number) : std::string(t.file)) +
                                    (std::get<1>(info.param) ? "_ClockReset" : "_RetryButton");
                         });

// A whole run of different levels in one process, each played twice, as a session of retries
// and next levels does. REPEAT_LEVELS ("1 2 Cauldron_1 ...") names them; skipped without it.
// Each first run's outcome is printed, to compare with the same level run alone in a process.
TEST_F(RepeatPlay, LevelsNamedInTheEnvironment) {
    const char* env = std::getenv("REPEAT_LEVELS");
    if (!env) GTEST_SKIP() << "REPEAT_LEVELS names no levels";
    std::istringstream in(env);
    std::vector<std::string> names;
    for (std::string word; in >> word;) names.push_back(word);
    for (const std::string& w : names) {
        LevelRunResult first;
        for (bool reset : {true, false}) {
            m_ResetClock = reset;
            ExpectRepeats(Target{std::atoi(w.c_str()), w.c_str()}, &first);
        }
        std::printf("first run of %s: %s\n", w.c_str(), Show(first).c_str());
    }
}

// A level played after another level in the same process, as the app run's next level is, must
// play as it does when it is the process's first level: the first level's kinds, bosses, claw,
// props and managers may not change the second. The pair's second level is played first (alone),
// then the first level, then the second again.
class NextLevelCase : public RepeatPlay, public ::testing::WithParamInterface<std::tuple<Target, Target>> {};

TEST_P(NextLevelCase, PlaysAsWhenItIsTheFirstLevel) {
    const Target before = std::get<0>(GetParam());
    const Target level = std::get<1>(GetParam());
    std::string alone, other, after;
    const LevelRunResult first = Record(level, alone);
    ASSERT_NE(first.result, "none") << Describe(level) << " did not end: " << Show(first);
    const LevelRunResult between = Record(before, other);
    ASSERT_NE(between.result, "none") << Describe(before) << " did not end: " << Show(between);
    const LevelRunResult second = Record(level, after);
    EXPECT_TRUE(Same(first, second)) << Describe(level) << " after " << Describe(before) << "\n  alone  "
                                     << Show(first) << "\n  after  " << Show(second);
    alone = FromItsStart(alone);
    after = FromItsStart(after);
    EXPECT_TRUE(alone == after) << Describe(level) << " after " << Describe(before)
                                << ": the bot's shots differ from " << FirstDifference(alone, after);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, NextLevelCase,
    ::testing::Values(std::make_tuple(Target{0, "RollingStones_1"}, Target{3, nullptr}),
                      std::make_tuple(Target{0, "MoleBoss_1"}, Target{0, "Machines_1"}),
                      std::make_tuple(Target{0, "Boss_JokerMonster"}, Target{2, nullptr}),
                      std::make_tuple(Target{0, "StagedObstacles_1"}, Target{0, "HatsAndBoxes_1"}),
                      std::make_tuple(Target{35, nullptr}, Target{0, "Food_1"}),
                      std::make_tuple(Target{60, nullptr}, Target{1, nullptr}),
                      std::make_tuple(Target{60, nullptr}, Target{60, nullptr})),
    [](const auto& info) {
        auto name = [](const Target& t) {
            return t.number ? "Level" + std::to_string(t.number) : std::string(t.file);
        };
        return name(std::get<1>(info.param)) + "_After_" + name(std::get<0>(info.param));
    });
