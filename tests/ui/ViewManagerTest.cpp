/*
 * Opens and closes the counting views through UIManager and checks which hooks ran, what the panel
 * stack and the window back list hold and which panel counts were sent out. It also covers the
 * dimmer, the back key and the touch mask around them. Animated views need frames to pass before a
 * close finishes, while the others finish within the call.
 */
#include <gtest/gtest.h>

#include "TestViews.h"
#include "UIFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/PanelBackGround.h"
#include "ui/PromptPanel.h"

namespace {

class ViewManagerTest : public UIFixture {
protected:
    void SetUp() override {
        // The base must run first, as it resets the engine and managers before the handler is
        // registered.
        UIFixture::SetUp();
        reports = TypeEventSystem::Register<EventType::PanelBackActive>(
            this, std::function<void(const EventType::PanelBackActive&)>(
                      [this](const EventType::PanelBackActive& e) { counts.push_back(e.panelCount); }));
    }
    UIManager& ui() { return UIManager::Instance(); }
    std::vector<int> counts;
    // Declared after counts, so it is destroyed before the vector that the handler writes to.
    TypeEventUnregister<EventType::PanelBackActive> reports;
};

TEST_F(ViewManagerTest, PanelOverPanelHidesTheLowerOneAndBringsItBack) {
    auto a = ui().OpenUI<PanelA>();
    auto b = ui().OpenUI<PanelB>();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->IsHide());
    EXPECT_EQ(a->CanvasGroup()->alpha, 0.0f);
    EXPECT_EQ(ui().TopView(), b.Get());
    EXPECT_EQ(b->CanvasOrder(), 20);
    EXPECT_EQ(b->RealOrder(), 0);
    ui().CloseUI<PanelB>();
    EXPECT_FALSE(a->IsHide());
    EXPECT_EQ(a->reopens, 1);
    // One report for each change: 1 after A opens, 2 after B opens and 1 again after B closes.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
    // The second open of an open panel does nothing.
    ui().OpenUI<PanelA>();
    EXPECT_EQ(a->opens, 1);
}

TEST_F(ViewManagerTest, ClosingAPanelBelowTheTopRemovesThatPanel) {
    auto a = ui().OpenUI<PanelA>();
    auto c = ui().OpenUI<PanelC>();
    ui().CloseUI<PanelA>(false, false);
    ASSERT_EQ(ui().PanelStack().size(), 1u);
    EXPECT_EQ(ui().PanelStack().back(), c.Get());
    EXPECT_TRUE(c->IsOpen());
    EXPECT_FALSE(a->IsOpen());
    // C was already on top, so removing the panel under it must not reopen it.
    EXPECT_EQ(c->reopens, 0);
}

TEST_F(ViewManagerTest, AnimatedOpenWaitsForTheInStateAndCloseForTheOutState) {
    auto a = ui().OpenUI<PanelA>();
    EXPECT_EQ(a->ins, 0);
    EXPECT_TRUE(a->IsPlayInAnimation());
    EXPECT_EQ(a->Animator()->currentStateName(), "in");
    Frames(30);  // 0.3 s of "in" at 60 frames a second, plus the first waiting frame
    EXPECT_EQ(a->ins, 1);
    EXPECT_EQ(a->Animator()->currentStateName(), "idle");
    ui().CloseUI<PanelA>();
    EXPECT_TRUE(a->IsOpen());
    EXPECT_EQ(a->outs, 0);
    Frames(20);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_EQ(a->outs, 1);
    EXPECT_FALSE(a->GetGameObjectRaw()->activeSelf());
    // Opening without animation calls OnAnimatorIn at once.
    ui().OpenUI<PanelA>(nullptr, nullptr, false);
    // The view is cached, so this is the same object and its counter goes on from 1 to 2.
    EXPECT_EQ(a->ins, 2);
}

TEST_F(ViewManagerTest, WindowOpenSweepsPanelsSilentlyAndKeepsTheBackList) {
    auto w = ui().OpenUI<WindowA>();
    ui().OpenUI<PanelC>();
    auto b = ui().OpenUI<WindowB>();
    EXPECT_TRUE(ui().PanelStack().empty());
    // Swept panels leave the stack without OnClose, yet the new count of 0 is still reported.
    EXPECT_EQ(ui().GetCacheView<PanelC>()->closes, 0);
    EXPECT_EQ(counts.back(), 0);
    ASSERT_EQ(ui().WindowPopList().size(), 2u);
    EXPECT_FALSE(w->GetGameObjectRaw()->activeSelf());
    ui().CloseUI<WindowB>(true);
    // Coming back from another window runs OnOpen again, unlike the return from the full-screen
    // panel below.
    EXPECT_EQ(w->opens, 2);
    EXPECT_TRUE(ui().IsTopWindow<WindowA>());
    // A full-screen panel only hides the window and comes back without rerunning OnOpen.
    auto f = ui().OpenUI<FullB>();
    EXPECT_TRUE(w->IsHide());
    ui().CloseUI<FullB>(true);
    EXPECT_EQ(w->opens, 2);
    EXPECT_EQ(w->shows, 1);
    (void)f;
}

TEST_F(ViewManagerTest, LanguageChangeRerunsOpenViewsAndWindowsOnTheWayBack) {
    auto w = ui().OpenUI<WindowA>();
    auto b = ui().OpenUI<WindowB>();
    auto p = ui().OpenUI<PanelC>();
    TypeEventSystem::Send(EventType::UpdateLangUage{});
    EXPECT_EQ(b->opens, 2);
    EXPECT_EQ(p->opens, 2);
    EXPECT_EQ(w->opens, 1);  // closed: not touched now
    ui().CloseUI<WindowB>(true);
    // The language change and the return together run OnOpen once, not twice, and the dirty mark
    // is cleared.
    EXPECT_EQ(w->opens, 2);
    EXPECT_FALSE(w->IsDirty());
    ui().OpenUI<WindowB>();
    ui().CloseUI<WindowB>(true);
    EXPECT_EQ(w->opens, 3);  // a plain window returns through OnOpen anyway, once per return
}

TEST_F(ViewManagerTest, LooseWindowIsDestroyedWhenAnotherOpens) {
    auto loose = ui().OpenUI<WindowLoose>();
    ui().OpenUI<WindowB>();
    EXPECT_FALSE(ui().HasView<WindowLoose>());
    // The manager forgets the view at once, but the object itself dies in the next tick, which is
    // when the handle turns false.
    Frames(1);
    EXPECT_FALSE(loose);
    ui().CloseUI<WindowB>(true);
    EXPECT_TRUE(ui().WindowPopList().empty());
}

TEST_F(ViewManagerTest, TopPanelKeepsThePanelBelowVisibleAndSendsNothing) {
    auto a = ui().OpenUI<PanelC>();
    ui().OpenUI<TopA>();
    EXPECT_FALSE(a->IsHide());
    // A top panel is left out of the reported counts, so the list still holds the single 1 from
    // PanelC.
    EXPECT_EQ(counts, (std::vector<int>{1}));
    ui().CloseUI<TopA>();
    EXPECT_EQ(a->reopens, 1);
    EXPECT_EQ(counts, (std::vector<int>{1}));
    EXPECT_EQ(ui().GetCacheView<TopA>()->CanvasOrder(), 150);
    ui().OpenUI<ElementA>();
    ui().OpenUI<TipsA>();
    EXPECT_EQ(ui().TopViewOrder(), 80);
    EXPECT_FALSE(ui().TopIsView<PanelC>());
}

TEST_F(ViewManagerTest, DimmerFollowsTheStack) {
    PanelBackGround* dim = PanelBackGround::Instance();
    ASSERT_NE(dim, nullptr);
    ui().OpenUI<NoDimPanel>();
    Frames(1);
    EXPECT_FALSE(dim->IsShown());
    ui().OpenUI<PanelC>();
    Frames(1);
    EXPECT_TRUE(dim->IsShown());
    // A click on the dimmer asks the top panel to close.
    dim->OnClick();
    EXPECT_FALSE(ui().IsOpen<PanelC>());
    Frames(1);
    // NoDimPanel is alone on the stack again, but the dimmer is expected to stay up until
    // CloseAllPanel takes it down.
    EXPECT_TRUE(dim->IsShown());
    ui().CloseAllPanel();
    Frames(1);
    EXPECT_FALSE(dim->IsShown());
}

TEST_F(ViewManagerTest, BackKeyClosesTheTopPanelUnlessTheMaskIsUp) {
    ui().OpenUI<PanelC>();
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    BackKey();
    EXPECT_TRUE(ui().IsOpen<PanelC>());
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    BackKey();
    EXPECT_FALSE(ui().IsOpen<PanelC>());
    BackKey();  // nothing open: nothing happens
    EXPECT_EQ(ui().TopView(), nullptr);
}

TEST_F(ViewManagerTest, MaskReasonsAreIndependent) {
    Canvas_Mask* mask = root->canvas_Mask();
    ASSERT_NE(mask, nullptr);
    UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, true);
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    EXPECT_TRUE(root->IsMaskShown());
    UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, false);
    // The SDK reason is gone but the animation one still holds the mask up.
    EXPECT_TRUE(root->IsMaskShown());
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    EXPECT_FALSE(root->IsMaskShown());
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, true);
    // MainExplore is a reason that leaves touches free, so a mask set for it alone must not block
    // them.
    EXPECT_FALSE(mask->BlocksTouches());
    UIRoot::CloseMask();
    EXPECT_FALSE(root->IsMaskShown());
}

TEST_F(ViewManagerTest, PromptPanelClosesFromItsButtonAndCallsBackAfterTheOutAnimation) {
    int called = 0;
    auto p = ui().OpenUI<PromptPanel>(std::make_shared<PromptPanelData>("Hello", [&] { ++called; }));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ShowText()->text(), "Hello");
    EXPECT_EQ(p->ShowText()->fontSize, 55.0f);
    // Lets the in animation finish before the tap.
    Frames(30);
    Tap(p->GetGameObject("Content/confirm_btn"));
    // The tap starts the close; the callback waits for the out animation, so it has not run one
    // tick later.
    EXPECT_EQ(called, 0);
    Frames(20);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(ui().IsOpen<PromptPanel>());
    // The extra frames would show a callback that ran twice.
    Frames(5);
    EXPECT_EQ(called, 1);
}

TEST_F(ViewManagerTest, CloseOfAnUnknownViewChangesNothing) {
    ui().CloseUI<PanelA>();
    // Closing must not create or register a view that was never opened.
    EXPECT_EQ(ui().RegisteredCount(), 0u);
    ui().OpenUI<PanelA>();
    ui().OpenUI<WindowA>();
    ui().CloseAllView();
    EXPECT_EQ(ui().RegisteredCount(), 0u);
    EXPECT_TRUE(ui().PanelStack().empty());
    Frames(1);
}

}  // namespace
