/*
 * Captures log output through a sink to check which calls obey the switch and how their arguments
 * are joined into text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "platform/engine/Debug.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to the fixture, so TearDown must remove it before the fixture
        // is destroyed.
        plat::Debug::SetSink([this](plat::LogLevel l, const std::string& m) { lines.push_back({l, m}); });
    }
    void TearDown() override {
        plat::Debug::SetSink(nullptr);
        Log::SetEnabled(false);
    }
    std::vector<std::pair<plat::LogLevel, std::string>> lines;
};

TEST_F(LogTest, SwitchGatesInfoAndError) {
    Log::SetEnabled(false);
    Log::I("a", 1);
    Log::E("b");
    EXPECT_TRUE(lines.empty());
    Log::SetEnabled(true);
    // Pieces are joined without separators, and a bool prints as True.
    Log::I("balls ", 3, " speed ", 0.5f, " on ", true);
    Log::E("bad ", -2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, plat::LogLevel::Info);
    EXPECT_EQ(lines[0].second, "balls 3 speed 0.5 on True");
    EXPECT_EQ(lines[1].first, plat::LogLevel::Error);
    EXPECT_EQ(lines[1].second, "bad -2");
}

// The switch is never turned on here, yet both lists are logged. A comma follows every element,
// the last included.
TEST_F(LogTest, ListIgnoresSwitch) {
    Log::L(std::vector<int>{});
    Log::L(std::vector<int>{1, 2});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].second, "list = ");
    EXPECT_EQ(lines[1].second, "list = 1,2,");
}

}  // namespace
