// The join tab without a guild service: its three states and what each shows, the buttons'
// rules (empty search, clearing, back to the recommended list), the team rows with their member
// count, and the pending mark (from the service's flag or from an application just sent), whose
// button only reminds instead of opening the team.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "guild/GuildProto.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "teams/ChatMsgMgr.h"
#include "teams/Item_JoinTeam.h"
#include "teams/JoinTeam.h"
#include "teams/LoopItemScroll.h"
#include "teams/TeamInfoPanel.h"

namespace {

// The last argument is the service's own flag for an open application: 1 makes the team pending
// without any entry in applyDict.
gp::GuildInfo Team(const char* id, const char* name, uint32_t count, uint32_t apply = 0) {
    gp::GuildInfo g;
    g.set_id(id), g.set_name(name), g.set_count(count), g.set_apply(apply), g.set_badge("3");
    return g;
}

class TeamJoin : public UIFixture {
protected:
    // The message manager and applyDict are static and outlive a single test, so both are emptied
    // before the screen is built. The manager is installed before JoinTeam is added, and the frame
    // at the end lets the new component start.
    void SetUp() override {
        UIFixture::SetUp();
        ChatMsgMgr::ResetForTests();
        ChatMsgMgr::Install();
        JoinTeam::applyDict().clear();
        plat::GameObject* go = plat::Addressables::InstantiateSync(JoinTeam::kAddress, root->ViewRoot());
        ASSERT_NE(go, nullptr);
        join = go->AddComponent<JoinTeam>();
        Frames(1);
    }
    // The same static state is cleared once more, so that recorded applications do not leak into
    // whichever test runs next.
    void TearDown() override {
        ChatMsgMgr::ResetForTests();
        JoinTeam::applyDict().clear();
        UIFixture::TearDown();
    }
    // An empty handle counts as not shown. An EXPECT_FALSE on it therefore also passes when the
    // part was never bound, and only the EXPECT_TRUE checks prove that the part exists.
    bool Shown(const plat::Handle<plat::GameObject>& h) const { return h && h->activeSelf(); }
    // Visibility is read from the content object inside the viewport, not from the scroll rect,
    // whose size the tests measure separately.
    bool ListShown() const {
        return join->scrollRect->transform()->Find("Viewport/Content")->gameObject()->activeSelf();
    }
    plat::RectTransform* ListRect() const {
        return join->scrollRect->gameObject()->GetComponent<plat::RectTransform>();
    }
    // Gives null when the scroll has no such row or the row is of another type, so check it before
    // use.
    Item_JoinTeam* Row(int i) const {
        return dynamic_cast<Item_JoinTeam*>(join->loopItemScroll->GetItem(i));
    }
    // Goes through the real button, so the button's wiring is tested along with the search rule.
    void Search(const std::string& text) {
        join->searchIF->SetText(text);
        Tap(join->gameObject()->transform()->Find("searchBtn")->gameObject());
    }
    JoinTeam* join = nullptr;
};

TEST_F(TeamJoin, StatesShowTheirPartsAndTheButtonsFollowTheirRules) {
    join->SetState(0);
    EXPECT_EQ(join->state(), 0);
    EXPECT_TRUE(Shown(join->topTeamTMP));
    EXPECT_FALSE(Shown(join->checkTeamsTMP));
    EXPECT_FALSE(Shown(join->searchLineGObj));
    EXPECT_FALSE(Shown(join->loadingGobj)) << "the failed request hides the busy sign";
    EXPECT_TRUE(ListShown());
    // The height over the recommended list is the reference; later checks compare with it and so
    // do not depend on the layout's absolute size.
    const float top = ListRect()->sizeDelta().y;

    Search("");
    EXPECT_EQ(join->state(), 0) << "an empty search does nothing";

    // A search with text switches to the results state at once, without waiting for an answer.
    Search("Run");
    EXPECT_EQ(join->state(), 2);
    EXPECT_TRUE(Shown(join->searchLineGObj));
    EXPECT_FALSE(Shown(join->topTeamTMP));
    EXPECT_FLOAT_EQ(ListRect()->sizeDelta().y, top + 50) << "the list starts 50 higher under the search line";
    EXPECT_EQ(join->state(), 2) << "a failed search keeps the results state";

    Tap(join->gameObject()->transform()->Find("searchIF/clearBtn")->gameObject());
    EXPECT_EQ(join->searchIF->text(), "");
    EXPECT_EQ(join->state(), 1) << "cleared from the search: the nothing-found hint";
    EXPECT_TRUE(Shown(join->checkTeamsTMP));
    EXPECT_FALSE(ListShown());
    EXPECT_FLOAT_EQ(ListRect()->sizeDelta().y, top + 50) << "state 1 keeps the list's edge";

    Tap(join->gameObject()->transform()->Find("topTeamBtn")->gameObject());
    EXPECT_EQ(join->state(), 0);
    // Going back to state 0 must undo the extra 50 exactly; otherwise the list would grow with
    // each search.
    EXPECT_FLOAT_EQ(ListRect()->sizeDelta().y, top);
    join->searchIF->SetText("x");
    join->OnClick_ClearSearchText();
    EXPECT_EQ(join->state(), 0) << "clearing over the recommended list only empties the field";
    EXPECT_EQ(join->searchIF->text(), "");
}

TEST_F(TeamJoin, RowsShowTheTeamsAndPendingTeamsOnlyRemind) {
    join->SetState(0);
    join->topList = std::vector<gp::GuildInfo>{Team("g1", "Runners", 12), Team("g2", "Rollers", 50, 1),
                                               Team("g3", "Chains", 3)};
    // With no service to answer, the teams are stored and handed to the list by hand. The
    // following frame lets the rows appear before they are read.
    join->UpdateScrollView(*join->topList);
    Frames(1);
    ASSERT_NE(Row(0), nullptr);
    ASSERT_NE(Row(2), nullptr);
    EXPECT_EQ(Row(0)->nameTMP->text(), "Runners");
    // The member count is shown against a limit of 50.
    EXPECT_EQ(Row(0)->progressTMP->text(), "12/50");
    EXPECT_EQ(Row(1)->btnTMP->text(), "Pending") << "the service reports an open application";
    EXPECT_LT(Row(1)->btnBackgroundImg->color().r, 0.75f) << "greyed";
    EXPECT_EQ(Row(0)->btnTMP->text(), "View");
    // The red channel tells the two button looks apart: 1.0 for an ordinary team, below 0.75 for a
    // pending one.
    EXPECT_FLOAT_EQ(Row(0)->btnBackgroundImg->color().r, 1.0f);

    // The button stays tappable on a pending row; only what it does changes. The five frames give
    // a window time to open, so the check would notice one.
    Tap(Row(1)->gameObject()->transform()->Find("viewBtn")->gameObject());
    Frames(5);
    EXPECT_FALSE(UIManager::Instance().IsOpen<TeamInfoPanel>()) << "a pending team only shows the wait tip";

    // An application sent from the popup marks its row at once.
    ChatMsgMgr::TriggerMessage(ChatMsgCode::ApplyJoinGuild, std::any(Team("g3", "Chains", 3)));
    Frames(1);
    // The message alone repaints the row: UpdateScrollView is not called again.
    EXPECT_EQ(Row(2)->btnTMP->text(), "Pending");
    // This copy of the team has its flag at 0, so the answer can come only from the recorded
    // application.
    EXPECT_TRUE(JoinTeam::IsPending(Team("g3", "Chains", 3)));

    Tap(Row(0)->gameObject()->transform()->Find("viewBtn")->gameObject());
    Frames(5);
    EXPECT_TRUE(UIManager::Instance().IsOpen<TeamInfoPanel>()) << "viewing a team opens its information";

    // A new list request forgets the applications recorded since the last one.
    UIManager::Instance().CloseUI<TeamInfoPanel>(false, false);
    join->SetState(0);
    // Again the flag is 0, so the result depends on the record alone, which SetState(0) has
    // emptied by requesting the list anew.
    EXPECT_FALSE(JoinTeam::IsPending(Team("g3", "Chains", 3)));
}

}  // namespace
