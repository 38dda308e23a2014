// The chapter star counter, as a template carries it: the stars of the chapter fly into the
// counter and move into the battle pass.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "app/TreasureDataMgr.h"
#include "hud/LevelWindowStar.h"
#include "level/LevelManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/UIRoot.h"

namespace {
class ChapterStarsTest : public HomeFixture {};
}  // namespace

// The chapter star counter a template carries: with 5 kept exp it flies 3 stars into the counter
// (the text counts up to the chapter's total) and moves those 3 into the pass, keeping 2.
TEST_F(ChapterStarsTest, TheChapterStarCounterFliesAtMostThreeStarsAndMovesThemIntoThePass) {
    LevelWindowStar::Register();
    const nlohmann::json tmpl = {
        {"name", "Stars"},
        {"components",
         {{{"type", "RectTransform"}},
          {{"type", "LevelWindowStar"},
           {"starNumText", "num"},
           {"starContainerTrans", "box"},
           {"starIconImg", "icon"}}}},
        {"children",
         {{{"name", "num"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}},
          {{"name", "icon"},
           {"components",
            {{{"type", "RectTransform"}, {"anchoredPosition", {300, 0}}}, {{"type", "Image"}}}}},
          {{"name", "box"},
           {"components", {{{"type", "RectTransform"}}}},
           {"children",
            {{{"name", "s0"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
             {{"name", "s1"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
             {{"name", "s2"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
             {{"name", "s3"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}}}}}}};
    plat::GameObject* go = plat::Template::Instantiate(tmpl, UIRoot::Instance()->transform());
    ASSERT_NE(go, nullptr);
    auto* stars = go->GetComponent<LevelWindowStar>();
    ASSERT_NE(stars, nullptr);
    if (!stars->starNumText) stars->Awake();
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    pass->curLevel = 1;
    pass->curExp = 0;
    pass->addExp = 5;
    LevelManager::GetLevelThemeData(0).totalStar = 12;
    stars->InitData(0, 20);
    auto* num = go->transform()->Find("num")->gameObject()->GetComponent<plat::Text>();
    EXPECT_EQ(num->text(), "9/60");
    int shown = 0;
    for (auto& s : stars->starGoLst)
        if (s && s->activeSelf()) ++shown;
    EXPECT_EQ(shown, 3) << "at most three stars fly";
    EXPECT_EQ(pass->curExp, 3);
    EXPECT_EQ(pass->addExp, 2);
    Frames(240);
    EXPECT_EQ(num->text(), "12/60");
    for (auto& s : stars->starGoLst) EXPECT_FALSE(s && s->activeSelf()) << "landed stars are hidden";
    LevelManager::GetLevelThemeData(0).totalStar = 0;
}
