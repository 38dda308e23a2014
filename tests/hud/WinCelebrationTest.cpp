// The win celebration's steps: the coin count-up, the badges of both family members, the
// reward items started one after another, and a streak of 1 that stops the celebration.
#include <gtest/gtest.h>

#include "../level/LevelRunFixture.h"
#include "app/LevelDataMgr.h"
#include "home/MainExplorePanel.h"
#include "hud/CongratLadyAnimatorFunc.h"
#include "hud/StarAnimatorFunc.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

using plat::GameObject;

namespace {
// Checks the steps of the win celebration, first as plain functions of their inputs and then on a
// hand-built tree. The Celebration fixture wires an animator, four badges and two texts into a
// CongratLadyAnimatorFunc. The streak comes from LevelDataMgr and the coin total from
// MainExplorePanel, so tests set these shared values before they run a step. The speed of the
// lady's own animator is the signal to watch: 0 means the celebration has been stopped.
TEST(WinCelebration, CoinCountAndBadgeTables) {
    // The count runs in a straight line from 10 to the total: halfway to 13 it is 10 + 0.5 * 3 =
    // 11.5, which rounds to 12.
    EXPECT_EQ(WinAnimatorFunc::CoinAt(0, 250), 10);
    EXPECT_EQ(WinAnimatorFunc::CoinAt(1, 250), 250);
    EXPECT_EQ(WinAnimatorFunc::CoinAt(2, 250), 250);   // clamped
    EXPECT_EQ(WinAnimatorFunc::CoinAt(0.5f, 11), 10);  // 10.5: halves go to the even neighbour
    EXPECT_EQ(WinAnimatorFunc::CoinAt(0.5f, 13), 12);  // 11.5
    EXPECT_EQ(WinAnimatorFunc::CoinAt(1, 4), 4);       // downwards below 10
    CongratLadyAnimatorFunc lady;
    StarAnimatorFunc star;
    // Which of the four badges shows for a count: {count, lady's badge, star's badge}.
    const int rows[][3] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {3, 1, 1},
                           {4, 2, 1}, {5, 3, 2}, {6, 3, 3}, {12, 3, 3}};
    // Every count is tried against all four badges, so exactly one of them may show.
    for (const auto& r : rows)
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lady.BadgeShows(i, r[0]), i == r[1]) << r[0] << " badge " << i;
            EXPECT_EQ(star.BadgeShows(i, r[0]), i == r[2]) << r[0] << " badge " << i;
        }
}

class Celebration : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        root = GameObject::Create("Content");
        own = root->AddComponent<plat::Animator>();
        // The reward test listens to this state and hangs its events on it, so the name must be
        // the same there.
        own->AddState("Congrat_Lady_in", 2);
        lady = root->AddComponent<CongratLadyAnimatorFunc>();
        lady->animator = plat::MakeHandle(own);
        for (int i = 0; i < 4; ++i) {
            GameObject* b = GameObject::Create("badge", root->transform());
            lady->badges[i] = b->handle();
        }
        GameObject* text = GameObject::Create("text", root->transform());
        lady->badgeText = plat::MakeHandle(text->AddComponent<plat::Text>());
        GameObject* coin = GameObject::Create("coin", root->transform());
        lady->coinTMP = plat::MakeHandle(coin->AddComponent<plat::Text>());
    }
    bool Shown(int i) { return lady->badges[i].Get()->activeSelf(); }
    GameObject* root = nullptr;
    plat::Animator* own = nullptr;
    CongratLadyAnimatorFunc* lady = nullptr;
};

TEST_F(Celebration, AStreakOfOneStopsTheCelebrationAndStaysSilentAStreakOfFourShowsItsBadge) {
    ASSERT_NE(LevelDataMgr::Instance(), nullptr);
    LevelDataMgr::Instance()->winningCount = 1;
    own->speed = 1;
    lady->Winning();
    EXPECT_EQ(own->speed, 0);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(lady->badgeText.Get()->text(), "*1");

    LevelDataMgr::Instance()->winningCount = 4;
    // The first Winning left the speed at 0, so it is set back by hand; the check then shows that
    // a streak of 4 does not touch it.
    own->speed = 1;
    lady->Winning();
    EXPECT_EQ(own->speed, 1);
    EXPECT_EQ(lady->badgeText.Get()->text(), "*4");
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(2));
    // Without a badge text the step only stops the celebration.
    lady->badgeText = {};
    // The streak is still 4, which stopped nothing a moment ago, so this stop comes from the empty
    // handle alone.
    lady->Winning();
    EXPECT_EQ(own->speed, 0);
}

TEST_F(Celebration, RewardItemsStartOneAfterAnotherAndTheCoinsCountUpWithinASecond) {
    plat::Animator* items[3];
    for (auto*& a : items) {
        GameObject* go = GameObject::Create("item", root->transform());
        a = go->AddComponent<plat::Animator>();
        // Items wait at speed 0; a speed of 1 is how the test sees that one was started.
        a->speed = 0;
        lady->animators.push_back(plat::MakeHandle(a));
    }
    // An inactive item in the middle must be passed over without holding up the one behind it.
    items[1]->gameObject()->SetActive(false);
    MainExplorePanel::coinLevelAddCoinCount = 250;
    // The animation's events drive the steps.
    lady->Listen(own, "Congrat_Lady_in");
    own->AddEvent("Congrat_Lady_in", {0.0f, "ShowRes_1", "", 0, 0});
    own->AddEvent("Congrat_Lady_in", {0.0f, "AddCoin", "", 0, 0});
    own->Play("Congrat_Lady_in", 0, 0);
    // The first item starts almost at once, while the third is still waiting for its turn.
    ASSERT_TRUE(TickUntil([&] { return items[0]->speed == 1; }, 3));
    EXPECT_EQ(items[2]->speed, 0);
    // The condition never holds, so this simply lets five frames pass.
    TickUntil([] { return false; }, 5);  // past 0.05 s
    EXPECT_EQ(items[1]->speed, 0);       // inactive: never started
    EXPECT_EQ(items[2]->speed, 1);
    TickUntil([] { return false; }, 62);
    EXPECT_EQ(lady->coinTMP.Get()->text(), "250");
    // The total is static and outlives the test, so it is put back to 0 for later ones.
    MainExplorePanel::coinLevelAddCoinCount = 0;
}
}  // namespace
