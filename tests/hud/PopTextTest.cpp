// The floating texts over a level headless: what each kind shows, the stone collections that
// merge into one counted text, a push counted once per logic frame with its energy award on a
// logic frame, and texts going back to their pools once their animation ends.
#include <gtest/gtest.h>

#include <string>

#include "../level/LevelRunFixture.h"
#include "fx/PopTextManager.h"
#include "hud/GameWindow.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
class PopTexts : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        PopTextManager::ResetInstance();
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(13, error)) << error;
        ASSERT_TRUE(TickUntil([this] { return Data() && Data()->IsPlaying(); }, 4000));
    }
    void TearDown() override {
        PopTextManager::ResetInstance();
        UIManager::Instance().CloseAllView();
        UIManager::ResetInstance();
        LevelRun::TearDown();
    }
    static PopTextManager& Pops() { return PopTextManager::Instance(); }
    static void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) plat::Engine::Tick();
    }
    // The shown sprite texts' labels, in pool order.
    static std::string SpriteLabels() {
        std::string s;
        for (const auto& t : Pops().Texts())
            if (t->type == PopTextType::Sprite && t->IsActive()) s += t->Label() + ";";
        return s;
    }
};

TEST_F(PopTexts, EachKindShowsItsNumbersAndGoesBackToItsPool) {
    EXPECT_EQ(PopTextManager::ShowPopText(PopTextType::Score, {5}, {}), nullptr);
    struct Case {
        PopTextType type;
        std::initializer_list<int> args;
        const char* label;
    } cases[] = {
        {PopTextType::Combo2, {3, 150}, "x4 +150"},
        {PopTextType::Combo1, {40}, "+40"},
        {PopTextType::Space, {70}, "+70"},
        {PopTextType::Sprite, {3, 5, 1}, "+1"},
        {PopTextType::Push, {}, ""},
    };
    for (const Case& c : cases) {
        PopText* t = PopTextManager::ShowPopText(c.type, c.args, {100, 200, 0});
        ASSERT_NE(t, nullptr) << static_cast<int>(c.type);
        EXPECT_EQ(t->Label(), c.label);
        ASSERT_NE(t->Object(), nullptr);
        EXPECT_TRUE(t->Object()->activeSelf());
        // Under the interface's effect root, at the interface point of the level position.
        EXPECT_EQ(t->Object()->transform()->parent(), UIRoot::Instance()->EffectRoot());
        const plat::Vector2 ui = UIRoot::Instance()->GameRootToUIRoot({100, 200, 0});
        EXPECT_FLOAT_EQ(t->Object()->transform()->localPosition().x, ui.x);
    }
    EXPECT_EQ(Pops().ActiveCount(), 5u);
    Seconds(1.2f);
    EXPECT_EQ(Pops().ActiveCount(), 0u);
    // A second combo reuses the pooled object.
    const size_t pooled = Pops().Texts().size();
    PopTextManager::ShowPopText(PopTextType::Combo1, {10}, {});
    EXPECT_EQ(Pops().Texts().size(), pooled);
}

TEST_F(PopTexts, TheRemainingStepsBallFliesFromTheStepCounterAndLeavesItsBonusWhereItBursts) {
    PopText* t = PopTextManager::ShowPopText(PopTextType::Step, {300}, {});
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->Object(), nullptr);
    // It leaves from beside the step counter with its ball shown and no score yet.
    const plat::Vector3 start = t->Object()->transform()->localPosition();
    EXPECT_FLOAT_EQ(start.x, GameWindow::stepPos.x - 157);
    EXPECT_FLOAT_EQ(start.y, GameWindow::stepPos.y - 130);
    plat::Transform* ball = t->Object()->transform()->Find("ball/icon");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_EQ(t->Label(), "");
    Seconds(0.4f);
    EXPECT_EQ(t->Label(), "") << "still flying";
    Seconds(0.5f);
    // Burst: the ball is gone and the bonus shows, then the text plays out and goes back.
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(t->Label(), "+300");
    const plat::Vector3 end = t->Object()->transform()->localPosition();
    EXPECT_TRUE(end.x != start.x || end.y != start.y);
    Seconds(1.5f);
    EXPECT_FALSE(t->IsActive());
    // Reused, it flies again from the counter.
    PopText* again = PopTextManager::ShowPopText(PopTextType::Step, {10}, {});
    EXPECT_EQ(again, t);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_EQ(t->Label(), "");
}

TEST_F(PopTexts, StonePopsCloseTogetherMergeIntoOneCountedText) {
    // Each pop is within 10 of the one before: one "+3" 0.3 s after the third.
    for (float x : {0.0f, 5.0f, 12.0f})
        EXPECT_EQ(PopTextManager::ShowPopText(PopTextType::Sprite, {3, 101, 1}, {x, 0, 0}), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(SpriteLabels(), "");
    Seconds(0.2f);
    EXPECT_EQ(SpriteLabels(), "+3;");

    // Far from a pending merge: shown at once with its own count; the pending one after 0.3 s.
    Seconds(1.2f);
    EXPECT_EQ(PopTextManager::ShowPopText(PopTextType::Sprite, {3, 101, 1}, {0, 0, 0}), nullptr);
    EXPECT_NE(PopTextManager::ShowPopText(PopTextType::Sprite, {3, 101, 1}, {20, 0, 0}), nullptr);
    EXPECT_EQ(SpriteLabels(), "+1;");
    Seconds(0.4f);
    EXPECT_EQ(SpriteLabels(), "+1;+1;");
    // Other items never wait.
    EXPECT_NE(PopTextManager::ShowPopText(PopTextType::Sprite, {3, 5, 1}, {0, 0, 0}), nullptr);
}

TEST_F(PopTexts, APushCountsOncePerLogicFrameAndItsEnergyArrivesOnALogicFrame) {
    ResultElement* result = Data()->m_ResultElement.get();
    EnergyElement* energy = Data()->m_EnergyElement.get();
    energy->SetEnergy(0);
    const int pushes = result->aceClearCount;
    PopTextManager::ShowPopText(PopTextType::Push, {}, {0, 300, 0});
    PopTextManager::ShowPopText(PopTextType::Push, {}, {0, 300, 0});
    EXPECT_EQ(result->aceClearCount, pushes + 1);
    PopTextManager::ShowPopText(PopTextType::Space, {20}, {0, 300, 0});
    EXPECT_EQ(result->spaceClearCount, 1);

    const int start = GameController::g_CurLogicFrame;
    ASSERT_TRUE(TickUntil([&] { return energy->Energy() > 0; }, 200));
    EXPECT_EQ(GameController::g_CurLogicFrame - start, EnergyElement::kAwardFrames + 1);
    EXPECT_EQ(energy->Energy(), energy->aceClearValue + energy->gapClearValue);
}
}  // namespace
