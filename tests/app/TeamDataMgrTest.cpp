// Team data: answered help requests, claimed passes, and gift messages from team-mates.
#include "DataMgrTest.h"

namespace {

// Checks what team data remembers, what survives a save and reload, and how a gift sender's
// details are read from JSON text. Team fetches the shared manager on each call, so the tests hold
// no reference to it across ReloadData.
class TeamDataMgrTest : public DataFixture {
protected:
    TeamDataMgr& Team() { return *DataMgrBase<TeamDataMgr>::Instance(); }
};

TEST_F(TeamDataMgrTest, AnsweredHelpKeepsTheLast500) {
    // These are 501 keys, m0g1 to m500g1, one more than the list holds, so the oldest falls off
    // the front.
    for (int i = 0; i <= 500; ++i) {
        std::string k = "m";
        k += std::to_string(i);
        k += "g1";
        Team().SaveClickHelp(k);
    }
    EXPECT_EQ(Team().clickHelpIds.size(), 500u);
    EXPECT_EQ(Team().clickHelpIds.front(), "m1g1");
    EXPECT_TRUE(Team().IsClickHelp("m0g1")) << "the map keeps it until the next load";
    Team().Save();
    DataMgrBase<TeamDataMgr>::ReloadData();
    EXPECT_FALSE(Team().IsClickHelp("m0g1"));
    EXPECT_TRUE(Team().IsClickHelp("m500g1"));
}

TEST_F(TeamDataMgrTest, ClaimingAPassTwiceListsItTwice) {
    Team().ReceivePassportReward("p");
    Team().ReceivePassportReward("p");
    EXPECT_EQ(Team().receivePassportRewards.size(), 2u);
    EXPECT_TRUE(Team().IsReceivePassportReward("p"));
    EXPECT_NE(plat::KeyValueStore::GetString("h6"), "") << "claims are saved at once";
}

TEST_F(TeamDataMgrTest, GiftSenderDetailsAreReadOrLeftOut) {
    struct Case {
        const char* name;
        const char* extent;
        const char* nameStr;
        const char* icon;
        int frame;
        bool logged;
    };
    // A bad record yields defaults for the whole sender, even where the name is readable. The
    // expected name is split before its last a because the hex escape would otherwise take that
    // letter as a further digit.
    const Case cases[] = {
        {"none", "", "", "", 0, false},
        {"plain",
         R"({"headIconId": 8, "headFramId": 3, "name": "Ann", "isBuyPassport": true, "nameIndex": 1})", "Ann",
         "8", 3, false},
        {"escaped", R"({\"headIconId\": 9, \"headFramId\": 1, \"name\": \"B\\u00e9a\"})",
         "B\xC3\xA9"
         "a",
         "9", 1, false},
        {"not json", "{name: Ann", "", "", 0, true},
        {"wrong field type", R"({"headIconId": "eight", "name": "Ann"})", "", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per row so that logged reflects this row's parse alone.
        errors.clear();
        auto info = TeamDataMgr::MakeHelpInfo("gift-1", c.extent);
        EXPECT_EQ(info.id, "gift-1");
        EXPECT_EQ(info.nameStr, c.nameStr);
        EXPECT_EQ(info.headIconId, c.icon);
        EXPECT_EQ(info.headFramId, c.frame);
        EXPECT_EQ(!errors.empty(), c.logged);
    }
}

}  // namespace
