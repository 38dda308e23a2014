// The chest panel on the home screen's data: entrance, open, claim; the rewards are booked at
// the claim (also with shooter chips, whose card panel would otherwise hold them back); the
// extra list a video unlocks.
#include <gtest/gtest.h>

#include <memory>

#include "../home/HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "home/MainMap.h"
#include "hud/BoxRewardsPanel.h"
#include "hud/IssueTowerCardPanel.h"
#include "platform/store/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
int Count(AssetType t) {
    return AssetDataMgr::GetAssetData(t).count();
}

class BoxRewards : public HomeFixture {
protected:
    BoxRewardsPanel* Open(std::shared_ptr<BoxRewardsPanelData> d) {
        UIManager::Instance().OpenUI<BoxRewardsPanel>(d);
        Frames(1);
        return UIManager::Instance().GetOpenView<BoxRewardsPanel>().Get();
    }
    std::shared_ptr<BoxRewardsPanelData> Chest(std::vector<int> rewards) {
        auto d = std::make_shared<BoxRewardsPanelData>();
        d->chestType = 1;
        d->qVCResGetFrom = QVCResGetFrom::boxLevel;
        d->rewards = std::move(rewards);
        d->getCallback = [this] {
            ++got;
            coinsAtClaim = Count(AssetType::Coin);
        };
        d->closeback = [this] { ++closed; };
        return d;
    }
    int got = 0, closed = 0, coinsAtClaim = -1;
};
}  // namespace

TEST_F(BoxRewards, TheFirstTapOpensTheSecondClaimsAndBooksTheRewards) {
    const int coins = Count(AssetType::Coin), hammers = Count(AssetType::Hammer);
    BoxRewardsPanel* p = Open(Chest({1, 0, 300, 12, 0, 2}));
    ASSERT_NE(p, nullptr);
    // During the entrance a tap does nothing.
    Tap(p->GetGameObject("background"));
    EXPECT_FALSE(p->IsOpenChest());
    Frames(40);
    Tap(p->GetGameObject("background"));
    EXPECT_TRUE(p->IsOpenChest());
    EXPECT_EQ(p->AnimState(), 2);
    EXPECT_TRUE(p->GetGameObject("OpenChest/Chest_Box/props_2")->activeSelf());
    // The open chest no longer shows its closed picture nor asks to be opened.
    EXPECT_FALSE(p->GetGameObject("OpenChest/Chest_Box/boxclosed")->activeSelf());
    EXPECT_TRUE(p->GetGameObject("OpenChest/Chest_Box/boxtop")->activeSelf());
    auto* hint = p->GetComponent<plat::Text>("OpenChest/Text (TMP)");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), UtilsString::LanguageText(Language_Key::Reward_TaptoClaim));
    EXPECT_EQ(Count(AssetType::Coin), coins) << "nothing is booked before the claim";
    Tap(p->GetGameObject("background"));
    EXPECT_EQ(got, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    EXPECT_EQ(Count(AssetType::Coin), coins + 300);
    EXPECT_EQ(Count(AssetType::Hammer), hammers + 2);
}

TEST_F(BoxRewards, EveryChestTheGameOpensShowsItsOwnFourPictures) {
    // Chest_1..Chest_5 (kind - 30), the chapter chest of the map, the level-key chest (5) and
    // the shooter chest: each of the four chest images names a picture that is shipped.
    const int kinds[] = {0, 1, 2, 3, 4, MainMap::kChapterChestArt, 5, 999};
    for (int kind : kinds) {
        auto d = Chest({1, 0, 10});
        d->chestType = kind;
        BoxRewardsPanel* p = Open(d);
        ASSERT_NE(p, nullptr) << "chest " << kind;
        for (const char* part : {"boxback", "boxfront", "boxtop", "boxclosed"}) {
            auto* img =
                p->GetGameObject(std::string("OpenChest/Chest_Box/") + part)->GetComponent<plat::Image>();
            ASSERT_NE(img, nullptr) << part;
            EXPECT_TRUE(plat::Sprites::Exists(img->sprite()))
                << "chest " << kind << " " << part << ": " << img->sprite();
        }
        UIManager::Instance().CloseUI<BoxRewardsPanel>(false, false);
        Frames(5);
    }
}

TEST_F(BoxRewards, WithShooterChipsTheBaseRewardsAreBookedAtTheClaim) {
    const int coins = Count(AssetType::Coin), chips = Count(AssetType::TowerChip);
    auto d = Chest({100, 0, 5, 1, 0, 200, 100, 0, 10});
    d->chestType = 999;
    BoxRewardsPanel* p = Open(d);
    ASSERT_NE(p, nullptr);
    Frames(40);
    Tap(p->GetGameObject("background"));
    EXPECT_EQ(p->AnimState(), 5);
    Tap(p->GetGameObject("background"));
    EXPECT_EQ(got, 1);
    EXPECT_EQ(coinsAtClaim, coins) << "the opener is told first";
    // The chest is claimed: its coins are in the player's data at once, and the chip sum goes
    // on to the card panel, which draws it as shooter fragments.
    EXPECT_EQ(Count(AssetType::Coin), coins + 200);
    EXPECT_EQ(Count(AssetType::TowerChip), chips);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    Frames(2);
    IssueTowerCardPanel* cards = UIManager::Instance().GetOpenView<IssueTowerCardPanel>().Get();
    ASSERT_NE(cards, nullptr);
    int drawn = 0;
    for (const TowerClipInfo& c : cards->Clips()) drawn += c.count;
    EXPECT_EQ(drawn, 15);
}

TEST_F(BoxRewards, AnExtraListWaitsForTheVideoAndIsBookedAsVideoExtra) {
    const int coins = Count(AssetType::Coin), bombs = Count(AssetType::ColorBomb);
    auto d = Chest({1, 0, 50});
    d->qVCResGetFrom = QVCResGetFrom::none;  // its first video is the daily one
    d->extraReward_1 = {11, 0, 1};
    BoxRewardsPanel* p = Open(d);
    ASSERT_NE(p, nullptr);
    Frames(40);
    Tap(p->GetGameObject("background"));
    EXPECT_EQ(p->AnimState(), 4);
    // An extra offer: the background does not claim.
    Tap(p->GetGameObject("background"));
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    Tap(p->GetGameObject("OpenChest/video_btn"));
    Frames(5);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(Count(AssetType::Coin), coins + 50);
    EXPECT_EQ(Count(AssetType::ColorBomb), bombs + 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
}

TEST(BoxRewardsNodes, VideoNodesBySource) {
    EXPECT_STREQ(BoxRewardsPanel::NodesFor(QVCResGetFrom::boxLevel).later, "v_extraChestChapter_1");
    EXPECT_STREQ(BoxRewardsPanel::NodesFor(QVCResGetFrom::boxBattlePassFree).first, "v_extraChestBattlePass");
    EXPECT_STREQ(BoxRewardsPanel::NodesFor(QVCResGetFrom::none).report, "v_extraChestDailyTask");
}
