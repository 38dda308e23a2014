// Layout rules of the level's screens, measured on the canvas in a running level: a panel, box or
// button laid over the HUD or over a text leaves what the player must read uncovered.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "AppBootFixture.h"
#include "app/PlayerDataMgr.h"
#include "core/UtilsString.h"
#include "events/balloon/RedezoBalloonPanel.h"
#include "home/GuideTips.h"
#include "home/MainExplorePanel.h"
#include "home/MainTreasureBtn.h"
#include "hud/ContinuePanel.h"
#include "hud/DialogueBubbletTips.h"
#include "hud/GameWindow.h"
#include "hud/LevelBallGuidePanel.h"
#include "level/elements/BallElement.h"
#include "hud/SkillPanel.h"
#include "platform/store/DataPath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // canvas units
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    float cx() const { return (x0 + x1) / 2; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1 << ")";
}

Box CanvasBox(plat::GameObject* go) {
    auto* r = go ? go->GetComponent<plat::RectTransform>() : nullptr;
    if (!r) return {};
    const plat::Rect rc = r->rect();
    const plat::Vector2 a = r->LocalToCanvas({rc.x, rc.y});
    const plat::Vector2 b = r->LocalToCanvas({rc.x + rc.width, rc.y + rc.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class ScreenLayout : public AppBoot {
protected:
    GameWindow* Hud() { return UIManager::Instance().GetOpenView<GameWindow>().Get(); }
    void Settle() {
        TicksUntil([] { return false; }, 40);
    }
    // The tutorial overlay is open and has placed its box, arrow and lifted objects.
    static bool TutorialShown() {
        GuideTips* t = UIManager::Instance().GetOpenView<GuideTips>().Get();
        return t && t->IsShowed();
    }
};

TEST_F(ScreenLayout, ThePropPanelsCardAndButtonsLeaveTheHudsBoxesAndTheCardsTextsUncovered) {
    BootIntoFirstLevel();
    GameWindow* hud = Hud();
    ASSERT_NE(hud, nullptr);
    auto panel = UIManager::Instance().OpenUI<SkillPanel>(std::make_shared<SkillPanelData>(SkillType::Drill, true));
    ASSERT_TRUE(panel.Get());
    Settle();
    const char* hudParts[] = {"top/step", "top/target", "bottom/prop_1", "bottom/prop_2", "bottom/prop_3",
                              "bottom/prop_4", "bottom/energy_bottle", "bottom/option_btn"};
    const char* panelParts[] = {"top", "close_btn", "useBtn"};
    for (const char* p : panelParts) {
        plat::GameObject* go = panel->GetGameObject(p);
        ASSERT_NE(go, nullptr) << p;
        ASSERT_TRUE(go->activeInHierarchy()) << p << " shows for the drill";
        for (const char* h : hudParts) {
            plat::GameObject* hg = hud->GetGameObject(h);
            ASSERT_NE(hg, nullptr) << h;
            EXPECT_FALSE(CanvasBox(go).Overlaps(CanvasBox(hg))) << p << " " << CanvasBox(go) << " covers the HUD's " << h
                                                                << " " << CanvasBox(hg);
        }
    }
    const Box close = CanvasBox(panel->GetGameObject("close_btn"));
    for (const char* t : {"top/name", "top/desc"})
        EXPECT_FALSE(close.Overlaps(CanvasBox(panel->GetGameObject(t)))) << "the close button covers " << t;
    EXPECT_FALSE(CanvasBox(panel->GetGameObject("useBtn")).Overlaps(CanvasBox(panel->GetGameObject("top"))));
}

TEST_F(ScreenLayout, ATutorialsBoxLeavesTheLiftedHudObjectAndItsArrowUncovered) {
    BootIntoFirstLevel();
    // Tutorials whose first step points at a HUD box: the moves box, the target row, the energy
    // bottle and a prop button (two at the top with an arrow pointing up, two at the bottom).
    for (int id : {4, 8, 3, 9}) {
        ASSERT_TRUE(GuideManager::Begin(id, true)) << id;
        ASSERT_GT(TicksUntil(TutorialShown, 600), 0)
            << id;
        GuideTips* tips = UIManager::Instance().GetOpenView<GuideTips>().Get();
        Settle();
        const std::vector<plat::GameObject*> lifted = tips->LiftedObjects();
        ASSERT_EQ(lifted.size(), 1u) << id;
        const Box box = CanvasBox(tips->GetGameObject("main"));
        const Box object = CanvasBox(lifted.front());
        const Box arrow = CanvasBox(tips->GetGameObject("arrow/Arrow"));
        EXPECT_FALSE(box.Overlaps(object)) << id << ": the box " << box << " lies under " << lifted.front()->name()
                                           << " " << object;
        EXPECT_FALSE(box.Overlaps(arrow)) << id << ": the arrow " << arrow << " lies on the box " << box;
        EXPECT_FALSE(arrow.Overlaps(object)) << id;
        tips->GetGameObject("main/leftBtn")->SetActive(true);
        ASSERT_TRUE(Tap(tips->GetGameObject("main/leftBtn"))) << id;  // skip
        ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<GuideTips>(); }, 120), 0) << id;
    }
}

// Tutorials started by a panel as it opens (the free first revive of the continue offer, the
// balloon climb's first chest): the box stands on the screen beyond its arrow, clear of the
// lifted object, and says the step's own text, not the first level's "match 3".
TEST_F(ScreenLayout, APanelTutorialsBoxLeavesItsLiftedObjectUncoveredAndSaysItsOwnText) {
    BootIntoFirstLevel();
    GuideManager::Instance()->toggle = true;
    struct Case {
        const char* name;
        int id;
        std::function<void()> open;
    } cases[] = {
        {"free revive", 10200,
         [] {
             PlayerDataMgr::Instance()->isFirstFail = true;
             UIManager::Instance().OpenUI<ContinuePanel>(std::make_shared<ContinuePanelData>(FailType::ToEnd));
         }},
        {"balloon", 10808, [] { UIManager::Instance().OpenUI<RedezoBalloonPanel>(); }},
    };
    const plat::Vector2 screen = plat::Canvas::designResolution();
    const Box onScreen{-screen.x / 2, -screen.y / 2, screen.x / 2, screen.y / 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_GT(TicksUntil(TutorialShown, 600), 0);
        EXPECT_TRUE(GuideManager::Instance()->IsFinished(c.id));
        GuideTips* tips = UIManager::Instance().GetOpenView<GuideTips>().Get();
        Settle();
        const std::vector<plat::GameObject*> lifted = tips->LiftedObjects();
        ASSERT_EQ(lifted.size(), 1u);
        const Box box = CanvasBox(tips->GetGameObject("main"));
        const Box object = CanvasBox(lifted.front());
        const Box arrow = CanvasBox(tips->GetGameObject("arrow/Arrow"));
        EXPECT_FALSE(box.Overlaps(object)) << "the box " << box << " lies on " << lifted.front()->name() << " "
                                           << object;
        EXPECT_FALSE(box.Overlaps(arrow)) << "the arrow " << arrow << " lies on the box " << box;
        EXPECT_FALSE(arrow.Overlaps(object));
        EXPECT_TRUE(box.x0 >= onScreen.x0 && box.x1 <= onScreen.x1 && box.y0 >= onScreen.y0 && box.y1 <= onScreen.y1)
            << "the box " << box << " leaves the screen";
        const std::string text = tips->GetGameObject("main/desc")->GetComponent<plat::Text>()->text();
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text, UtilsString::LanguageText("Tutorial_BasicMatch"));
        // Ended as the player would: the step waits for a tap on its button, or anywhere.
        TicksUntil([] { return false; }, 70);
        plat::Button* button = lifted.front()->GetComponent<plat::Button>();
        ASSERT_TRUE(Tap(button ? lifted.front() : tips->GetGameObject("background")));
        ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<GuideTips>(); }, 120), 0);
    }
}

// The home screen's tutorials (the play button near the bottom, the pass button near the top):
// the box stays on the screen, beyond its arrow, clear of the lifted button.
TEST_F(ScreenLayout, AHomeTutorialsBoxStaysOnTheScreenClearOfItsButtonAndArrow) {
    ASSERT_TRUE(BootReturningPlayerHome(12));
    TicksUntil([] { return UIManager::Instance().TopIsView("MainWindow"); }, 600);
    // The pass button shows while a pass season runs; the layout is the template's either way.
    ASSERT_TRUE(MainExplorePanel::Instance() && MainExplorePanel::Instance()->treasureBtn());
    MainExplorePanel::Instance()->treasureBtn()->gameObject()->SetActive(true);
    const plat::Vector2 screen = plat::Canvas::designResolution();
    for (int id : {10001, 10103}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(GuideManager::Begin(id, true));
        ASSERT_GT(TicksUntil(TutorialShown, 600), 0);
        GuideTips* tips = UIManager::Instance().GetOpenView<GuideTips>().Get();
        Settle();
        const std::vector<plat::GameObject*> lifted = tips->LiftedObjects();
        ASSERT_EQ(lifted.size(), 1u);
        const Box box = CanvasBox(tips->GetGameObject("main"));
        const Box object = CanvasBox(lifted.front());
        const Box arrow = CanvasBox(tips->GetGameObject("arrow/Arrow"));
        EXPECT_TRUE(box.x0 >= -screen.x / 2 && box.x1 <= screen.x / 2 && box.y0 >= -screen.y / 2 &&
                    box.y1 <= screen.y / 2)
            << "the box " << box << " leaves the screen";
        EXPECT_FALSE(box.Overlaps(object)) << "the box " << box << " lies on " << lifted.front()->name() << " "
                                           << object;
        EXPECT_FALSE(box.Overlaps(arrow)) << "the arrow " << arrow << " lies on the box " << box;
        EXPECT_FALSE(arrow.Overlaps(object));
        // Closed without pressing the button (which would leave the home screen).
        UIManager::Instance().CloseUI(tips);
        ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<GuideTips>(); }, 120), 0);
    }
}

// A row of the in-level ball guide keeps its element's demo on its card: over a whole loop every
// ball of the demo (the chain, the element riding it and the shot) stays inside the card's
// background and off the name and description texts.
TEST_F(ScreenLayout, TheBallGuidesDemoStaysOnItsCardAndOffItsTexts) {
    BootIntoFirstLevel();
    // The stone's default row, the stone tablet's (its model to the right), the miner's (taller)
    // and the pirate bucket's (its model lower).
    for (int ball : {101, 10014, 132, 178}) GameData::MyGameData()->m_BallElement->SetGuideBall(ball);
    auto panel = UIManager::Instance().OpenUI<LevelBallGuidePanel>();
    ASSERT_TRUE(panel.Get());
    Settle();
    LevelBallGuidePanel* guide = UIManager::Instance().GetOpenView<LevelBallGuidePanel>().Get();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->ShownCount(), 4);
    for (int frame = 0; frame < 120; frame += 10) {
        for (int i = 0; i < guide->ShownCount(); ++i) {
            plat::Transform* card = guide->Card(i)->transform();
            const Box bg = CanvasBox(card->Find("bg")->gameObject());
            const Box name = CanvasBox(card->Find("main/name_text")->gameObject());
            const Box desc = CanvasBox(card->Find("main/desc_text")->gameObject());
            plat::Transform* root = card->Find("main/effectRoot");
            ASSERT_NE(root, nullptr);
            ASSERT_EQ(root->childCount(), 1);
            plat::Transform* chain = root->GetChild(0)->Find("chain");
            ASSERT_NE(chain, nullptr);
            for (plat::Transform* ball : chain->children()) {
                const Box b = CanvasBox(ball->gameObject());
                if (b.x1 - b.x0 < 1) continue;  // the shot before it is fired
                EXPECT_TRUE(b.x0 >= bg.x0 && b.x1 <= bg.x1 && b.y0 >= bg.y0 && b.y1 <= bg.y1)
                    << "card " << i << " frame " << frame << ": " << ball->gameObject()->name() << " " << b
                    << " leaves the card " << bg;
                EXPECT_FALSE(b.Overlaps(name) || b.Overlaps(desc))
                    << "card " << i << " frame " << frame << ": " << ball->gameObject()->name() << " " << b
                    << " lies on the texts " << name << " " << desc;
            }
        }
        TicksUntil([] { return false; }, 10);
    }
}

TEST_F(ScreenLayout, ABossSpeechBubblesArrowHangsBelowItsTextPointingAtTheAnchor) {
    BootIntoFirstLevel();
    // Anchored in the middle, and near the right edge where the body is moved in.
    for (float x : {0.0f, 480.0f}) {
        auto view = UIManager::Instance().OpenUI<DialogueBubbletTips>(
            std::make_shared<DialogueBubbletTipsData>(1, plat::Vector2{x, 1.0f}, nullptr, 0.0f));
        ASSERT_TRUE(view.Get());
        Tap(view->GetGameObject("background"));  // the whole line at once
        Settle();
        const Box text = CanvasBox(view->GetGameObject("rect/content"));
        const Box body = CanvasBox(view->GetGameObject("rect"));
        const Box arrow = CanvasBox(view->GetGameObject("arrow/img"));
        EXPECT_FALSE(arrow.Overlaps(text)) << x << ": the arrow " << arrow << " lies on the text " << text;
        EXPECT_LT(arrow.y0, body.y0) << x << ": the arrow's tip stands out below the body";
        EXPECT_GT(arrow.y1, body.y0) << x << ": the arrow joins the body";
        UIManager::Instance().CloseUI<DialogueBubbletTips>();
        Settle();
    }
}

TEST_F(ScreenLayout, TheContinueOffersReviveRowIsCentredWithItsPlusSignsBetweenTheItems) {
    BootIntoFirstLevel();
    auto panel = UIManager::Instance().OpenUI<ContinuePanel>(std::make_shared<ContinuePanelData>(FailType::ToEnd));
    ASSERT_TRUE(panel.Get());
    Settle();
    const std::string row = "Content/Content/main/Center/Content/";
    plat::GameObject* back = panel->GetGameObject(row + "end2/back_img");
    plat::GameObject* steps = panel->GetGameObject(row + "end2/step_img");
    plat::GameObject* bombs = panel->GetGameObject(row + "end2/bomb_img");
    plat::GameObject* and1 = panel->GetGameObject(row + "and1");
    plat::GameObject* and2 = panel->GetGameObject(row + "and2");
    ASSERT_TRUE(back && steps && bombs && and1 && and2);
    EXPECT_TRUE(back->activeInHierarchy()) << "the chain pushed back is always given";
    const Box centre = CanvasBox(panel->GetGameObject(row + "end2"));
    // {steps shown, bombs shown}
    const std::pair<bool, bool> cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [s, b] : cases) {
        steps->SetActive(s);
        bombs->SetActive(b);
        const int shown = 1 + s + b;
        and1->SetActive(shown == 2);
        and2->SetActive(shown == 3);
        Settle();
        std::vector<Box> items;
        for (plat::GameObject* go : {back, steps, bombs})
            if (go->activeSelf()) items.push_back(CanvasBox(go->transform()->Find("icon")->gameObject()));
        ASSERT_EQ(static_cast<int>(items.size()), shown);
        EXPECT_NEAR((items.front().x0 + items.back().x1) / 2, centre.cx(), 1) << shown << " items centred";
        std::vector<Box> pluses;
        if (shown == 2) pluses.push_back(CanvasBox(and1));
        if (shown == 3)
            for (const char* n : {"left", "right"}) pluses.push_back(CanvasBox(and2->transform()->Find(n)->gameObject()));
        ASSERT_EQ(pluses.size(), items.size() - 1);
        for (size_t i = 0; i < pluses.size(); ++i) {
            EXPECT_GE(pluses[i].x0, items[i].x1) << shown << ": plus " << i << " " << pluses[i];
            EXPECT_LE(pluses[i].x1, items[i + 1].x0) << shown << ": plus " << i << " " << pluses[i];
        }
    }
}

// The lose panel's prize wheel shows each of its six prizes by a picture of its own that exists,
// never by a name written on a coloured box.
TEST(PrizeWheel, EachSlotIsAPictureOfItsPrize) {
    const std::filesystem::path data = plat::DataPath::Locate();
    std::ifstream in(data / "Assets/Arts/Prefabs/UI/PropRewardsPanel.prefab.json");
    ASSERT_TRUE(in.good());
    const auto root = nlohmann::json::parse(in);
    const nlohmann::json* strip = nullptr;
    for (const auto& c : root["children"])
        if (c["name"] == "Content")
            for (const auto& g : c["children"])
                if (g["name"] == "prop") strip = &g;
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ((*strip)["children"].size(), 6u);
    std::vector<std::string> seen;
    for (const auto& slot : (*strip)["children"]) {
        std::string sprite;
        for (const auto& comp : slot["components"])
            if (comp.value("type", "") == "Image") sprite = comp.value("sprite", "");
        EXPECT_TRUE(!sprite.empty() && std::filesystem::exists(data / sprite)) << slot["name"] << ": " << sprite;
        EXPECT_FALSE(slot.contains("children") && !slot["children"].empty()) << slot["name"] << " carries no label";
        seen.push_back(sprite);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "every prize has a look of its own";
    // The landing's two glows are pictures of light, not bare see-through boxes over the level.
    for (const auto& c : root["children"])
        if (c["name"] == "Content")
            for (const auto& g : c["children"])
                if (g["name"] == "out_effect" || g["name"] == "bg_effect") {
                    std::string sprite;
                    for (const auto& comp : g["components"])
                        if (comp.value("type", "") == "Image") sprite = comp.value("sprite", "");
                    EXPECT_TRUE(!sprite.empty() && std::filesystem::exists(data / sprite)) << g["name"] << ": " << sprite;
                }
}

// The offer pages show their title ribbon at its own size and in its own colours (the ribbon is
// drawn pale for the brown title on it), not a small picture stretched into a tinted bar.
TEST(OfferPages, TheTitleRibbonsAreShownAtTheirOwnSizeUntinted) {
    const std::filesystem::path data = plat::DataPath::Locate();
    const auto pngSize = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        unsigned char h[24] = {};
        in.read(reinterpret_cast<char*>(h), sizeof h);
        const auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
        return std::pair<int, int>{be(16), be(20)};
    };
    std::vector<std::pair<int, int>> ribbons;
    for (const auto& f : std::filesystem::directory_iterator(data / "Assets/Arts/Textures/Single/PromotionTitleText"))
        if (f.path().extension() == ".png") ribbons.push_back(pngSize(f.path()));
    ASSERT_FALSE(ribbons.empty());
    int slots = 0;
    for (const char* panel : {"ContinuePanel", "LifePanel"}) {
        std::ifstream in(data / ("Assets/Arts/Prefabs/UI/" + std::string(panel) + ".prefab.json"));
        ASSERT_TRUE(in.good()) << panel;
        const auto root = nlohmann::json::parse(in);
        std::vector<const nlohmann::json*> todo{&root};
        while (!todo.empty()) {
            const nlohmann::json* n = todo.back();
            todo.pop_back();
            if (n->contains("children"))
                for (const auto& c : (*n)["children"]) todo.push_back(&c);
            if (n->value("name", "") != "titleImg") continue;
            ++slots;
            for (const auto& comp : (*n)["components"]) {
                if (comp.value("type", "") == "RectTransform") {
                    const auto size = comp["sizeDelta"];
                    for (const auto& [w, h] : ribbons)
                        EXPECT_TRUE(size[0].get<float>() == w && size[1].get<float>() == h)
                            << panel << ": a " << w << "x" << h << " ribbon drawn at " << size.dump();
                }
                if (comp.value("type", "") == "Image")
                    EXPECT_EQ(comp.value("color", nlohmann::json::array({1, 1, 1, 1})), nlohmann::json::array({1, 1, 1, 1}))
                        << panel << ": the ribbon is tinted";
            }
        }
    }
    EXPECT_GT(slots, 0);
}

}  // namespace
