// The team records other clients read, the chat input filter, the team score and activity, and
// the lives waiting to be collected.
#include <tuple>

#include "DataMgrTest.h"
#include "guild/GiftsMsg.h"
#include "guild/NVMessage.h"
#include "level/LevelManager.h"
#include "rankings/RankingDataInfoMgr.h"
#include "teams/TeamTool.h"

namespace {

// Pins the formats and rules the team features share: JSON records, the chat filter, score,
// activity grades, roles and the gift list. Where TeamTool builds its result from the shared data
// managers, the test sets their fields first; the gift test also counts HelpCountChange events.
class TeamToolTest : public DataFixture {};

TEST_F(TeamToolTest, RecordsAreCompactJsonInFieldOrderAndReadersSkipWhatTheyDoNotKnow) {
    TeamTool::ChatMsg pass;
    pass.extentMsg.headIconId = 7, pass.extentMsg.name = "Ann \"A\"", pass.extentMsg.isBuyPassport = true;
    pass.extentMsg.nameIndex = 2;
    pass.chatType = TeamTool::ChatType::BuyPassport;
    // Compared as text, so key order, the escaped quotes in the name, the default 0 of headFramId
    // and the numeric chatType are all fixed.
    EXPECT_EQ(pass.ToJson(),
              R"({"extentMsg":{"headIconId":7,"headFramId":0,"name":"Ann \"A\"","isBuyPassport":true,)"
              R"("nameIndex":2},"content":"","chatType":1})");
    TeamTool::ChatMsg back;
    ASSERT_TRUE(back.FromJson(pass.ToJson()));
    EXPECT_EQ(back.ToJson(), pass.ToJson());

    Guild_PlayerExtenInfo info;
    info.nameIndex = 1, info.featherCount = 4;
    // The key is headFrameId here but headFramId in the chat record; each spelling is part of its
    // format, so renaming either would lose the value for readers.
    EXPECT_EQ(info.ToJson(), R"({"nameIndex":1,"featherCount":4,"headFrameId":0})");

    // Another client's newer record: unknown keys skipped, missing ones at their defaults, a
    // value of the wrong kind ignored.
    TeamTool::ChatMsg other;
    // The bad headIconId costs only that field: name in the same object is still read, and
    // FromJson returns true.
    ASSERT_TRUE(
        other.FromJson(R"({"future":[1,2],"content":"hi","extentMsg":{"name":"Bo","headIconId":"x"}})"));
    EXPECT_EQ(other.content, "hi");
    EXPECT_EQ(other.extentMsg.name, "Bo");
    EXPECT_EQ(other.extentMsg.headIconId, 0);
    EXPECT_EQ(other.chatType, TeamTool::ChatType::Chat);
    Guild_PlayerExtenInfo broken;
    EXPECT_FALSE(broken.FromJson("not json"));
    EXPECT_EQ(broken.featherCount, 0);
}

TEST_F(TeamToolTest, MyRecordsComeFromThePlayersData) {
    RankingDataInfoMgr::Instance()->UseName = "Player9";
    RankingDataInfoMgr::Instance()->headIconId = 3;
    TreasureDataMgr::Instance()->isBuy = false;
    LevelDataMgr::Instance()->cupCount = 0;
    EXPECT_EQ(TeamTool::GetMyExtentMsgStr(),
              R"({"headIconId":3,"headFramId":0,"name":"Player9","isBuyPassport":false,"nameIndex":0})");
    EXPECT_EQ(TeamTool::GetMyPlayerExtenInfo().featherCount, 0) << "no cups: never below 0";
    auto line = TeamTool::GetChatMsg("hello");
    EXPECT_EQ(line.content, "hello");
    EXPECT_EQ(line.extentMsg.name, "Player9");

    // With 39 levels passed the current one is 40. Five cups add 5 - 1 = 4, so the score goes from
    // 40 to 44; with no cups nothing is subtracted.
    LevelManager::GetLevelThemeData(0).passLevel = 39;
    ASSERT_EQ(LevelManager::CurrentPlusPassLevel(), 40);
    EXPECT_EQ(TeamTool::GetScore(), 40);
    LevelDataMgr::Instance()->cupCount = 5;
    EXPECT_EQ(TeamTool::GetScore(), 44);
    EXPECT_EQ(TeamTool::GetMyPlayerExtenInfo().featherCount, 4);
}

TEST_F(TeamToolTest, InputFilterKeepsLettersDigitsSingleSpacesAndFifteenMarks) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Characters outside the allowed set are removed, not replaced by a space, so text around a
    // tab closes up. A leading space survives, and multi-byte UTF-8 characters go as a whole: two
    // Chinese characters before " ok" leave just " ok".
    for (const Case c :
         {Case{"a  b", "a b"}, Case{" lead", " lead"}, Case{"caf\xc3\xa9#1", "caf1"},
          Case{"[word]?", "[word]?"}, Case{"!$%&()*+,-.?@[]", "!$%&()*+,-.?@[]"}, Case{"a\tb\nc", "abc"},
          Case{"\xe4\xbd\xa0\xe5\xa5\xbd ok", " ok"}, Case{"x:y;z\"'<>/\\^_`{|}~=", "xyz"}, Case{"", ""}}) {
        EXPECT_EQ(TeamTool::OnInputFieldValueChang(c.in), c.out) << c.in;
    }
}

TEST_F(TeamToolTest, ActivityGradesAndRoles) {
    const int64_t now = 1'800'000'000;
    struct Case {
        int64_t ago;
        int grade;
    };
    // Each limit still belongs to the lower grade: 86400 seconds, one day, gives 1 and 259200,
    // three days, gives 2; one second more moves on to the next.
    for (const Case c : {Case{0, 1}, Case{86400, 1}, Case{86401, 2}, Case{259200, 2}, Case{259201, 3}})
        EXPECT_EQ(TeamTool::GetActive(static_cast<uint64_t>(now - c.ago), now), c.grade) << c.ago;

    gp::Player p;
    // Role 2 is president and manager at once, role 3 only manager, and 1 and 4 neither.
    for (auto [role, manager, president] : {std::tuple{1, false, false}, std::tuple{2, true, true},
                                            std::tuple{3, true, false}, std::tuple{4, false, false}}) {
        p.set_role(role);
        EXPECT_EQ(TeamTool::IsManager(p), manager) << role;
        EXPECT_EQ(TeamTool::IsPresident(p), president) << role;
    }
    NVMessage m;
    m.fid = "u1", m.messageid = "m2", m.guildid = "g3";
    EXPECT_EQ(TeamTool::GetMsgOnlyMark(m), "u1m2g3");
}

TEST_F(TeamToolTest, GiftListLeavesOutCollectedGiftsAndIgnoresFailedAnswers) {
    auto* team = TeamDataMgr::Instance();
    team->helpInfos = {TeamDataMgr::HelpInfo{"old", "", "", 0}};
    team->helpedIds = {"g1"};
    int recounts = 0;
    auto handle = TypeEventSystem::Register<EventType::HelpCountChange>(
        &recounts, std::function<void(const EventType::HelpCountChange&)>(
                       [&](const EventType::HelpCountChange&) { ++recounts; }));

    GiftsMsg collected, waiting;
    collected.Id = "g1";
    waiting.Id = "g2";
    waiting.ExtentInfo = R"({"headIconId":4,"headFramId":0,"name":"Cy"})";
    std::vector<GiftsMsg> gifts{collected, waiting};
    // Three answers must leave the old list alone: a failure that carries gifts, a success with an
    // empty list, and a success with null.
    TeamTool::ApplyGiftsMsgList(false, &gifts);
    std::vector<GiftsMsg> none;
    TeamTool::ApplyGiftsMsgList(true, &none);
    TeamTool::ApplyGiftsMsgList(true, nullptr);
    ASSERT_EQ(team->helpInfos.size(), 1u) << "failed or empty answers change nothing";
    EXPECT_EQ(recounts, 0);

    // A good answer replaces the list: old is gone, g1 is skipped because helpedIds holds it, and
    // g2 stays with its numeric icon 4 turned into text.
    TeamTool::ApplyGiftsMsgList(true, &gifts);
    ASSERT_EQ(team->helpInfos.size(), 1u);
    EXPECT_EQ(team->helpInfos[0].id, "g2");
    EXPECT_EQ(team->helpInfos[0].nameStr, "Cy");
    EXPECT_EQ(team->helpInfos[0].headIconId, "4");
    EXPECT_EQ(recounts, 1);
}

}  // namespace
