// The row layout tables set in templates, and the win panel's table as shipped.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "hud/GameSetPos.h"
#include "hud/GameSetPosScale.h"
#include "platform/store/DataPath.h"

namespace {
// Builds layout tables from JSON through Deserialize and compares what the getters return with
// expected values. One test parses small inline tables, including a malformed row and counts and
// indices out of range. The other reads the win panel's prefab from the data folder and checks its
// rows by arithmetic, so an edit to that prefab can fail it. Same compares coordinates exactly,
// with no tolerance.
bool Same(plat::Vector3 a, plat::Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

TEST(RowLayout, PositionsScalesAndTextPositionsByRowLengthWithZeroOrOneOutsideTheTable) {
    GameSetPos pos;
    pos.Deserialize(nlohmann::json::parse(R"({"ItemTransPosInfo": [
        {"transPos": [[0, 100, 0]]},
        {"transPos": [[-110, 100], [110, 100, 2]]},
        {"transPos": "broken"}]})"));
    // The row whose transPos is a string still takes its place, so the size is 3; the {3, 0} case
    // below then reads zeros from it.
    ASSERT_EQ(pos.ItemTransPosInfo.size(), 3u);
    // {count, index, expected}
    struct Case {
        int count, index;
        plat::Vector3 at;
    };
    // A row of n items is entry n - 1: {2, 1} reads the second entry's second position, (110, 100,
    // 2), and {2, 0} gets z 0 because its position has only two numbers.
    const Case cases[] = {{1, 0, {0, 100, 0}},
                          {2, 0, {-110, 100, 0}},
                          {2, 1, {110, 100, 2}},
                          {0, 0, {}},
                          {4, 0, {}},
                          {2, 2, {}},
                          {2, -1, {}},
                          {3, 0, {}},
                          {-1, 0, {}}};
    for (const Case& c : cases)
        EXPECT_TRUE(Same(pos.GetPos(c.count, c.index), c.at)) << c.count << "," << c.index;

    GameSetPosScale scaled;
    scaled.Deserialize(nlohmann::json::parse(R"({"ItemTransPosInfo": [
        {"transPos": [[5, 6, 0]], "scale": 0.8, "textPos": [0, -90, 0]},
        {"transPos": [[1, 1, 0], [2, 2, 0]]}]})"));
    EXPECT_FLOAT_EQ(scaled.GetScale(1), 0.8f);
    EXPECT_FLOAT_EQ(scaled.GetScale(2), 1);  // a row without a scale keeps the items' size
    EXPECT_FLOAT_EQ(scaled.GetScale(0), 1);
    EXPECT_FLOAT_EQ(scaled.GetScale(3), 1);
    EXPECT_TRUE(Same(scaled.GetTextPos(1), {0, -90, 0}));
    EXPECT_TRUE(Same(scaled.GetTextPos(0), {}));
    EXPECT_TRUE(Same(scaled.GetTextPos(3), {}));
    EXPECT_TRUE(Same(scaled.GetPos(2, 1), {2, 2, 0}));
    EXPECT_TRUE(Same(scaled.GetPos(3, 0), {}));
}

TEST(RowLayout, TheWinPanelsRowCentresEveryLengthItCanShow) {
    std::ifstream in(plat::DataPath::Locate() / "Assets/Arts/Prefabs/UI/GameSuccessPanel.prefab.json");
    ASSERT_TRUE(in.good());
    const auto root = nlohmann::json::parse(in);
    GameSetPos pos;
    for (const auto& c : root["components"]) {
        // With no matching component the table would stay empty and every position zero; length 1
        // would still pass, but from length 2 the gap of 0 fails the minimum of 200.
        if (c.value("type", "") == "GameSetPos") pos.Deserialize(c);
    }
    // The coins and up to three more items (keys, cup, star): each row is centred and its
    // items stand clear of each other.
    for (int n = 1; n <= 4; ++n) {
        // A row is centred on x = 0 when its x values sum to zero, as -200, 0 and 200 do.
        float sum = 0;
        for (int i = 0; i < n; ++i) {
            sum += pos.GetPos(n, i).x;
            if (i > 0) {
                EXPECT_GE(pos.GetPos(n, i).x - pos.GetPos(n, i - 1).x, 200) << n;
            }
        }
        EXPECT_NEAR(sum, 0, 0.01) << n;
    }
}
}  // namespace
