// The team management screens' rules: the name filter and cleaning of the create tab, the minimum
// level step, the member order and the join answer's tips; the badge grid; the confirm dialog.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "guild/GuildProto.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "teams/ChooseBadgeIconPanel.h"
#include "teams/CreateTeam.h"
#include "teams/TeamInfoPanel.h"
#include "teams/TeamSecondConfirmPanel.h"

namespace {

TEST(TeamCreateRules, NameFilterCleaningAndLevelStep) {
    // Letters, digits and spaces stay, everything else is dropped without a replacement, including
    // the underscore and the accented letter.
    EXPECT_EQ(CreateTeam::FilterName("ab!c"), "abc");
    EXPECT_EQ(CreateTeam::FilterName("Team 42_é"), "Team 42");
    struct Case {
        const char* typed;
        const char* sent;
    } cases[] = {{"   ", ""}, {"  ab  c  ", " ab c"}, {"Runners", "Runners"}, {" a  b ", "a b"}, {"", ""}};
    // Inner runs of spaces shrink to one and trailing spaces go. At the front a single space is
    // removed, while two leave one behind: "  ab  c  " becomes " ab c", but " a  b " becomes "a
    // b". A name of nothing but spaces comes out empty.
    for (const auto& c : cases) EXPECT_EQ(CreateTeam::CleanName(c.typed), c.sent) << "'" << c.typed << "'";

    int level = 100;
    // A step is 50. The return value is true only when the player's own level blocks a step up; a
    // step down from 0 also leaves the level alone but returns false. The caller must not read it
    // as "the level changed".
    EXPECT_TRUE(CreateTeam::StepLevel(level, true, 149)) << "150 is above the player's 149";
    EXPECT_EQ(level, 100);
    level = 0;
    EXPECT_FALSE(CreateTeam::StepLevel(level, false, 149));
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(CreateTeam::StepLevel(level, true, 149));
    EXPECT_EQ(level, 50);
}

TEST(TeamInfoRules, MemberOrderAndJoinTips) {
    auto player = [](const char* id, uint32_t level, uint32_t help) {
        gp::Player p;
        p.set_user_id(id), p.set_level(level), p.set_help(help);
        return p;
    };
    // The order is level first, then help, then feathers, each from high to low. "a" stands before
    // "d" in the input and ties with it on level and help, so merely keeping the input order would
    // fail.
    std::vector<gp::Player> members = {player("a", 300, 9), player("b", 500, 2), player("c", 500, 7),
                                       player("d", 300, 9)};
    // Feather counts come from a separate map keyed by user id. "a" has no entry there and ranks
    // below the 3 feathers of "d".
    std::map<std::string, Guild_PlayerExtenInfo> ext;
    ext["d"].featherCount = 3;
    TeamInfo::SortMembers(members, ext);
    EXPECT_EQ(members[0].user_id(), "c");
    EXPECT_EQ(members[1].user_id(), "b");
    EXPECT_EQ(members[2].user_id(), "d") << "equal level and help: more feathers first";
    EXPECT_EQ(members[3].user_id(), "a");

    // Code 8001 calls for no tip at all, which is why the result is optional.
    EXPECT_EQ(TeamInfo::JoinTip(true, 8001), std::nullopt);
    EXPECT_EQ(TeamInfo::JoinTip(true, 200), "Team_Join_Tip_Wait");
    for (int code : {305, 810, -1}) EXPECT_EQ(TeamInfo::JoinTip(false, code), "Team_Join_Tip_Reject") << code;
    EXPECT_EQ(TeamInfo::JoinTip(false, 801), "Team_JoinTip_Full");
    // Code 814 shares the waiting tip with 200 although its first argument is false, so the flag
    // alone does not decide the text.
    EXPECT_EQ(TeamInfo::JoinTip(false, 814), "Team_Join_Tip_Wait");
    EXPECT_EQ(TeamInfo::JoinTip(false, 500), "Game_NoInternet");
}

class TeamPopups : public UIFixture {};

TEST_F(TeamPopups, BadgeGridHandsTheChosenBadgeAndConfirmRunsYesAfterClosing) {
    int chosen = 0;
    auto grid = UIManager::Instance().OpenUI<ChooseBadgeIconPanel>(
        std::make_shared<ChooseBadgeIconPanelData>([&](int id) { chosen = id; }), nullptr, false);
    // Half a second for the opening to finish before anything is looked up or tapped.
    Frames(30);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->icons.size(), 48u);
    plat::GameObject* content = grid->GetGameObject("Content/Scroll/Viewport/Content");
    ASSERT_NE(content, nullptr);
    // 48 badges at four to a row make twelve rows. Rows count from 0 and badges from 1, so badge n
    // sits in row (n - 1) / 4: badge 48 in row 11.
    ASSERT_EQ(content->transform()->childCount(), 12);
    EXPECT_NE(content->transform()->Find("Row0/Badge1"), nullptr);
    EXPECT_NE(content->transform()->Find("Row0/Badge4"), nullptr);
    EXPECT_NE(content->transform()->Find("Row11/Badge48"), nullptr);
    Tap(content->transform()->Find("Row0/Badge2")->gameObject());
    // The callback has run by the time the tap returns, before the frames that let the grid close.
    EXPECT_EQ(chosen, 2);
    Frames(30);
    // After closing, the handle may be empty, the view may have lost its object, or the object may
    // just be inactive; each of these counts as closed.
    EXPECT_FALSE(grid && grid->GetGameObject() && grid->GetGameObject()->activeSelf())
        << "choosing closes the grid";

    bool yes = false;
    TeamSecondConfirmPanel::Show(std::make_shared<TeamSecondConfirmPanelData>("T", "D", [&] { yes = true; }));
    Frames(30);
    // The dialog is found by its name and cast to its type, so a missing view and one of another
    // type both end in the null check.
    auto* dialog =
        dynamic_cast<TeamSecondConfirmPanel*>(UIManager::Instance().FindView("TeamSecondConfirmPanel"));
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->GetGameObject("Content/Btn_No"));
    EXPECT_FALSE(yes);
    // This form of the data also names the two buttons; the shorter one above leaves their words
    // to the dialog.
    TeamSecondConfirmPanel::Show(
        std::make_shared<TeamSecondConfirmPanelData>("T", "D", "Kick", "Cancel", [&] { yes = true; }));
    Frames(30);
    // Looked up afresh after the second Show, because the pointer to the first dialog may no
    // longer be valid.
    dialog = dynamic_cast<TeamSecondConfirmPanel*>(UIManager::Instance().FindView("TeamSecondConfirmPanel"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetComponent<plat::Text>("Content/Btn_Yes/start_text")->text(), "Kick");
    Tap(dialog->GetGameObject("Content/Btn_Yes"));
    EXPECT_TRUE(yes);
}

}  // namespace
