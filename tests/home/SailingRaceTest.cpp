// The sailing race window on the home screen's data: a race over with the player first pays the
// first place's chest through the chest panel after 3 s; a player without a place gets none and
// the race reads no race; boats sail only from the counts shown last, and a boat crossing the
// finish shows its place's chest.
#include <gtest/gtest.h>

#include <memory>

#include "HomeFixture.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/configs/GiftConfig.h"
#include "core/UtilsString.h"
#include "events/races/SeaMission.h"
#include "events/races/SeaMissionStartPanel.h"
#include "events/races/SeaMissionWindow.h"
#include "events/races/SeaMission_Boat.h"
#include "events/races/SeaMisson_Player.h"
#include "hud/BoxRewardsPanel.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/SeaMissionDataMgr.h"

namespace {
// The id doubles as the shown name, and the time stays 0 for a racer who has not finished.
SeaMissionRankingInfoAndId Entry(const std::string& id, int levels, int64_t time = 0) {
    SeaMissionRankingInfoAndId r;
    r.playerId = id;
    r.info.levelCount = levels;
    r.info.time = time;
    r.info.name = id;
    return r;
}

int Coins() {
    return AssetDataMgr::GetAssetData(AssetType::Coin).count();
}

// The tests set the race manager's fields directly, so each one starts from a race state of its
// own choosing. "me" is the player throughout: SetUp makes it the attribution id and Group gives
// it the first entry.
class SailingRace : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::PublisherSdk::SetAttribution("attribution_id", "me");
        // Dropped after the attribution id is set, so that a value kept from before cannot stand
        // for the player instead of "me".
        PlayerDataMgr::Instance()->_lumatraUserIdMD5.reset();
        s = SeaMissionDataMgr::Instance();
    }
    // Puts the player first in the list and the rivals after it in the given order, so index 0 is
    // the player in infoAndIds and in animationLevelCounts alike. The count is zeroed before
    // SetLevelCount, so that the call starts from 0 whatever an earlier test left. The last two
    // fields are written after it, so the values given here are the ones that stand. 15 levels
    // finish a race: with mine = 11 completeTime stays 0, with 15 it is myTime.
    void Group(int expire, int mine, int64_t myTime, std::vector<SeaMissionRankingInfoAndId> rivals) {
        s->_isExpire = expire;
        s->groupId = "group-1";
        s->infoAndIds = {Entry("me", 0, myTime)};
        for (auto& r : rivals) s->infoAndIds.push_back(r);
        s->_levelCount = 0;
        s->SetLevelCount(mine);
        s->completeTime = mine >= 15 ? myTime : 0;
        s->isAddCount = false;
    }
    // Gives the window two frames before handing out its view. The result is null when the window
    // did not open, so callers assert it before use.
    SeaMission* Open() {
        UIManager::Instance().OpenUI<SeaMissionWindow>();
        Frames(2);
        SeaMissionWindow* w = UIManager::Instance().GetOpenView<SeaMissionWindow>().Get();
        return w ? w->seaMission() : nullptr;
    }
    SeaMissionDataMgr* s = nullptr;
};
}  // namespace

TEST_F(SailingRace, ARaceOverWithThePlayerFirstPaysTheFirstChestAfterThreeSeconds) {
    // Player and r1 both have 15 levels, so the time decides: 1000 comes before 2000 and the
    // player ranks first.
    Group(1, 15, 1000, {Entry("r1", 15, 2000), Entry("r2", 9)});
    // The same counts as the entries hold, in the same order, so no boat has a way to sail and
    // only the result plays.
    s->animationLevelCounts = {15, 15, 9};
    ASSERT_EQ(s->rankingIndex(), 0);
    const GiftConfigData* gift = GiftConfig::GetData(10100);
    ASSERT_NE(gift, nullptr);
    SeaMission* view = Open();
    ASSERT_NE(view, nullptr);
    // The close button stays hidden while the result plays; both finishers' chests show at once.
    EXPECT_FALSE(view->closeBtnGObj.Get()->activeSelf());
    EXPECT_TRUE(view->chests[0].Get()->gameObject()->activeSelf());
    EXPECT_TRUE(view->chests[1].Get()->gameObject()->activeSelf());
    EXPECT_FALSE(view->chests[2].Get()->gameObject()->activeSelf());
    EXPECT_EQ(view->timeTMP.Get()->text(), UtilsString::LanguageText(Language_Key::Goldmap_Timefinish));
    // The two waits bracket the 3 s: at 60 frames a second the window must still be open after 2.5
    // s and be gone after 3.5 s.
    Frames(150);
    EXPECT_TRUE(UIManager::Instance().IsOpen<SeaMissionWindow>());
    Frames(60);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SeaMissionWindow>());
    EXPECT_EQ(s->isExpire(), 2) << "the race reads no race";
    EXPECT_TRUE(s->infoAndIds.empty());
    BoxRewardsPanel* chest = UIManager::Instance().GetOpenView<BoxRewardsPanel>().Get();
    ASSERT_NE(chest, nullptr);
    int coins = 0;
    // Rewards lie flat in threes, with the type first and the amount last. Six numbers are read at
    // i = 0 and i = 3, and the i + 2 bound skips an incomplete group at the end.
    for (size_t i = 0; i + 2 < gift->rewards.size(); i += 3)
        if (gift->rewards[i] == static_cast<int>(AssetType::Coin)) coins += gift->rewards[i + 2];
    // Read while the chest panel is already open, so the check below also proves that the coins
    // come with the panel's taps and not with its opening.
    const int before = Coins();
    Frames(40);
    Tap(chest->GetGameObject("background"));
    Tap(chest->GetGameObject("background"));
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    EXPECT_EQ(Coins(), before + coins);
}

TEST_F(SailingRace, ARaceOverWithoutAPlaceGivesNoChestAndTheCloseButtonReturns) {
    // All three rivals have finished, so the player's 11 levels leave them fourth.
    Group(1, 11, 0, {Entry("r1", 15, 10), Entry("r2", 15, 20), Entry("r3", 15, 30)});
    SeaMission* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->closeBtnGObj.Get()->activeSelf());
    // The race is already settled two frames after opening; without a prize there is no 3 s wait
    // before it.
    EXPECT_EQ(s->isExpire(), 2);
    // Longer than the 210 frames within which the winner's chest appears in the test above, so a
    // late chest would be caught too.
    Frames(240);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    Tap(view->closeBtnGObj.Get());
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SeaMissionWindow>());
}

TEST_F(SailingRace, BoatsSailOnlyFromTheCountsShownLastAndAFinisherShowsItsChest) {
    Group(0, 4, 0, {Entry("r1", 14, 0), Entry("r2", 2)});
    // These are the counts the entries hold now, so this first opening has nothing to animate.
    s->animationLevelCounts = {4, 14, 2};
    SeaMission* view = Open();
    ASSERT_NE(view, nullptr);
    SeaMission_Boat* r1 = view->boats[1].Get();
    const float start = view->boatStartPointRTrans.Get()->position().y;
    const float finish = view->boatNearEndPointRTrans.Get()->position().y;
    // A boat stands at its share of the way between the two markers. With start 0 and finish 300,
    // 14 of 15 levels would put it at 280.
    EXPECT_NEAR(r1->transform()->position().y, start + 14.0f / 15.0f * (finish - start), 0.01f);
    Frames(60);
    EXPECT_FALSE(r1->Sailing()) << "nothing changed: no sailing";
    // The place tags stand over their boats: r1 leads.
    EXPECT_FLOAT_EQ(view->tags[0].Get()->anchoredPosition().x,
                    view->players[1].Get()->transform()->localPosition().x);
    // The window has to close before the data changes, because sailing is worked out on opening,
    // from the counts shown last (r1: 14) to the current ones (15).
    UIManager::Instance().CloseUI<SeaMissionWindow>(false, false);
    Frames(5);

    // r1 finished since: it sails past the line to the resting place, its chest shows after.
    s->infoAndIds[1].info.levelCount = 15;
    s->infoAndIds[1].info.time = 50;
    view = Open();
    r1 = view->boats[1].Get();
    // The data already names a finisher, but the chest waits for the boat to arrive.
    EXPECT_FALSE(view->chests[0].Get()->gameObject()->activeSelf());
    Frames(45);
    EXPECT_TRUE(r1->Sailing());
    Frames(150);
    EXPECT_FALSE(r1->Sailing());
    // A finished boat rests at the end point and not at the near end point, which is where 15/15
    // of the way would put it.
    EXPECT_FLOAT_EQ(r1->transform()->position().y, view->boatEndPointRTrans.Get()->position().y);
    EXPECT_EQ(r1->ShownCount(), 15);
    EXPECT_TRUE(view->chests[0].Get()->gameObject()->activeSelf());
    // The shown counts now hold r1's 15, so opening the window again would find no difference to
    // sail.
    EXPECT_EQ(s->animationLevelCounts, (std::vector<int>{4, 15, 2}));
}

TEST_F(SailingRace, TheStartPanelDoublesAsHelpOnceJoined) {
    // 0 is a race the player has joined, which turns the panel into a help page: no confirm
    // button, and the description moved by 105 from -306 to -411.
    s->_isExpire = 0;
    UIManager::Instance().OpenUI<SeaMissionStartPanel>();
    Frames(30);
    SeaMissionStartPanel* p = UIManager::Instance().GetOpenView<SeaMissionStartPanel>().Get();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->GetGameObject("Content/confirm_btn")->activeSelf());
    EXPECT_FLOAT_EQ(p->GetComponent<plat::RectTransform>("Content/Des")->anchoredPosition().y, -306 - 105);
}
