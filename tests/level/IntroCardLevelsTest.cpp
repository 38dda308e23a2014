// The intro cards of the main levels: every element a main level brings has one card, at the
// level that first brings it or, when that level's start already shows another card, at a later
// free level (one that holds it again where there is one); each level start shows the card its
// row names, read from the levels the game loads and the card the running level start opens.
// Each carded element has its text, its picture and its demo.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "LevelRunFixture.h"
#include "app/Global.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/GuidePanelConfig.h"
#include "core/UtilsString.h"
#include "home/GuideItem.h"
#include "home/GuidePanel.h"
#include "home/GuidePanelType.h"
#include "level/LevelInfo.h"
#include "level/elements/BallElement.h"
#include "platform/store/Resources.h"
#include "platform/store/Sprites.h"
#include "shooter/Tower.h"

namespace {

using IntroCardLevels = LevelRun;

// What main level `number` holds, as intro-card types (its element list, its boss, and bases to
// switch the shooter between), and the card its start opens with the guide switch on (-1: none).
struct LevelStart {
    std::set<int> held;
    int card = -1;
};

template <typename Tick>
LevelStart StartOf(int number, Tick tickUntil) {
    LevelStart out;
    Global::isGuideToggle = true;
    std::string error;
    if (!LevelRunner::LoadByNumber(number, error)) {
        ADD_FAILURE() << error;
        return out;
    }
    auto card = [] { return UIManager::Instance().GetOpenView<GuidePanel>().Get(); };
    // The list fills when the level's set-up runs, in its first frames of loading; the card opens
    // as the level's start hands over to play, which it then holds paused.
    auto started = [&card] {
        return card() || (GameData::HasMyGameData() && GameData::MyGameData()->IsPlaying());
    };
    if (!tickUntil(started)) ADD_FAILURE() << "level " << number << " does not start";
    tickUntil([&card] { return card() != nullptr; }, 5);
    if (GuidePanel* c = card()) out.card = static_cast<int>(c->Type());
    const GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    if (data && data->m_BallElement)
        for (int t : data->m_BallElement->GetGuideBallList()) out.held.insert(t);
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level) {
        ADD_FAILURE() << "level " << number << " not loaded";
        return out;
    }
    if (!level->bossInfos.empty()) out.held.insert(static_cast<int>(GuidePanelType::Boss));
    if (level->towerInfos.size() > 1 && level->towerMoveType == static_cast<int>(TowerMoveType::Default))
        out.held.insert(static_cast<int>(GuidePanelType::SwitchTower));
    return out;
}

TEST_F(IntroCardLevels, EveryElementOfTheMainLevelsGetsOneCardAtOrAfterItsFirstLevel) {
    const int levels = GlobalConfig::GetData(Global_Key::Level_Count)->value_int;
    struct GuideSwitchOff {
        ~GuideSwitchOff() { Global::isGuideToggle = false; }
    } off;
    std::vector<LevelStart> starts(static_cast<size_t>(levels) + 1);
    for (int n = 1; n <= levels; ++n) {
        Restart();
        starts[static_cast<size_t>(n)] =
            StartOf(n, [this](auto pred, int frames = 4000) { return TickUntil(pred, frames); });
    }
    Restart();
    auto holds = [&starts](int n, int type) { return starts[static_cast<size_t>(n)].held.count(type) == 1; };
    std::map<int, int> first;  // element: the first main level holding it
    for (int n = levels; n >= 1; --n)
        for (int t : starts[static_cast<size_t>(n)].held) first[t] = n;

    const auto& rows = GuidePanelConfig::Instance().dataArray;
    ASSERT_FALSE(rows.empty());
    std::map<int, int> cardAt;  // level: the type of its card (the first row of the level wins)
    std::set<int> carded;
    for (const GuidePanelConfigData& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.id) + " at level " + std::to_string(row.level));
        ASSERT_GE(row.level, 1);
        ASSERT_LE(row.level, levels);
        EXPECT_TRUE(cardAt.emplace(row.level, row.id).second) << "a second card for the level never shows";
        EXPECT_TRUE(carded.insert(row.id).second) << "a second card for the element";
    }
    for (const GuidePanelConfigData& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.id) + " at level " + std::to_string(row.level));
        ASSERT_TRUE(first.count(row.id)) << "no main level holds it";
        const int from = first[row.id];
        EXPECT_GE(row.level, from) << "shown before the player meets it";
        if (row.level == from) continue;
        // Moved on only because its first level shows another card, and no further than needed:
        // each level in between that holds it again shows a card of its own.
        EXPECT_TRUE(cardAt.count(from)) << "its first level shows no card";
        bool backLater = false;
        for (int n = from + 1; n <= levels; ++n) backLater |= holds(n, row.id);
        if (backLater) {
            EXPECT_TRUE(holds(row.level, row.id)) << "shown where it is not while a level with it was free";
        }
        for (int n = from + 1; n < row.level; ++n) {
            if (holds(n, row.id)) {
                EXPECT_TRUE(cardAt.count(n)) << "level " << n << " holds it and shows no card";
            }
        }
    }
    for (const auto& [type, level] : first)
        EXPECT_TRUE(carded.count(type)) << "element " << type << " of level " << level << " has no card";
    // The running level start opens exactly the card of its level, and a level that brings an
    // element shows one.
    std::set<int> seen;
    for (int n = 1; n <= levels; ++n) {
        const LevelStart& s = starts[static_cast<size_t>(n)];
        const auto row = cardAt.find(n);
        EXPECT_EQ(s.card, row == cardAt.end() ? -1 : row->second) << "level " << n;
        bool brings = false;
        for (int t : s.held) brings |= seen.insert(t).second;
        if (brings) {
            EXPECT_NE(s.card, -1) << "level " << n << " brings an element and shows no card";
        }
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
