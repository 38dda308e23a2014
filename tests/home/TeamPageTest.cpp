// The team page behind the home window's fourth tab, driven headless without the guild
// service: the view it picks after the sign-in (not open, no team, chat room, connection lost),
// the chat room's list layout, rows that show typed text as text, and the refusal of lines
// the service would not take.
#include "HomeFixture.h"
#include "guild/NVGuildAgent.h"
#include "guild/NVMessage.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "teams/ChatMsgMgr.h"
#include "teams/MainTeamsPanel.h"
#include "teams/QVGuildMgr.h"
#include "teams/TeamSession.h"
#include "teams/Teams.h"
#include "teams/Teams_NoJoin.h"
#include "teams/rows/Item_TeamsMessage.h"

namespace {
class TeamPage : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        home = OpenHome(1);
        ASSERT_NE(home, nullptr);
        page = home->teamsPanel.Get();
        ASSERT_NE(page, nullptr);
        QVGuildMgr::Instance().m_IsInitSuccess = true;
    }
    void TearDown() override {
        NVGuildAgent::quitGuildInfo();
        QVGuildMgr::Instance().m_IsInitSuccess = false;
        MainTeamsPanel::ResetForTests();
        Teams::ClearCaches();
        ChatMsgMgr::ResetForTests();
        TeamSession::ResetForTests();
        HomeFixture::TearDown();
    }
    static void JoinTeam() {
        gp::GuildInfo g;
        g.set_id("g1");
        g.set_name("Frog <b>Riders</b>");
        g.set_badge("1");
        NVGuildAgent::setMyGuild(&g);
        NVGuildAgent::setMyGuildRole(4);
    }
    static NVMessagePtr Line(const std::string& id, const std::string& from, const std::string& text,
                             int64_t ctime) {
        TeamTool::ChatMsg c;
        c.content = text;
        c.extentMsg.name = "Ann";
        auto m = std::make_shared<NVMessage>(c.ToJson());
        m->messageid = id, m->fid = from, m->ctime = ctime;
        return m;
    }
    MainWindow* home = nullptr;
    MainTeamsPanel* page = nullptr;
};

TEST_F(TeamPage, TheFourthTabShowsThePageAndTheOpeningLevelDecidesItsView) {
    Tap(home->GetGameObject("bottom/team"));
    EXPECT_EQ(home->selecId, 3);
    Frames(60);  // the strip slides to the page
    // Below the opening level every player sees the not-open view, titled for no team.
    MainTeamsPanel::SetOpenLevelForTests(999999);
    page->OnOpen();
    EXPECT_EQ(page->shownType(), MainTeamsPanel::UIType::NoOpen);
    ASSERT_NE(MainWindow::teamTitleTMP.Get(), nullptr);
    EXPECT_EQ(MainWindow::teamTitleTMP->text(), "Team");
    // Open: without a team the no-team view on its join tab.
    MainTeamsPanel::SetOpenLevelForTests(0);
    page->OnOpen();
    EXPECT_EQ(page->shownType(), MainTeamsPanel::UIType::NoJoin);
    ASSERT_NE(page->noJoinPanel(), nullptr);
    EXPECT_EQ(page->noJoinPanel()->selected(), 0);
    Tap(page->noJoinPanel()->gameObject()->transform()->Find("Tabs/create_btn")->gameObject());
    EXPECT_EQ(page->noJoinPanel()->selected(), 1);
    EXPECT_TRUE(page->noJoinPanel()->createTeam()->activeSelf());
    EXPECT_FALSE(page->noJoinPanel()->joinTeam()->activeSelf());
    // A member gets the chat room; leaving it puts the no-team view back on its join tab.
    JoinTeam();
    page->OnOpen();
    EXPECT_EQ(page->shownType(), MainTeamsPanel::UIType::Team);
    EXPECT_EQ(MainWindow::teamTitleTMP->text(), "My Team");
    NVGuildAgent::quitGuildInfo();
    page->OnOpen();
    EXPECT_EQ(page->shownType(), MainTeamsPanel::UIType::NoJoin);
    EXPECT_EQ(page->noJoinPanel()->selected(), 0);
    // A sign-in not done yet shows no view.
    QVGuildMgr::Instance().m_IsInitSuccess = false;
    page->OnOpen();
    EXPECT_EQ(page->shownType(), MainTeamsPanel::UIType::Null);
}

TEST_F(TeamPage, WhileTheSignInRunsThePageIsNeverBlank) {
    // The page was made with the sign-in still under way (no service answers in tests): a player
    // it is not open for sees the not-open view at once, not an empty page.
    ASSERT_FALSE(TeamSession::state().signInEnded);
    EXPECT_EQ(page->shownType(), MainTeamsPanel::UIType::NoOpen);
    // For a player it is open for, the loading indicator shows until the sign-in ends.
    MainTeamsPanel::SetOpenLevelForTests(0);
    QVGuildMgr::Instance().m_IsInitSuccess = false;
    page->OnOpen();
    EXPECT_EQ(page->shownType(), MainTeamsPanel::UIType::Null);
    plat::Transform* loading = page->transform()->Find("Page/Loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->gameObject()->activeSelf());
}

TEST_F(TeamPage, ALostConnectionShowsTheNoInternetTitleWithItsCode) {
    ChatMsgMgr::TriggerMessage(ChatMsgCode::ConnectionLost, std::string("500"));
    ChatMsgMgr::Update();
    EXPECT_EQ(page->shownType(), MainTeamsPanel::UIType::ConnectionLost);
    auto* title = page->View(MainTeamsPanel::UIType::ConnectionLost)
                      ->transform()
                      ->Find("Title")
                      ->gameObject()
                      ->GetComponent<plat::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "No internet connection. Please check your network. <color=#FFC934>500");
}

TEST_F(TeamPage, TheRoomListLaysOutItsRowsAndShowsTypedMarkupAsText) {
    MainTeamsPanel::SetOpenLevelForTests(0);
    JoinTeam();
    page->OnOpen();
    Teams* room = page->teamsPanel();
    ASSERT_NE(room, nullptr);
    room->UpdateUI({});
    EXPECT_FLOAT_EQ(room->contentHeight(), 570);
    EXPECT_EQ(room->GetScreenIndex(), std::make_pair(0, 0));

    const std::string markup = "<color=red><size=200>BIG</size></color> <b>x</b>";
    std::vector<NVMessagePtr> list = {Line("m1", "other", "hello", 1000), Line("m2", "other", markup, 2000),
                                      Line("m3", "other", "bye", 3000)};
    room->UpdateUI(list);
    ASSERT_EQ(room->tops().size(), 3u);
    float sum = 0;
    for (const auto& m : list) sum += room->GetItemHeight(*m);
    EXPECT_FLOAT_EQ(room->tops()[0], 60);
    EXPECT_FLOAT_EQ(room->tops()[1], 60 + room->GetItemHeight(*list[0]) + 30);
    EXPECT_FLOAT_EQ(room->contentHeight(), 540 + 30 * 3 + sum);
    auto* row = dynamic_cast<Item_TeamsOtherMessage*>(room->RowAt(1));
    ASSERT_NE(row, nullptr);
    auto* text = row->gameObject()->transform()->Find("bg/message")->gameObject()->GetComponent<plat::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->richText);
    EXPECT_EQ(text->text(), markup);
    // The team name a player chose is plain text as well.
    auto* name = room->gameObject()
                     ->transform()
                     ->Find("Content/Header/nameTMP")
                     ->gameObject()
                     ->GetComponent<plat::Text>();
    EXPECT_FALSE(name->richText);
    EXPECT_EQ(name->text(), "Frog <b>Riders</b>");
}

TEST_F(TeamPage, LinesTheServiceWouldRefuseStayInTheField) {
    EXPECT_EQ(Teams::CheckLine("   "), Teams::LineCheck::Empty);
    EXPECT_EQ(Teams::CheckLine("hello team"), Teams::LineCheck::Ok);
    // The record around the text counts towards the 250-unit limit.
    std::string longLine(190, 'a');
    EXPECT_EQ(Teams::CheckLine(longLine), Teams::LineCheck::TooLong);
    std::string fits(120, 'a');
    EXPECT_EQ(Teams::CheckLine(fits), Teams::LineCheck::Ok);

    MainTeamsPanel::SetOpenLevelForTests(0);
    JoinTeam();
    page->OnOpen();
    Teams* room = page->teamsPanel();
    ASSERT_NE(room, nullptr);
    plat::InputField* field = room->input();
    ASSERT_NE(field, nullptr);
    field->SetTextWithoutNotify(longLine);
    room->MsgSubmit(field->text());
    EXPECT_EQ(field->text(), longLine) << "a refused line is kept to be mended";
    field->SetTextWithoutNotify("  ");
    room->MsgSubmit(field->text());
    EXPECT_EQ(field->text(), "");
}

}  // namespace

namespace {
TEST_F(TeamPage, TheLifeRequestButtonAnswersATap) {
    MainTeamsPanel::SetOpenLevelForTests(0);
    JoinTeam();
    Tap(home->GetGameObject("bottom/team"));
    Frames(60);
    page->OnOpen();
    Teams* room = page->teamsPanel();
    ASSERT_NE(room, nullptr);
    room->gameObject()->transform()->Find("Content")->gameObject()->SetActive(true);
    plat::PublisherSdk::SetTimeKnown(true);
    room->input()->ActivateInputField();
    room->input()->ProcessTyped("hi");
    room->input()->ProcessSubmit();
    Tap(room->gameObject()->transform()->Find("Content/Bottom/help_btn")->gameObject());
    EXPECT_GT(room->lastRequstLifeTime, 0);
}
}  // namespace
