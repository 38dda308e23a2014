// The intro cards of the main levels: each card opens at the level that first brings its element,
// read from the levels the game loads (the element list the level builds, its boss and its
// shooter bases), and each carded element has its text, its picture and its demo.
#include <map>
#include <set>
#include <vector>

#include "LevelRunFixture.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/GuidePanelConfig.h"
#include "core/UtilsString.h"
#include "home/GuideItem.h"
#include "home/GuidePanelType.h"
#include "level/LevelInfo.h"
#include "level/elements/BallElement.h"
#include "platform/store/Resources.h"
#include "platform/store/Sprites.h"
#include "shooter/Tower.h"

namespace {

using IntroCardLevels = LevelRun;

// The elements main level `number` holds, as intro-card types: its element list, its boss, and
// bases to switch the shooter between.
template <typename Tick>
std::set<int> ElementsOf(int number, Tick tickUntil) {
    std::string error;
    if (!LevelRunner::LoadByNumber(number, error)) {
        ADD_FAILURE() << error;
        return {};
    }
    // The list fills when the level's set-up runs, in its first frames of loading.
    if (!tickUntil([] { return GameData::HasMyGameData() && GameData::MyGameData()->IsPlaying(); }))
        ADD_FAILURE() << "level " << number << " does not start";
    std::set<int> out;
    const GameData* data = GameData::MyGameData();
    if (data && data->m_BallElement)
        for (int t : data->m_BallElement->GetGuideBallList()) out.insert(t);
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level) {
        ADD_FAILURE() << "level " << number << " not loaded";
        return out;
    }
    if (!level->bossInfos.empty()) out.insert(static_cast<int>(GuidePanelType::Boss));
    if (level->towerInfos.size() > 1 && level->towerMoveType == static_cast<int>(TowerMoveType::Default))
        out.insert(static_cast<int>(GuidePanelType::SwitchTower));
    return out;
}

TEST_F(IntroCardLevels, EachCardOpensAtTheLevelThatFirstBringsItsElement) {
    const int levels = GlobalConfig::GetData(Global_Key::Level_Count)->value_int;
    std::vector<std::set<int>> held(static_cast<size_t>(levels) + 1);
    for (int n = 1; n <= levels; ++n) {
        Restart();
        held[static_cast<size_t>(n)] = ElementsOf(n, [this](auto pred) { return TickUntil(pred, 4000); });
    }
    Restart();
    const auto& rows = GuidePanelConfig::Instance().dataArray;
    ASSERT_FALSE(rows.empty());
    std::map<int, int> cardAt;  // level: type of its card (the first row of the level wins)
    for (const GuidePanelConfigData& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.id) + " at level " + std::to_string(row.level));
        ASSERT_GE(row.level, 1);
        ASSERT_LE(row.level, levels);
        EXPECT_TRUE(held[static_cast<size_t>(row.level)].count(row.id)) << "the level does not hold it";
        for (int n = 1; n < row.level; ++n)
            EXPECT_FALSE(held[static_cast<size_t>(n)].count(row.id)) << "level " << n << " already held it";
        EXPECT_TRUE(cardAt.emplace(row.level, row.id).second) << "a second card for the level never shows";
    }
    // And no level brings an element without a card while its start shows none.
    std::set<int> seen;
    for (int n = 1; n <= levels; ++n) {
        bool brings = false;
        for (int t : held[static_cast<size_t>(n)]) brings |= seen.insert(t).second;
        EXPECT_EQ(brings, cardAt.count(n) == 1) << "level " << n;
    }
}

TEST_F(IntroCardLevels, EveryCardedElementHasItsTextPictureAndDemo) {
    for (const GuidePanelConfigData& row : GuidePanelConfig::Instance().dataArray) {
        SCOPED_TRACE(row.id);
        const auto type = static_cast<GuidePanelType>(row.id);
        const GuidePanelEntry& entry = GuidePanelCatalogue(type);
        ASSERT_FALSE(entry.desc.empty());
        const std::string text = UtilsString::LanguageText(entry.desc);
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text, entry.desc) << "no text for the key";
        // The placeholder composed for element keys without a text of their own says nothing of
        // how the element is dealt with: a card needs its element's own text.
        EXPECT_EQ(text.find("Clear the balls next to it to deal with it"), std::string::npos) << text;
        EXPECT_FALSE(entry.skin.empty());
        const GuideElementLook look = GuideElementPicture(type);
        EXPECT_TRUE(plat::Sprites::Exists(look.sprite)) << look.sprite;
        EXPECT_NE(look.sprite, "Assets/Arts/Textures/Scene/Ball/white_ball.png")
            << "a carded element shows its own picture, not a tinted plain ball";
        EXPECT_TRUE(plat::Resources::Exists(GuideItem::AddressOf(row.id))) << "its own demo";
    }
}

}  // namespace
