// The mining race screen on the home screen's data: a decided stage drives the winning cart past
// the finish, settles the stage and hands the player's chest to the chest panel, whose claim
// books the prize; a lost stage stops the player's cart one short and brings the close button
// back; the cart animates only the change since it was shown last.
#include <gtest/gtest.h>

#include <memory>

#include "HomeFixture.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/configs/MineMissionConfig.h"
#include "events/races/MineMissoin.h"
#include "events/races/MineMissoinCar.h"
#include "events/races/MineMissoinPanel.h"
#include "events/races/MineMissoinStartPanel.h"
#include "events/races/SeaMisson_Player.h"
#include "hud/BoxRewardsPanel.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/MineMissoinDataMgr.h"

namespace {
SeaMissionRankingInfoAndId Entry(const std::string& id, int streak, int64_t time,
                                 const std::string& name = "") {
    SeaMissionRankingInfoAndId r;
    r.playerId = id;
    r.info.levelCount = streak;
    r.info.time = time;
    r.info.name = name.empty() ? id : name;
    r.info.headPortraitId = 3;
    return r;
}

int Coins() {
    return AssetDataMgr::GetAssetData(AssetType::Coin).count();
}

int CoinsOf(const std::vector<int>& reward) {
    int sum = 0;
    for (size_t i = 0; i + 2 < reward.size(); i += 3)
        if (reward[i] == static_cast<int>(AssetType::Coin)) sum += reward[i + 2];
    return sum;
}

class MiningRace : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        auto item = std::make_shared<plat::OpsItemState>();
        item->node = "ps_mineCart";
        item->ID = "mine";
        item->GROUP = "g";
        const int64_t now = plat::PublisherSdk::UtcTime();
        item->startTime = now - 3600;
        item->endTime = item->outsideEndTime = now + 2 * 86400;
        plat::PublisherSdk::SetItems("ps_mineCart", {item});
        MineMissoinDataMgr::_qVOPSItem.reset();
        MineMissoinDataMgr::UpdateQVOPSItem();
        ASSERT_TRUE(MineMissoinDataMgr::qVOPSItem());
        MineMissoinDataMgr::_qVOPSItem->SaveExtraParams("0");
        plat::PublisherSdk::SetAttribution("attribution_id", "me");
        PlayerDataMgr::Instance()->_lumatraUserIdMD5.reset();
        m = MineMissoinDataMgr::Instance();
        m->_mySeverMineMissoinInfos.playerId.clear();
        me = m->mySeverMineMissoinInfos().playerId;
        ASSERT_FALSE(me.empty());
    }
    // A joined stage-1 room refreshed a moment ago: the screen shows it without a request.
    void Room(int mine, std::vector<SeaMissionRankingInfoAndId> rivals, int64_t myTime = 100) {
        m->_isExpire = 0;
        m->_currentStage = 1;
        m->_currentJoinRoom = "room-1";
        m->_successiveVictoryCount = mine;
        m->_mySeverMineMissoinInfos.info.levelCount = mine;
        m->_mySeverMineMissoinInfos.info.time = myTime;
        m->_severMineMissoinInfos = {m->_mySeverMineMissoinInfos};
        for (auto& r : rivals) m->_severMineMissoinInfos.push_back(r);
        m->_updateRankTime = plat::Time::time();
    }
    MineMissoin* Open() {
        UIManager::Instance().OpenUI<MineMissoinPanel>();
        Frames(2);
        MineMissoinPanel* p = UIManager::Instance().GetOpenView<MineMissoinPanel>().Get();
        return p ? p->mineMissoin() : nullptr;
    }
    MineMissoinDataMgr* m = nullptr;
    std::string me;
};
}  // namespace

TEST_F(MiningRace, AWonStageDrivesPastTheFinishSettlesAndPaysTheChestOnce) {
    Room(3, {Entry("r1", 1, 50, "Rival with a long name"), Entry("r2", 2, 60), Entry("r3", 0, 70)});
    const std::vector<int> prize = MineMissionConfig::GetData(0)->reward_1;
    ASSERT_FALSE(prize.empty());
    MineMissoin* view = Open();
    ASSERT_NE(view, nullptr);
    // Four lanes of five shown (one place empty), the rivals in the room's order.
    ASSERT_EQ(view->mineMissoinItemInfos.size(), 5u);
    EXPECT_TRUE(view->mineMissoinItemInfos[3].car.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(view->mineMissoinItemInfos[4].car.Get()->gameObject()->activeSelf());
    EXPECT_EQ(view->mineMissoinItemInfos[1].player.Get()->ShownName(), "Rival w..");
    EXPECT_NEAR(view->mineMissoinItemInfos[0].track.Get()->anchoredPosition().x, -426.67f, 0.01f);
    // The stage is decided at once: the close button is gone and the stage moved on.
    EXPECT_FALSE(view->closeButton()->activeSelf());
    EXPECT_EQ(m->isExpire(), 4);
    EXPECT_EQ(m->currentStage(), 2);
    // A rival shown for the first time stands at its count at once.
    MineMissoinCar* rival = view->mineMissoinItemInfos[2].car.Get();
    EXPECT_FLOAT_EQ(rival->LocalY(), rival->startPovot - rival->oneLevelDistance * 2);
    // The player's cart drives from 0 past the finish in 2 s (after 0.2 s).
    MineMissoinCar* own = view->mineMissoinItemInfos[0].car.Get();
    EXPECT_FLOAT_EQ(own->LocalY(), own->startPovot);
    Frames(70);
    EXPECT_TRUE(own->Animating());
    EXPECT_TRUE(UIManager::Instance().IsOpen<MineMissoinPanel>());
    Frames(100);
    EXPECT_TRUE(view->mineMissoinItemInfos[0].car.Get() != nullptr);
    EXPECT_FALSE(UIManager::Instance().IsOpen<MineMissoinPanel>()) << "the chest panel takes over";
    BoxRewardsPanel* chest = UIManager::Instance().GetOpenView<BoxRewardsPanel>().Get();
    ASSERT_NE(chest, nullptr);
    const int before = Coins();
    Frames(40);
    Tap(chest->GetGameObject("background"));
    Tap(chest->GetGameObject("background"));
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    EXPECT_EQ(Coins(), before + CoinsOf(prize));
}

TEST_F(MiningRace, ALostStageStopsTheOwnCartShortAndTheCloseButtonReturns) {
    // The rival reached the target first; the player got there later and stops one short.
    Room(3, {Entry("r1", 3, 50)}, 200);
    MineMissoin* view = Open();
    ASSERT_NE(view, nullptr);
    MineMissoinCar* own = view->mineMissoinItemInfos[0].car.Get();
    EXPECT_FLOAT_EQ(own->LocalY(), own->startPovot - own->oneLevelDistance * 2);
    EXPECT_EQ(own->numTMP.Get()->text(), "2");
    EXPECT_EQ(m->currentStage(), 1) << "a lost stage is played again";
    EXPECT_EQ(m->isExpire(), 4);
    EXPECT_FALSE(view->closeButton()->activeSelf());
    Frames(70);
    EXPECT_TRUE(view->closeButton()->activeSelf()) << "back after a second";
    Frames(150);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    // The crown stands over the leader's lane.
    const float leaderX = view->mineMissoinItemInfos[1].track.Get()->transform()->localPosition().x;
    EXPECT_FLOAT_EQ(view->firestImg.Get()->transform()->localPosition().x, leaderX);
    Tap(view->closeButton());
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<MineMissoinPanel>());
}

TEST_F(MiningRace, TheCartAnimatesOnlyWhatChangedSinceItsLastShowing) {
    Room(1, {Entry("r1", 4, 50), Entry("r2", 0, 60)});
    m->_currentStage = 2;  // target 5, four lanes
    MineMissoin* view = Open();
    ASSERT_NE(view, nullptr);
    MineMissoinCar* r1 = view->mineMissoinItemInfos[1].car.Get();
    EXPECT_FLOAT_EQ(r1->LocalY(), r1->startPovot - r1->oneLevelDistance * 4);
    UIManager::Instance().CloseUI<MineMissoinPanel>(false, false);
    Frames(5);
    // r1 lost since (4 -> 1): ore breaks, rolls back, climbs to 1; the same count again stays put.
    m->_severMineMissoinInfos[1].info.levelCount = 1;
    m->_updateRankTime = plat::Time::time();
    view = Open();
    ASSERT_EQ(view->mineMissoinItemInfos[1].car.Get(), r1) << "the cached screen keeps its carts";
    EXPECT_FLOAT_EQ(r1->LocalY(), r1->startPovot - r1->oneLevelDistance * 4);
    Frames(30);
    EXPECT_TRUE(r1->effArray[2].Get()->activeSelf()) << "the yellow stage's break flash";
    Frames(70);
    EXPECT_FLOAT_EQ(r1->LocalY(), r1->startPovot) << "rolled back to the bottom";
    Frames(150);
    EXPECT_FALSE(r1->Animating());
    EXPECT_FLOAT_EQ(r1->LocalY(), r1->startPovot - r1->oneLevelDistance);
    EXPECT_EQ(r1->numTMP.Get()->text(), "1");
}

TEST_F(MiningRace, TheStartPanelLeadsIntoTheRaceScreenWhichJoinsTheRoom) {
    m->_isExpire = 3;
    m->_currentStage = 3;
    UIManager::Instance().OpenUI<MineMissoinStartPanel>();
    Frames(30);
    MineMissoinStartPanel* p = UIManager::Instance().GetOpenView<MineMissoinStartPanel>().Get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetComponent<plat::Text>("Content/TitleBackground/title_text")->text(), "Mining Race Ⅲ");
    Tap(p->GetGameObject("Content/confirm_btn"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<MineMissoinStartPanel>());
    MineMissoinPanel* race = UIManager::Instance().GetOpenView<MineMissoinPanel>().Get();
    ASSERT_NE(race, nullptr);
    // No service answers here: the join stays pending behind the loading indicator.
    EXPECT_TRUE(race->GetGameObject("Content/loading")->activeSelf());
    EXPECT_FALSE(race->GetGameObject("Content/Lanes")->activeSelf());
    EXPECT_TRUE(race->mineMissoin()->closeButton()->activeSelf());
}
