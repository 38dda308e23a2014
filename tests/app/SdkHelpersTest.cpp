// The SDK's parse helpers, node reads with a parameter text and week-based time stamps.
#include "DataMgrTest.h"
#include "app/QVCOPSNode.h"
#include "app/QVOPSMgr.h"
#include "app/QVOPSNode.h"
#include "app/QVUNetworkTime.h"
#include "app/QVUtil.h"
#include "app/QuvaneSDK.h"

namespace {

// Checks number and price parsing, the choice of a node's item by group, and time stamps for a
// given weekday and hour. Parsing and time stamps are plain functions of their arguments and run
// without the fixture; the item tests need it for the remote table, which gives one node two items
// in groups A and B.
class SdkHelpersTest : public DataFixture {
protected:
    void WriteTables() override {
        DataFixture::WriteTables();
        WriteData("RemoteItems.json", R"({"nodes": {"ps_life": [
            {"ID": "life_a", "GROUP": "A", "ACTION": "inApp", "PRICE": "1.99"},
            {"ID": "life_b", "GROUP": "B", "ACTION": "inApp", "PRICE": "4.99"}]}})");
    }
};

TEST(QVUtilTest, NumbersParseWholeOrReadAsZero) {
    struct Case {
        const char* text;
        int i;
        float f;
    };
    // The whole text must be a number, apart from spaces around it, so "12abc" reads as 0 and not
    // 12. A value too large for an int also reads as 0 instead of wrapping, and nan and inf are
    // refused because they would spread through later sums.
    const Case cases[] = {
        {"42", 42, 42.0f},   {" 7 ", 7, 7.0f},   {"-3", -3, -3.0f}, {"2.5", 0, 2.5f},
        {"", 0, 0.0f},       {"12abc", 0, 0.0f}, {"abc", 0, 0.0f},  {"99999999999", 0, 99999999999.0f},
        {"1e3", 0, 1000.0f}, {"nan", 0, 0.0f},   {"inf", 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QVUtil::Instance().ParseInt(c.text), c.i) << c.text;
        EXPECT_FLOAT_EQ(QVUtil::Instance().ParseFloat(c.text), c.f) << c.text;
    }
    // The currency mark is whatever stands before the number.
    EXPECT_EQ(QVUtil::GetPriceSplit("US$9.99"), (std::vector<std::string>{"US$", "9.99"}));
    EXPECT_FLOAT_EQ(QVUtil::GetPriceByFloat(3.14159f), 3.14f);
}

TEST_F(SdkHelpersTest, TheParameterTextPicksTheItemOfANode) {
    QuvaneSDK::Init("");
    EXPECT_EQ(QVOPSNode().GetOPSItem("ps_life")->ID, "life_a");
    EXPECT_EQ(QVOPSNode("B").GetOPSItem(QVCOPSNode::ps_life)->ID, "life_b");
    EXPECT_EQ(QVOPSNode(std::nullopt).GetOPSItem("ps_life")->ID, "life_a");
    // An unknown group finds nothing, while having no group at all falls back to the first item.
    EXPECT_FALSE(QVOPSNode("C").GetOPSItem("ps_life"));
    EXPECT_FALSE(QVOPSNode().GetOPSItem("ps_nothing"));
    // The list ignores the group and returns both items.
    EXPECT_EQ(QVOPSNode("B").GetOPSItemList("ps_life").size(), 2u);
    EXPECT_EQ(QVOPSMgr::Instance().GetOPSItem("ps_life", "B")->ID, "life_b");
    EXPECT_EQ(QVOPSMgr::Instance().GetOPSItem(QVCOPSNode::ps_life)->ID, "life_a");
}

TEST(QVUNetworkTimeTest, StampsFallOnTheWeekDayAndHourOfTheZone) {
    // 2026-12-30 is a Wednesday; 12:00 UTC.
    const int64_t wed = 1798632000;
    const int64_t monday0 = wed - 2 * 86400 - 12 * 3600;  // 2026-12-28 00:00 UTC
    // Here week is the day of the week, from 1 for Monday to 7, hour runs from 0 to 24, and offset
    // is the zone's seconds east of UTC.
    struct Case {
        int64_t now, offset;
        int week, hour;
        int64_t want;
    };
    // The week is chosen on the zone's clock and the result is turned back to UTC. With now =
    // monday0 - 3600 and offset 7200, local time is Monday 01:00, so the week starts at local
    // midnight, which is monday0 - 7200. An unknown time, a day outside 1 to 7 or an hour above 24
    // gives 0.
    const Case cases[] = {
        {wed, 0, 1, 0, monday0},
        {wed, 0, 3, 24, monday0 + 3 * 86400},                       // the end of Wednesday
        {wed, 0, 7, 24, monday0 + 7 * 86400},                       // the end of the week
        {monday0, 0, 1, 0, monday0},                                // Monday midnight is in its own week
        {monday0 - 1, 0, 1, 0, monday0 - 7 * 86400},                // a second earlier is last week
        {monday0 - 3600, 7200, 1, 0, monday0 - 7200},               // already Monday 01:00 two hours east
        {monday0 + 3600, -7200, 1, 0, monday0 - 7 * 86400 + 7200},  // still Sunday to the west
        {0, 0, 3, 24, 0},                                           // time not known
        {wed, 0, 0, 10, 0},
        {wed, 0, 8, 10, 0},
        {wed, 0, 3, 25, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QVUNetworkTime::TimeStampByWeekAndHour(c.now, c.offset, c.week, c.hour), c.want)
            << c.now << " " << c.offset << " " << c.week << " " << c.hour;
}

}  // namespace
