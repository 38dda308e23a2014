// The boss buff icons over the shooter: one per buff kind, shown again (the same object) when the
// buff comes back, hidden when it ends, destroyed with the shooter.
#include "ShooterLevelFixture.h"
#include "actors/bosses/buffs/BuffObject.h"
#include "level/elements/BuffElement.h"

TEST_F(ShooterLevel, BossBuffIconsHangOverTheShooterOnePerKindAndComeBackAsTheSameObject) {
    BuffElement& buffs = *data->m_BuffElement;
    buffs.AddBuff(11);  // slowed shots: the snow icon
    BuffObject* snow = tower->BuffIcon(static_cast<int>(BuffObjectType::BossSnow));
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->AssetAddress(), "Assets/Arts/Effects/Prefabs/effect_daodanxiaxue_icon.prefab");
    EXPECT_TRUE(snow->IsLoaded());
    EXPECT_EQ(snow->LocalPosition(), (plat::Vector3{0, 80, 0}));
    EXPECT_TRUE(snow->GetGameObjectRaw()->activeSelf());

    buffs.AddBuff(13);  // silence: a second icon beside the first
    BuffObject* silent = tower->BuffIcon(static_cast<int>(BuffObjectType::BossSilent));
    ASSERT_NE(silent, nullptr);
    EXPECT_NE(silent, snow);
    EXPECT_EQ(tower->BuffIcon(static_cast<int>(BuffObjectType::BossFire)), nullptr);

    buffs.RemoveBuffByType(BuffType::BossShootSpeed, false);
    EXPECT_FALSE(snow->GetGameObjectRaw()->activeSelf());
    EXPECT_TRUE(silent->GetGameObjectRaw()->activeSelf());
    buffs.AddBuff(11);
    EXPECT_EQ(tower->BuffIcon(static_cast<int>(BuffObjectType::BossSnow)), snow);
    EXPECT_TRUE(snow->GetGameObjectRaw()->activeSelf());
    EXPECT_EQ(snow->LocalPosition(), (plat::Vector3{0, 80, 0}));

    tower->Release();
    EXPECT_EQ(tower->BuffIcon(static_cast<int>(BuffObjectType::BossSnow)), nullptr);
    EXPECT_EQ(tower->BuffIcon(static_cast<int>(BuffObjectType::BossSilent)), nullptr);
}
