// Reward slots: which display an asset type and amount picks, the count and duration texts, and
// the avatar frame's glow.
#include <gtest/gtest.h>

#include "DataMgrTest.h"
#include "app/widgets/Asset.h"
#include "app/widgets/AssetContainer.h"
#include "app/widgets/HeadPortrait.h"
#include "app/widgets/InfiniteAsset.h"
#include "app/widgets/SpecialName.h"
#include "core/Tool.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"

namespace {
// Feeds one reward slot a series of asset types and amounts and checks which display it shows and
// with what text. The slot builds a display when it is first needed, then hides and reuses it, so
// the tests call Initialize repeatedly on the same slot and look at what is left from the call
// before. Duration texts come from the language table written here, in the language of the current
// player profile.
class RewardWidgetsTest : public DataFixture {
protected:
    void WriteTables() override {
        DataFixture::WriteTables();
        WriteData("Configs/LanguageConfig.json", R"([
            {"id": 65, "english": "{0}s", "chinese": "{0}秒"}, {"id": 66, "english": "{0}m", "chinese": "{0}分"},
            {"id": 67, "english": "{0}h", "chinese": "{0}小时"}, {"id": 68, "english": "{0}d", "chinese": "{0}天"}])");
    }
    void SetUp() override {
        DataFixture::SetUp();
        // The profile is asked at each lookup, so a test can switch the language by setting
        // LangUage alone.
        LanguageText::SetLanguageSource([] { return PlayerDataMgr::Instance()->LangUage; });
        slot = plat::GameObject::Create("Slot")->AddComponent<AssetContainer>();
    }
    void TearDown() override {
        // The source reaches into the player manager, so it is removed before the base fixture
        // tears down.
        LanguageText::SetLanguageSource(nullptr);
        DataFixture::TearDown();
    }
    static std::string TextOf(const plat::Handle<plat::Text>& t) { return t.Get() ? t->text() : "<none>"; }

    AssetContainer* slot = nullptr;
};
}  // namespace

TEST_F(RewardWidgetsTest, TheTwoArgumentFormReadsLargeCountsAsSecondsExceptForCoins) {
    // For a life, 3600 is taken as seconds and gives "1h" on the timed display; the same number
    // for coins below is a plain count.
    slot->Initialize(AssetType::Life, 3600);
    ASSERT_NE(slot->infiniteAsset.Get(), nullptr);
    EXPECT_EQ(slot->infiniteAsset->gameObject()->name(), "Res_1");
    EXPECT_EQ(TextOf(slot->infiniteAsset->countTMP), "1h");
    EXPECT_FALSE(slot->infiniteAsset->infiniteIcon->activeSelf());  // lives show no unlimited mark
    EXPECT_EQ(slot->asset(), nullptr);

    slot->Initialize(AssetType::Coin, 3600);
    ASSERT_NE(slot->asset(), nullptr);
    EXPECT_EQ(slot->asset()->gameObject()->name(), "Res_0");
    EXPECT_TRUE(slot->asset()->gameObject()->activeSelf());
    // The timed display is hidden but still exists, ready for the next timed reward.
    EXPECT_FALSE(slot->infiniteAsset->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(slot->asset()->countTMP), "3600");

    slot->Initialize(AssetType::GainBallClip, 300);  // always a count, the same display reused
    EXPECT_EQ(TextOf(slot->asset()->countTMP), "300");
    // Three Initialize calls leave two children: one timed display and one counted display, shared
    // by the coins and the clip.
    EXPECT_EQ(slot->transform()->childCount(), 2);
}

TEST_F(RewardWidgetsTest, CountsDurationsAndChests) {
    struct Case {
        int seconds;
        const char* text;
    };
    // The largest unit that fits is used and the rest is dropped: 5400 seconds are one and a half
    // hours and read "1h", and 86399, one second short of a day, reads "23h".
    for (const Case& c :
         {Case{59, "59s"}, Case{60, "1m"}, Case{5400, "1h"}, Case{86399, "23h"}, Case{90000, "1d"}})
        EXPECT_EQ(InfiniteAsset::DurationText(c.seconds), c.text) << c.seconds;

    slot->Initialize(AssetType::Chest_1, 1);
    // The pointer stays good across the next Initialize, because the chest and the hammer use the
    // same display.
    Asset* a = slot->asset();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->Icon(), nullptr);
    EXPECT_EQ(a->transform()->GetChild(0)->gameObject(), a->Icon());  // the icon comes first
    EXPECT_FALSE(a->countTMP->gameObject()->activeSelf());            // a chest shows no count
    slot->Initialize(AssetType::Hammer, 3);
    // The chest switched the count object off, so a reused display has to switch it on again.
    EXPECT_TRUE(a->countTMP->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(a->countTMP), "x3");
}

TEST_F(RewardWidgetsTest, ALanguageChangeRefreshesATimedDisplayWhenItShowsAgain) {
    // The explicit flag makes this a timed reward whatever the size of the number: 120 seconds
    // give "2m".
    slot->Initialize(AssetType::Life, true, 120);
    InfiniteAsset* timed = slot->infiniteAsset.Get();
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(TextOf(timed->countTMP), "2m");
    timed->gameObject()->SetActive(false);
    PlayerDataMgr::Instance()->LangUage = LangUageEnum::CN;
    // The text is rebuilt when the object becomes active, not when the language changes, so the
    // display is hidden and shown around the change.
    timed->gameObject()->SetActive(true);
    EXPECT_EQ(TextOf(timed->countTMP), "2分");
}

TEST_F(RewardWidgetsTest, SpecialNameAndAvatarsShowAloneAndTheFrameGlowFollowsItsLevel) {
    RankingDataInfoMgr::Instance()->UseName = "Ada";
    // Puts a counted display on screen first, so that the special name has something to hide.
    slot->Initialize(AssetType::Coin, 5);
    slot->Initialize(AssetType::SpecialName, 0);
    ASSERT_NE(slot->specialName.Get(), nullptr);
    EXPECT_EQ(TextOf(slot->specialName->nameTMP), "Ada");
    EXPECT_FALSE(slot->asset()->gameObject()->activeSelf());

    slot->Initialize(AssetType::HeadPortrait, 3);
    HeadPortrait* head = slot->headPortrait.Get();
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(slot->specialName->gameObject()->activeSelf());
    EXPECT_EQ(head->headImg->sprite(), Tool::GetHeadIconPath("3"));

    head->UpdateFrameUI(7);
    ASSERT_NE(head->smoothLight.Get(), nullptr);
    EXPECT_TRUE(head->smoothLight->activeSelf());
    // Level 7 glows and level 3 does not. The light is switched off and kept, so a reused portrait
    // must not carry over the glow of its last level.
    head->UpdateFrameUI(3);
    EXPECT_FALSE(head->smoothLight->activeSelf());
}
