// Lives given by teammates, collected from the home screen: the head's gift badge opens the
// popup; a tap on a gift adds one life that the lives bar shows only once the flying icon lands;
// full lives refuse; the last gift switches to the empty contents; closing takes the top bar's
// extra sorting away again.
#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/TeamDataMgr.h"
#include "core/TypeEventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "teams/HelpLifePanel.h"
#include "teams/Item_LifeAdd.h"
#include "teams/LoopItemScroll.h"

namespace {
class TeamLivesTest : public HomeFixture {
protected:
    static constexpr const char* kTop = "center/Content/Page2/MainExplorePanel/Conetent/CanvasOrder/Top";
    plat::GameObject* Top(MainWindow* w, const std::string& path = "") {
        return w->GetGameObject(path.empty() ? std::string(kTop) : std::string(kTop) + "/" + path);
    }
    static AssetData& Lives() { return AssetDataMgr::GetAssetData(AssetType::Life); }
    // Replaces the whole list and numbers the ids from gift-0 in the order of the names, so the
    // first name's gift can be recognised later by its id.
    static void Gifts(std::initializer_list<const char*> names) {
        TeamDataMgr* team = TeamDataMgr::Instance();
        team->helpInfos.clear();
        int i = 0;
        for (const char* n : names) {
            TeamDataMgr::HelpInfo gift;
            gift.id = "gift-" + std::to_string(i++);
            gift.nameStr = n;
            gift.headIconId = "3";
            team->helpInfos.push_back(gift);
        }
        // The list is edited directly, so this event is what tells the listeners about the new
        // count.
        TypeEventSystem::Send(EventType::HelpCountChange{});
    }
    // Null when the view is not found, is of another type or is not open, so a test can assert on
    // the result before using it.
    static HelpLife* Popup() {
        auto* panel = dynamic_cast<HelpLifePanel*>(UIManager::Instance().FindView("HelpLifePanel"));
        return panel && panel->IsOpen() ? panel->GetHelpLife() : nullptr;
    }
    // Rank is the place in the list, not a fixed gift: once rank 0 is collected, the same rank
    // gives the next one. Fetch the row again after each collection, and expect null where no row
    // exists.
    static plat::GameObject* Row(HelpLife* life, int rank) {
        LoopItem* row = life->scrollRect->GetItem(rank);
        return row ? row->gameObject() : nullptr;
    }
    // Looks at the whole hierarchy, so a part that is active itself under a hidden parent does not
    // count as shown.
    static bool Shown(const plat::Handle<plat::GameObject>& part) {
        return part && part->activeInHierarchy();
    }
    static std::string Text(plat::GameObject* go) {
        auto* t = go ? go->GetComponent<plat::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
};
}  // namespace

TEST_F(TeamLivesTest, TheBadgeOpensTheGiftsAndEachTapCollectsOneLifeUntilTheyAreFull) {
    MainWindow* w = OpenHome();
    Frames(40);
    Gifts({"Ann", "Bob", "Cy"});
    Frames(1);
    ASSERT_TRUE(Top(w, "Head/helpCount")->activeSelf());
    EXPECT_EQ(Text(Top(w, "Head/helpCount/Text")), "3");
    const int max = Lives().GetMaxCount();
    // One below the maximum leaves room for exactly one gift, so the first tap is accepted and the
    // next one meets full lives.
    Lives().SetCount(max - 1);
    ResPanel* bar = MainExplorePanel::lifePanel;
    ASSERT_NE(bar, nullptr);
    // Brings the bar in line with the count just set; otherwise the text saved below could be an
    // older one and the later comparisons would prove nothing.
    bar->RefreshUI();
    const std::string before = Text(bar->CountText()->gameObject());

    Tap(Top(w, "Head/helpCount"));
    Frames(30);
    HelpLife* life = Popup();
    ASSERT_NE(life, nullptr) << "the badge opens the lives popup";
    EXPECT_TRUE(Shown(life->FreeLivesContent));
    EXPECT_FALSE(Shown(life->NoFreeLivesContent));
    EXPECT_EQ(life->lifeCountTMP->text(), "3");
    ASSERT_NE(Row(life, 0), nullptr);
    EXPECT_EQ(Text(Row(life, 0)->transform()->Find("Content/nameTMP")->gameObject()), "Ann");

    // No frames run between this tap and the checks after it: the life count, gift list, popup
    // count and badge all change within the tap, and only the lives bar lags behind.
    Tap(Row(life, 0)->transform()->Find("Content/collectBtn")->gameObject());
    EXPECT_EQ(Lives().count(), max);
    const TeamDataMgr* team = TeamDataMgr::Instance();
    ASSERT_EQ(team->helpInfos.size(), 2u);
    EXPECT_EQ(team->helpInfos[0].nameStr, "Bob") << "the collected gift left the list";
    EXPECT_EQ(team->helpedIds, std::vector<std::string>{"gift-0"}) << "its deletion is due";
    EXPECT_EQ(life->lifeCountTMP->text(), "2");
    EXPECT_EQ(Text(Top(w, "Head/helpCount/Text")), "2");
    EXPECT_EQ(Text(bar->CountText()->gameObject()), before) << "the bar waits for the flying life";
    auto* sorting = Top(w)->GetComponent<plat::Canvas>();
    ASSERT_NE(sorting, nullptr) << "the top bar is drawn above the popup meanwhile";
    EXPECT_EQ(sorting->sortingOrder(), HelpLifePanel::kTopBarSortingOrder);
    // Time for the icon to land; the bar's text may differ from the saved one only after that.
    Frames(90);
    EXPECT_NE(Text(bar->CountText()->gameObject()), before) << "the life landed";

    // Full: the tip, and the gift stays.
    ASSERT_NE(Row(life, 0), nullptr);
    EXPECT_EQ(Text(Row(life, 0)->transform()->Find("Content/nameTMP")->gameObject()), "Bob");
    Tap(Row(life, 0)->transform()->Find("Content/collectBtn")->gameObject());
    EXPECT_EQ(Lives().count(), max);
    EXPECT_EQ(team->helpInfos.size(), 2u);

    // The last gifts: afterwards the popup shows the empty contents; without a team, with "join".
    for (int left = 2; left > 0; --left) {
        // Each round collects one gift, Bob's and then Cy's. The lives go back to one below the
        // maximum first, since a tap at full lives leaves the gift in the list.
        Lives().SetCount(max - 1);
        ASSERT_NE(Row(life, 0), nullptr) << left;
        Tap(Row(life, 0)->transform()->Find("Content/collectBtn")->gameObject());
        Frames(40);
    }
    EXPECT_TRUE(team->helpInfos.empty());
    EXPECT_FALSE(Top(w, "Head/helpCount")->activeSelf());
    EXPECT_TRUE(Shown(life->NoTeamContent));
    EXPECT_FALSE(Shown(life->teamContent));

    // Popup() returns only the contents, while the close button is looked up from the panel
    // itself.
    HelpLifePanel* panel = dynamic_cast<HelpLifePanel*>(UIManager::Instance().FindView("HelpLifePanel"));
    ASSERT_NE(panel, nullptr);
    Tap(panel->GetGameObject("Content/close_btn"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<HelpLifePanel>());
    // The canvas seen on the top bar earlier exists only for the popup's sake, so the component
    // itself must be gone, not just its order reset.
    EXPECT_EQ(Top(w)->GetComponent<plat::Canvas>(), nullptr) << "closing removed the extra sorting";
}

TEST_F(TeamLivesTest, APlayerWithoutTeamOrGiftsIsSentToTheShopByJoin) {
    MainWindow* w = OpenHome();
    Frames(40);
    Gifts({});
    // Opened directly, because the badge is hidden when there are no gifts and cannot be tapped.
    UIManager::Instance().OpenUI<HelpLifePanel>();
    Frames(30);
    HelpLife* life = Popup();
    ASSERT_NE(life, nullptr);
    EXPECT_TRUE(Shown(life->NoTeamContent));
    EXPECT_FALSE(Shown(life->teamContent));
    Tap(life->NoTeamContent->transform()->Find("joinBtn")->gameObject());
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<HelpLifePanel>());
    // Join both closes the popup and switches the home window to page 2, which is not the page the
    // bottom team button selects; that one is 3.
    EXPECT_EQ(w->selecId, 2);
}
