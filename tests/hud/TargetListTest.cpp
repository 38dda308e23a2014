// The level start and lose panels list a level's targets as icons with a short text (never a
// raw id), show a multiwave level as its titled wave row, and wear the level's difficulty skin.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "AppBootFixture.h"
#include "core/UtilsString.h"
#include "hud/GameDiffictBackground.h"
#include "hud/GameStartPanel.h"
#include "hud/GameTarget_MultiwaveAndName.h"
#include "hud/NGameTargetItem.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace {

std::string TextOf(plat::GameObject* entry, const char* child) {
    plat::Transform* t = entry ? entry->transform()->Find(child) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
}
std::string SpriteOf(plat::GameObject* go, const char* child = nullptr) {
    plat::Transform* t = go ? (child ? go->transform()->Find(child) : go->transform()) : nullptr;
    auto* img = t ? t->gameObject()->GetComponent<plat::Image>() : nullptr;
    return img ? img->sprite() : std::string("<none>");
}

class TargetList : public AppBoot {
protected:
    GameStartPanel* OpenStart(LevelInfo& info) {
        UIManager::Instance().OpenUI<GameStartPanel>(
            std::make_shared<GameStartPanelData>(LevelType::Theme, 0, &info, false, nullptr));
        return WaitOpen<GameStartPanel>(120);
    }
};

TEST_F(TargetList, EntriesShowIconsAndWordsForEveryKindOfTarget) {
    BootIntoFirstLevel();
    const std::string icons = "Assets/Arts/Textures/Single/TargetIcon/";
    struct Case {
        TargetInfo target;
        int pathStyle;
        std::string icon, text;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, icons + "0_0.png", UtilsString::LanguageText("GamePre_TargetClearall")},
        {{1, 0, 60}, 0, icons + "1_0.png", UtilsString::LanguageText("GamePre_Targetsurvive")},
        {{2, 3, 1},
         0,
         icons + "2_3.png",
         UtilsString::LanguageText("GamePre_TargetBOSS", UtilsString::LanguageText("Bossname_3"))},
        {{3, 10008, 12}, 0, icons + "3_10008.png", "12"},
        {{3, 10009, 4}, 0, icons + "3_10009.png", ""},
        {{3, 113, 5}, 16, icons + "3_113_1.png", "5"},
        {{3, 113, 5}, 3, icons + "3_113.png", "5"},
        {{4, 0, 200}, 0, icons + "4_0.png", UtilsString::LanguageText("GamePre_Targetrewards")},
        {{5, 0, 6}, 0, icons + "5_0.png", "6"},
    };
    for (const Case& c : cases) {
        NGameTargetItem::Entry e = NGameTargetItem::EntryFor(c.target, c.pathStyle);
        EXPECT_EQ(e.icon, c.icon) << c.target.type << "_" << c.target.subType;
        EXPECT_EQ(e.text, c.text) << c.target.type << "_" << c.target.subType;
    }
    EXPECT_NE(UtilsString::LanguageText("Bossname_3"), "") << "every boss has a name";
    EXPECT_EQ(NGameTargetItem::EntryFor({1, 0, 60}, 0).iconY, 55);
    EXPECT_EQ(NGameTargetItem::EntryFor({3, 10008, 12}, 0).textY, -20);
}

// Every target a shipped level asks for has its own picture: a missing one draws as a plain
// white box on the start panel and in the level's top bar.
TEST_F(TargetList, EveryShippedLevelsTargetsHaveTheirPicture) {
    namespace fs = std::filesystem;
    const fs::path data = GAME_DATA_DIR;
    std::set<std::string> missing;
    int targets = 0;
    for (const auto& f : fs::recursive_directory_iterator(data / "levels")) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        std::ifstream in(f.path());
        nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
        if (!level.is_object() || !level.contains("levelTargetInfos")) continue;
        for (const auto& t : level["levelTargetInfos"]) {
            TargetInfo target{t.value("type", 0), t.value("subType", 0), t.value("value", 0)};
            if (target.type == 6) continue;  // multiwave levels show their wave row, not an icon
            ++targets;
            const std::string icon = NGameTargetItem::EntryFor(target, level.value("pathStyle", 0)).icon;
            if (!fs::exists(data / icon))
                missing.insert(icon + " (" + f.path().filename().string() + ")");
        }
    }
    EXPECT_GT(targets, 100);
    for (const std::string& m : missing) ADD_FAILURE() << "no picture " << m;
}

// The level's top bar and the goal intro carry a counter root per target kind; the kinds whose
// icon is not set by code (clear all, save the birds) keep a picture of their own in the template.
TEST(TargetCounter, TheFixedKindIconsOfEveryCounterTemplateHaveTheirPicture) {
    namespace fs = std::filesystem;
    const fs::path data = GAME_DATA_DIR;
    int checked = 0;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& n,
                                                                              const std::string& parent) {
        const std::string name = n.value("name", "");
        if (name == "icon" && (parent == "clearall" || parent == "savebird")) {
            std::string sprite;
            for (const auto& c : n.value("components", nlohmann::json::array()))
                if (c.value("type", "") == "Image") sprite = c.value("sprite", "");
            ++checked;
            EXPECT_TRUE(!sprite.empty() && fs::exists(data / sprite)) << parent << "/icon: '" << sprite << "'";
        }
        for (const auto& ch : n.value("children", nlohmann::json::array())) walk(ch, name);
    };
    for (const char* file : {"GameWindow.prefab.json", "GameTargetPanel.prefab.json"}) {
        std::ifstream in(data / "Assets/Arts/Prefabs/UI" / file);
        walk(nlohmann::json::parse(in), "");
    }
    EXPECT_EQ(checked, 4);
}

TEST_F(TargetList, TheStartPanelListsTheTargetsOrTheWaveRowAndWearsTheDifficultySkin) {
    BootIntoFirstLevel();
    LevelInfo info;
    info.difficulty = 2;
    info.levelTargetInfos = {{2, 3, 1}, {3, 10008, 12}, {3, 10010, 8}};
    GameStartPanel* panel = OpenStart(info);
    ASSERT_NE(panel, nullptr);
    const NGameTargetItem& list = panel->TargetList();
    EXPECT_EQ(list.ShownCount(), 3);
    EXPECT_EQ(TextOf(list.Item(1), "desc_text"), "12");
    EXPECT_EQ(SpriteOf(list.Item(1), "icon_img"), "Assets/Arts/Textures/Single/TargetIcon/3_10008.png");
    auto* row = panel->GetComponent<plat::HorizontalLayoutGroup>("Content/TargetItemContainer");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->spacing, -50);
    // The super hard skin: its ribbon and panel body.
    auto* skin = panel->GetComponent<GameDiffictBackground>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Applied(), 2);
    EXPECT_EQ(SpriteOf(panel->GetGameObject("Content/TitleBackground/TitleBackbg")),
              "Assets/Arts/Textures/UI/Difficulty/title_bg_2.png");
    EXPECT_EQ(SpriteOf(panel->GetGameObject("Content/PopupBackground")),
              "Assets/Arts/Textures/UI/Difficulty/panel_bg_2.png");
    UIManager::Instance().CloseUI<GameStartPanel>(false, false);
    TicksUntil([] { return false; }, 5);

    // Four targets pack closer; a normal level goes back to the normal skin.
    LevelInfo four;
    four.levelTargetInfos = {{3, 10006, 5}, {3, 10007, 5}, {3, 10008, 5}, {3, 10010, 5}};
    panel = OpenStart(four);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TargetList().ShownCount(), 4);
    EXPECT_EQ(row->spacing, -80);
    EXPECT_EQ(SpriteOf(panel->GetGameObject("Content/TitleBackground/TitleBackbg")),
              "Assets/Arts/Textures/UI/Difficulty/title_bg_0.png");
    // Without the ribbon of the harder skins the title stands on the light body: a dark face.
    auto* title = panel->GetComponent<plat::Text>("Content/title_text");
    ASSERT_NE(title, nullptr);
    EXPECT_LT(title->color().r + title->color().g + title->color().b, 1.5f);
    UIManager::Instance().CloseUI<GameStartPanel>(false, false);
    TicksUntil([] { return false; }, 5);

    // A multiwave level shows only its titled wave row, every wave finished.
    LevelInfo waves;
    waves.levelTargetInfos = {{6, 0, 3}};
    panel = OpenStart(waves);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TargetList().ShownCount(), 0);
    const GameTarget_MultiwaveAndName* wave = panel->TargetList().multiwaveAndName();
    ASSERT_NE(wave, nullptr);
    ASSERT_NE(wave->gameObject(), nullptr);
    EXPECT_TRUE(wave->gameObject()->activeSelf());
    EXPECT_EQ(wave->multiwave().WaveCount(), 3);
    EXPECT_EQ(TextOf(wave->gameObject(), "name"), UtilsString::LanguageText("GamePre_TargetWaves", 3));
    UIManager::Instance().CloseUI<GameStartPanel>(false, false);
    TicksUntil([] { return false; }, 5);
    // Back to a plain level: the wave row goes and the entries come back.
    panel = OpenStart(four);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->TargetList().multiwaveAndName()->gameObject()->activeSelf());
    EXPECT_EQ(panel->TargetList().ShownCount(), 4);
}

}  // namespace
