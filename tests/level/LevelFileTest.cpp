// Level files: defaults, derived lengths, and broken files reported with the file and the field.
#include <gtest/gtest.h>

#include "level/LevelInfo.h"

namespace {
// A track that loads without complaint, shared by the tests below as the sound part of a level.
// Its four points lie 5000 file units apart, and its two ball styles give it two colours.
const char* kTrack =
    R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":5000,"y":0},{"x":10000,"y":0},{"x":15000,"y":0}]}],
  "ballInfos":[{"style":0,"count":10},{"style":3,"count":10}]})";

// Wraps track objects in the smallest level the reader takes. The argument is pasted in as it
// stands, so several tracks must already be joined by commas.
std::string Level(const std::string& tracks) {
    return std::string(R"({"pathInfos":[)") + tracks + "]}";
}
}  // namespace

TEST(LevelFile, AbsentKeysTakeDefaultsAndDerivedValuesFollowTheRules) {
    std::string error;
    auto level = LevelInfoReader::ParseLevel(Level(kTrack), "t.json", error);
    // An assertion rather than an expectation, because the lines below read through the result and
    // it is empty after a refusal.
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->EnergyFull(), 200);
    EXPECT_EQ(level->MinerFull(), 150);
    EXPECT_EQ(level->ExtraPropFull(), 150);
    // This refers into the parsed level, which has to stay alive as long as it is used.
    const PathInfo& p = level->pathInfos[0];
    EXPECT_TRUE(p.ballInfoList.empty());
    EXPECT_TRUE(p.centerFixedBallInfos.empty());
    // Without a startCount the start length on a track 5000 long is 1500, and without an
    // accelerateCount the quick length is 820, the room of ten balls at 82 each.
    EXPECT_FLOAT_EQ(p.StartLength(5000), 1500);
    EXPECT_FLOAT_EQ(p.QuickLength(), 820);
    // A copy, so that setting the counts leaves the parsed level at its defaults. A count set in
    // the file replaces the default length with that many ball widths of 82: 5 balls give 410 and
    // 3 give 246.
    PathInfo q = p;
    q.startCount = 5;
    q.accelerateCount = 3;
    EXPECT_FLOAT_EQ(q.StartLength(5000), 410);
    EXPECT_FLOAT_EQ(q.QuickLength(), 246);
    // Positions in the file are fifty times finer than those in play: x 5000 becomes 100.
    EXPECT_FLOAT_EQ(p.nodeGroups[0].nodeInfos[1].FixPosition().x, 100);
}

TEST(LevelFile, BossFacingAndRewardTargetOnceWon) {
    BossInfo b;
    b.r = 90;
    // The angle is in degrees and turns counterclockwise from straight up, so 0 faces (0, 1) and
    // 90 faces (-1, 0). The comparison is a near one because the sine and cosine of a converted
    // angle are rarely exact.
    EXPECT_NEAR(b.FixRotation().x, -1, 1e-5);
    EXPECT_NEAR(b.FixRotation().y, 0, 1e-5);
    b.r = 0;
    EXPECT_NEAR(b.FixRotation().y, 1, 1e-5);

    LevelInfo level;
    // The fields are type, subType and value. Type 4 is the reward target, and the second entry is
    // there to show that it drops out once the level has been won.
    level.levelTargetInfos = {{4, 7, 30}, {3, 2, 5}};
    EXPECT_EQ(level.TargetInfos(0).size(), 2u);
    // The order of the two calls matters: this one rewrites the level's own list, turning the type
    // 4 target into type 0 with its value of 30 kept, so the full list of two has to be checked
    // before it.
    const auto& won = level.TargetInfos(10);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].type, 0);
    EXPECT_EQ(won[0].value, 30);
    EXPECT_EQ(level.levelTargetInfos[0].type, 0);  // the cached level changes too
}

TEST(LevelFile, BrokenFilesNameTheFileAndTheField) {
    // The expected text is a part of the message, and the cases go from text that is not JSON,
    // through values of the wrong type, to well-formed levels that break a rule of the design.
    // Indexes in a field's path count from zero. Two equal points have their own case because
    // there are enough of them, yet the piece they make has no length.
    struct Case {
        std::string text;
        std::string expect;
    } cases[] = {
        {"{not json", "broken.json: not valid JSON"},
        {"[1,2]", "broken.json: expected a level object"},
        {R"({"ballSpeed":"fast","pathInfos":[]})", "level.ballSpeed: expected a number"},
        {R"({"pathInfos":[]})", "level.pathInfos: the level has no tracks"},
        {R"({"pathInfos":{}})", "level.pathInfos: expected a list"},
        {Level(R"({"nodeGroups":[{"nodeInfos":[{"x":1,"y":2}]}]})"),
         "level.pathInfos[0].nodeGroups[0].nodeInfos: a track piece needs at least two points"},
        {Level(R"({"nodeGroups":[{"nodeInfos":[{"x":1,"y":2},{"x":1,"y":2}]}]})"),
         "all points of the track piece are the same point"},
        {Level(std::string(kTrack) + "," + kTrack + "," + kTrack + "," + kTrack),
         "level.pathInfos: 4 tracks"},
        {Level(
             R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":9,"y":9}]}],"ballInfos":[{"style":0,"count":99999999}]})"),
         "level.pathInfos[0].ballInfos[0].count: count 99999999"},
        {Level(
             R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":9,"y":9}]}],"ballInfos":[{"style":0,"count":1}],"comboInfos":[{"style":3,"count":1}]})"),
         "needs at least two colours"},
        {Level(R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":"a"},{"x":9,"y":9}]}]})"),
         "level.pathInfos[0].nodeGroups[0].nodeInfos[0].y: expected a number"},
        {Level(R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":9,"y":9}]}],"startCount":-4})"),
         "level.pathInfos[0].startCount"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so that a message left from the one before cannot satisfy
        // the checks.
        std::string error;
        auto level = LevelInfoReader::ParseLevel(c.text, "broken.json", error);
        EXPECT_FALSE(level) << c.text;
        // The file name is checked apart from the field, since most of the expected texts leave it
        // out.
        EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << "got: " << error << "\nwant: " << c.expect;
    }
}

// A ball kind reads its parameters together: a list cut short is refused by field, an empty one
// gives the kind's defaults, a full one is kept.
TEST(LevelFile, ParameterListsShorterThanTheirKindNeedsAreRefused) {
    // Puts the given balls on a sound track of two points, so that a refusal can only come from
    // the fixed balls. The track has no ballInfos, which the accepted cases show to be allowed.
    auto track = [](const std::string& fixed) {
        return Level(R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":900,"y":0}]}],"fixedBallInfos":[)" +
                     fixed + "]}");
    };
    // The counts are minimums: style 111 needs 2 entries and is accepted with 3. Styles 174 and 3
    // are accepted with a single entry. In the first case the sound ball of style 0 comes first,
    // so the message has to name index 1 and not just the first ball in the list.
    struct Case {
        std::string fixed;
        std::string expect;  // empty: accepted
    } cases[] = {
        {R"({"style":0},{"style":112,"extraParams":[1]})",
         "level.pathInfos[0].fixedBallInfos[1].extraParams: 1 entries, style 112 needs 4"},
        {R"({"style":111,"extraParams":[2]})", "fixedBallInfos[0].extraParams: 1 entries, style 111 needs 2"},
        {R"({"style":150,"extraParams":[1]})", "style 150 needs 2"},
        {R"({"style":112,"extraParams":[]},{"style":111})", ""},
        {R"({"style":112,"extraParams":[0,1,0,1]},{"style":111,"extraParams":[1,2,3]})", ""},
        {R"({"style":174,"extraParams":[1]},{"style":3,"extraParams":[7]})", ""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto level = LevelInfoReader::ParseLevel(track(c.fixed), "params.json", error);
        // Accepted cases have to branch off here, because searching for an empty text succeeds in
        // any message and the check below would prove nothing.
        if (c.expect.empty()) {
            EXPECT_TRUE(level) << c.fixed << ": " << error;
            continue;
        }
        EXPECT_FALSE(level) << c.fixed;
        EXPECT_NE(error.find("params.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << "got: " << error << "\nwant: " << c.expect;
    }
}

namespace {
// Joins n copies with commas between them and none at either end, as a JSON list needs; n of 0
// gives an empty string.
std::string Repeat(const std::string& item, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + item;
    return s;
}
}  // namespace

// Hostile files: absurd positions, endless tracks and huge lists are refused at once, by field.
TEST(LevelFile, OutsideInputIsBoundedByWhatTheDesignCanUse) {
    // Two good points without the list's brackets, so that a case can close the list after them or
    // add a third point.
    const std::string two = R"({"x":0,"y":0},{"x":900,"y":0})";
    // Many cases sit just past a limit: -100001 for a position, 5001 fixed balls, 65 parameters.
    // The long track has 120 points, so 119 strokes of 180000 file units, and divided by 50 that
    // makes the 428400 in the message. The x of 18446744073709551615 would wrap to -1 as a signed
    // number and pass the range check, which is why it must be refused while it is read. The NUL
    // is appended as a string of one character because a plain literal would end at it.
    struct Case {
        std::string text;
        std::string expect;
    } cases[] = {
        {Level(
             R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":2147483647,"y":0}]}],"ballInfos":[{"style":0,"count":3}]})"),
         "level.pathInfos[0].nodeGroups[0].nodeInfos[1].x: 2147483647 outside -100000..100000"},
        {std::string(R"({"towerInfos":[)") + Repeat(R"({"x":1,"y":1})", 100000) + R"(],"pathInfos":[)" +
             kTrack + "]}",
         "level.towerInfos: 100000 entries, at most 32"},
        {std::string(R"({"towerInfos":[{"x":0,"y":-100001}],"pathInfos":[)") + kTrack + "]}",
         "level.towerInfos[0].y: -100001 outside"},
        {std::string(R"({"bossInfos":[{"x":1e8,"y":0}],"pathInfos":[)") + kTrack + "]}",
         "level.bossInfos[0].x"},
        // 60 back-and-forth strokes across the whole frame: each point is in range, the track is not.
        {Level(R"({"nodeGroups":[{"nodeInfos":[)" + Repeat(R"({"x":-90000,"y":0},{"x":90000,"y":0})", 60) +
               R"(]}],"ballInfos":[{"style":0,"count":3}]})"),
         "level.pathInfos[0].nodeGroups: the track is 428400 units long, at most 50000"},
        {Level(R"({"nodeGroups":[{"nodeInfos":[)" + two +
               R"(]}],"ballInfos":[{"style":0,"count":3}],"fixedBallInfos":[)" +
               Repeat(R"({"style":0})", 5001) + "]}"),
         "level.pathInfos[0].fixedBallInfos: 5001 entries, at most 5000"},
        {Level(R"({"nodeGroups":[{"nodeInfos":[)" + two + R"(,{"x":5,"y":5,"extraParams":[)" +
               Repeat("1", 65) + "]}]}]}"),
         "level.pathInfos[0].nodeGroups[0].nodeInfos[2].extraParams: 65 entries, at most 64"},
        {std::string(R"({"pathInfos":[)") + kTrack + R"(],"p":")" +
             std::string(LevelInfoReader::MaxFileBytes, 'a') + "\"}",
         "bytes, at most 4194304"},
        // Counts outside the ball plans and the track's drawing layers, which play adds up.
        {std::string(R"({"extraPropInfos":[{"type":0,"count":2147483647}],"pathInfos":[)") + kTrack + "]}",
         "level.extraPropInfos[0].count: 2147483647 outside 0..2000"},
        {std::string(
             R"({"adornmentInfos":[{"style":1013,"paramList":[{"style":0,"count":-1}]}],"pathInfos":[)") +
             kTrack + "]}",
         "level.adornmentInfos[0].paramList[0].count: -1 outside 0..2000"},
        {Level(
             R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":900,"y":0,"layer":2147483647}]}],"ballInfos":[{"style":0,"count":3}]})"),
         "level.pathInfos[0].nodeGroups[0].nodeInfos[1].layer: 2147483647 outside 0..1000"},
        // Numbers of 2^63 and more are refused, not wrapped to negative ones.
        {Level(
             R"({"nodeGroups":[{"nodeInfos":[{"x":18446744073709551615,"y":0},{"x":900,"y":0}]}],"ballInfos":[{"style":0,"count":3}]})"),
         "level.pathInfos[0].nodeGroups[0].nodeInfos[0].x: number out of range"},
        {std::string(R"({"stepCount":9223372036854775808,"pathInfos":[)") + kTrack + "]}",
         "level.stepCount: number out of range"},
        // A NUL byte would end the text early, the rest of the file unread.
        {Level(kTrack) + std::string(1, '\0') + R"(,"stepCount":-5})", "a NUL byte at offset"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto level = LevelInfoReader::ParseLevel(c.text, "hostile.json", error);
        // Only the start of the text is printed on a failure, since one case is over four million
        // characters long.
        EXPECT_FALSE(level) << c.text.substr(0, 200);
        EXPECT_NE(error.find("hostile.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << "got: " << error << "\nwant: " << c.expect;
    }
    // The shipped levels stay well inside every limit.
    std::string error;
    // The control for the cases above: a reader that refused everything would pass them all and
    // fail here.
    EXPECT_TRUE(LevelInfoReader::ParseLevel(Level(kTrack), "fine.json", error)) << error;
}

// A target's value and the goal of a collecting scene object have the range their kind can use:
// outside it a level would size what it shows from the value, or could never be won.
TEST(LevelFile, TargetValuesAndCollectorGoalsKeepToTheirKindsRange) {
    // Adds fields at the top of a sound level. They must not be empty, because the comma after
    // them would then open the object and the text would no longer be JSON.
    auto with = [](const std::string& fields) {
        return std::string("{") + fields + R"(,"pathInfos":[)" + kTrack + "]}";
    };
    // Builds a level with one target. The subType stays at 2, so the cases vary only the type,
    // which picks the range, and the value.
    auto target = [&](int type, long long value) {
        return with(R"("levelTargetInfos":[{"type":)" + std::to_string(type) + R"(,"subType":2,"value":)" +
                    std::to_string(value) + "}]");
    };
    // Builds a level with one scene object. The style decides which of the parameters is its goal:
    // param1 for 1029, param2 for 1021 and param3 for 1013. As above, params must not be empty,
    // here because a comma stands before them.
    auto adornment = [&](int style, const std::string& params) {
        return with(R"("adornmentInfos":[{"style":)" + std::to_string(style) + R"(,"x":0,"y":0,)" + params +
                    "}]");
    };
    // Where a kind has a lowest or highest value, cases lie on or just beyond it: for type 1, 0 is
    // refused and 3600 loads, and for type 3, -1 and 2001 are both refused. In the list of two
    // targets the first has type 0 and value 0 and passes, so the message names index 1. A track's
    // enterTargetInfo follows the same range of 0 to 2000. The bread oven's goal is worked out
    // from param3 and is not param3 itself: 50 comes out as a goal of 0 balls and is refused,
    // while 500 loads.
    struct Case {
        std::string text;
        std::string expect;  // empty: the file loads
    } cases[] = {
        // The survival clock's seconds and the multi-wave row's waves.
        {target(1, 2147483647),
         "level.levelTargetInfos[0].value: 2147483647 outside 1..3600 (seconds to survive"},
        {target(1, 0), "level.levelTargetInfos[0].value: 0 outside 1..3600"},
        {target(1, 3600), ""},
        {target(6, 2147483647), "level.levelTargetInfos[0].value: 2147483647 outside 1..101 (waves"},
        {target(6, 3), ""},
        // Coins a reward level pays a ball, and the counts of the other kinds.
        {target(4, 101), "level.levelTargetInfos[0].value: 101 outside 0..100 (coins a ball"},
        {target(3, -1), "level.levelTargetInfos[0].value: -1 outside 0..2000 (a count"},
        {target(3, 2001), "level.levelTargetInfos[0].value: 2001 outside 0..2000"},
        {target(5, 8), ""},
        {with(R"("levelTargetInfos":[{"type":0,"value":0},{"type":3,"subType":3,"value":99999}])"),
         "level.levelTargetInfos[1].value: 99999"},
        {Level(
             R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":900,"y":0}]}],"ballInfos":[{"style":0,"count":3}],
          "enterTargetInfo":{"enterTargetInfos":[{"type":3,"subType":3,"value":-5}]}})"),
         "level.pathInfos[0].enterTargetInfo.enterTargetInfos[0].value: -5 outside 0..2000"},
        // A drift ship that needs no bottle never opens its box; a cauldron or an oven without a
        // goal never gives anything back.
        {adornment(1029, R"("param1":0,"param2":0,"param3":4)"),
         "level.adornmentInfos[0].param1: a drift ship needs 1 to 2000 bottles, found 0"},
        {adornment(1029, R"("param1":-3,"param2":0,"param3":4)"), "level.adornmentInfos[0].param1"},
        {adornment(1029, R"("param1":3,"param2":0,"param3":1e9)"),
         "level.adornmentInfos[0].param3: a drift ship sails 0 to 60 s"},
        {adornment(1029, R"("param1":3,"param2":0,"param3":4)"), ""},
        {adornment(1021, R"("param1":3,"param2":0)"),
         "level.adornmentInfos[0].param2: a cauldron's goal of 0 balls is outside 1..2000"},
        {adornment(1021, R"("param1":3,"param2":5)"), ""},
        {adornment(1013, R"("param1":135,"param2":2,"param3":50)"),
         "level.adornmentInfos[0].param3: a bread oven's goal of 0 balls"},
        {adornment(1013, R"("param1":135,"param2":2,"param3":1e9)"),
         "level.adornmentInfos[0].param3: a bread oven's goal of"},
        {adornment(1013, R"("param1":135,"param2":2,"param3":500)"), ""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto level = LevelInfoReader::ParseLevel(c.text, "range.json", error);
        // An empty expectation means the level must load, and the parser's message is printed if
        // it does not.
        if (c.expect.empty()) {
            EXPECT_TRUE(level) << c.text << "\n" << error;
            continue;
        }
        EXPECT_FALSE(level) << c.text;
        // Stricter than the tests above: the expected text must follow the file name directly, so
        // each one has to start with the whole path of the field, from level onward.
        EXPECT_NE(error.find("range.json: " + c.expect), std::string::npos)
            << "got: " << error << "\nwant: " << c.expect;
    }
}
