// The shooter-card panels: a grant of chips becomes cards, surplus fragments show their crowns
// and are sold, and the crowns credited, once, at the tap that closes the panel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/configs/TowerSkinConfig.h"
#include "core/EngineRandom.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "hud/IssueTowerCardPanel.h"
#include "hud/TowerBoxRewardPanel.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/skins/TowerCard.h"

namespace {

// The tests grant fragments to a known skin collection and follow them through a panel until the
// crowns are paid. OnlyOwnedSkinTwo narrows the draw to one finished skin, so the number of crowns
// is simply the fragments granted times the selling price. Seconds then moves frames and timers on
// together, and taps are sent both before and after the cards are ready. The collection and the
// crown count are shared singletons, so a test compares crowns with the amount it read at its
// start.
class TowerCardPanels : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The data is reloaded before the pointer is taken, so skins refers to the instance in use
        // after the reload. The fixed seed makes the random draws repeatable.
        DataMgrBase<TowerSkinDataMgr>::ReloadData();
        skins = TowerSkinDataMgr::Instance();
        EngineRandom::InitState(3);
    }
    void TearDown() override {
        // Tests write straight into the shared skin list; reloading drops those changes before the
        // next test.
        DataMgrBase<TowerSkinDataMgr>::ReloadData();
        HomeFixture::TearDown();
    }
    void Seconds(float s) {
        // One step is a frame followed by 1/60 s on the timers. The step count is cut to a whole
        // number, so 0.5 s gives 30 steps.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            Frames(1);
            TimerManager::Instance().Update(1.0f / 60);
        }
    }
    // Only skin 2 can drop, and it is owned: every fragment of a chest is surplus.
    int OnlyOwnedSkinTwo() {
        for (TowerSkin& s : skins->towerSkin) s.unLock = s.skinId == 2;
        const int need = TowerSkinConfig::GetData(2)->debrisNum;
        TowerSkin* two = skins->GetTowerSkin(2);
        two->isBuy = true;
        // The count is set to exactly what the skin needs, so each further fragment is surplus. A
        // grant of 12 makes need + 12, and selling brings it back to need, the value returned
        // here.
        two->debrisCount = need;
        return need;
    }
    static int Crowns() { return AssetDataMgr::GetAssetData(AssetType::Crown).count(); }
    TowerSkinDataMgr* skins = nullptr;
};

TEST_F(TowerCardPanels, SurplusFragmentsAreSoldAndCreditedOnceAtTheClosingTap) {
    const int need = OnlyOwnedSkinTwo();
    const int price = TowerSkinConfig::GetData(2)->debrisSellPrice;
    const int before = Crowns();
    UIManager::Instance().OpenUI<IssueTowerCardPanel>(
        std::make_shared<IssueTowerCardPanelData>(nullptr, 12, QVCResGetFrom::BoxTurret_ftee, nullptr));
    Frames(2);
    IssueTowerCardPanel* p = UIManager::Instance().GetOpenView<IssueTowerCardPanel>().Get();
    ASSERT_NE(p, nullptr);
    // Twelve chips of a single kind are gathered into one clip, not twelve.
    ASSERT_EQ(p->Clips().size(), 1u);
    EXPECT_EQ(p->Clips()[0].id, 2);
    // A tap while the cards still come out is ignored.
    Tap(p->GetGameObject("Btn"));
    EXPECT_TRUE(UIManager::Instance().IsOpen<IssueTowerCardPanel>());
    Seconds(4);
    ASSERT_TRUE(p->Ready());
    TowerCard* card = p->Cards()[0];
    EXPECT_EQ(card->addCrownCount, 12 * price);
    EXPECT_NE(card->transform()->Find("Content/DuplicateCoin"), nullptr);
    // Shown, not sold: an app closed now keeps the fragments.
    EXPECT_EQ(skins->GetTowerSkin(2)->debrisCount, need + 12);
    EXPECT_EQ(Crowns(), before);
    Tap(p->GetGameObject("Btn"));
    Seconds(2);
    EXPECT_FALSE(UIManager::Instance().IsOpen<IssueTowerCardPanel>());
    EXPECT_EQ(Crowns(), before + 12 * price);
    EXPECT_EQ(skins->GetTowerSkin(2)->debrisCount, need);
    // A further wait shows that no late timer or animation pays the crowns again.
    Seconds(2);
    EXPECT_EQ(Crowns(), before + 12 * price);
}

TEST_F(TowerCardPanels, TheChestOpensOnTheFirstTapAndCreditsItsCrownsOnTheSecond) {
    OnlyOwnedSkinTwo();
    const int price = TowerSkinConfig::GetData(2)->debrisSellPrice;
    const int before = Crowns();
    // The five fragments are drawn here and handed to the panel, whereas IssueTowerCardPanel is
    // given a number of chips.
    auto clips = skins->DebrisWeight(5, QVCResGetFrom::BoxTurret_coin);
    UIManager::Instance().OpenUI<TowerBoxRewardPanel>(
        std::make_shared<TowerBoxRewardPanelData>(TowerBoxRewardPanel::ChestType::Purple, clips));
    Frames(2);
    TowerBoxRewardPanel* p = UIManager::Instance().GetOpenView<TowerBoxRewardPanel>().Get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetComponent<plat::Image>("OpenChest/Chest_Box/boxtop")->sprite(),
              "Assets/Arts/Textures/Single/Chest/turret_B_03.png");
    Seconds(1);
    Tap(p->GetGameObject("Btn"));
    EXPECT_EQ(p->AnimState(), 2);
    // Converting: a second tap does nothing yet.
    Seconds(0.5f);
    Tap(p->GetGameObject("Btn"));
    EXPECT_TRUE(UIManager::Instance().IsOpen<TowerBoxRewardPanel>());
    Seconds(2);
    EXPECT_EQ(p->Cards()[0]->addCrownCount, 5 * price);
    // The card already shows its 5 * price crowns, but the player's balance waits for the closing
    // tap.
    EXPECT_EQ(Crowns(), before);
    Tap(p->GetGameObject("Btn"));
    Seconds(2);
    EXPECT_FALSE(UIManager::Instance().IsOpen<TowerBoxRewardPanel>());
    EXPECT_EQ(Crowns(), before + 5 * price);
}

TEST_F(TowerCardPanels, OnTheHomePageTheCardsFlyToTheCollectionButtonAndTheirCrownsCountOnce) {
    OpenHome(1);
    OnlyOwnedSkinTwo();
    const int price = TowerSkinConfig::GetData(2)->debrisSellPrice;
    const int before = Crowns();
    std::vector<int> landed;
    // Each landing adds its skin id, so comparing the list with {2} checks both which card landed
    // and that it landed once.
    auto reg = TypeEventSystem::Register<EventType::TowerSkinItemAnimatorUpdate>(
        this, std::function<void(const EventType::TowerSkinItemAnimatorUpdate&)>(
                  [&](const auto& e) { landed.push_back(e.TowerSkinId); }));
    bool closed = false;
    UIManager::Instance().OpenUI<IssueTowerCardPanel>(std::make_shared<IssueTowerCardPanelData>(
        nullptr, 12, QVCResGetFrom::BoxTurret_ftee, [&] { closed = true; }));
    Frames(2);
    IssueTowerCardPanel* p = UIManager::Instance().GetOpenView<IssueTowerCardPanel>().Get();
    ASSERT_NE(p, nullptr);
    Seconds(4);
    ASSERT_TRUE(p->Ready());
    Tap(p->GetGameObject("Btn"));
    // Three frames are enough for the panel to close but too few for the card to land; a longer
    // wait would miss the state in between.
    Frames(3);
    // The panel goes at once; the card's copy is on its way, its crowns already counted.
    EXPECT_FALSE(UIManager::Instance().IsOpen<IssueTowerCardPanel>());
    EXPECT_TRUE(landed.empty());
    // The close callback waits for the landing and does not run when the panel disappears.
    EXPECT_FALSE(closed);
    EXPECT_EQ(Crowns(), before + 12 * price);
    Seconds(2);
    EXPECT_EQ(landed, std::vector<int>{2}) << "the card lands on the collection button once";
    EXPECT_TRUE(closed);
    EXPECT_EQ(Crowns(), before + 12 * price) << "landing credits nothing more";
}

TEST_F(TowerCardPanels, AGrantOfManyKindsFillsAtMostTheSixCards) {
    // Every skin but id 0 can drop, which gives the draw more kinds than there are cards.
    for (TowerSkin& s : skins->towerSkin) s.unLock = s.skinId != 0;
    UIManager::Instance().OpenUI<IssueTowerCardPanel>(
        std::make_shared<IssueTowerCardPanelData>(nullptr, 60, QVCResGetFrom::mileStone, nullptr));
    Frames(2);
    IssueTowerCardPanel* p = UIManager::Instance().GetOpenView<IssueTowerCardPanel>().Get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Clips().size(), 6u);
    Seconds(6);
    int shown = 0, total = 0;
    // Empty or inactive card slots are passed over. The sum must still be 60, so limiting the
    // kinds to six may not lose any chips.
    for (TowerCard* c : p->Cards())
        if (c && c->gameObject()->activeSelf()) {
            ++shown;
            total += c->count();
        }
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(total, 60);
}

}  // namespace
