// The small animators on templates: the white flash's steps and its restart, the slide's single
// timer, the shadow's drop, the shock waves' last frame, the win-streak chests' bubbles only
// while closed, and the self-destroying hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UIFixture.h"
#include "app/AssetType.h"
#include "core/TimerManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Drawing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "ui/AnimationHooks.h"
#include "ui/Distort.h"
#include "ui/FlashAuto.h"
#include "ui/MoveX.h"
#include "ui/PublicRewardsTips.h"
#include "ui/Shadow.h"
#include "ui/WinningstreakChest.h"

namespace {
class SmallAnimators : public UIFixture {
protected:
    // The object comes back active, so a component added to it is enabled at once. Tests that must
    // set fields first, or choose the moment of enabling, switch the object off before adding the
    // component.
    plat::GameObject* Make(const char* name) {
        plat::GameObject* go = plat::GameObject::Create(name, root->ViewRoot());
        go->AddComponent<plat::RectTransform>()->SetSizeDelta({100, 100});
        return go;
    }
};
}  // namespace

TEST_F(SmallAnimators, TheFlashFadesInTenthsAndRestartsFromWhite) {
    plat::GameObject* go = Make("flash");
    go->AddComponent<plat::Image>();
    // Off while the component is added, so that the flash starts at the SetActive(true) below and
    // the frame count runs from there.
    go->SetActive(false);
    auto* flash = go->AddComponent<FlashAuto>();
    go->SetActive(true);
    EXPECT_FLOAT_EQ(flash->White(), 1);
    // 60 frames a second: at 0.1 s the value has fallen twice (0.9 at 0.08 s, 0.8 at 0.1 s).
    Frames(6);
    EXPECT_NEAR(flash->White(), 0.8f, 1e-4);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(flash->White(), 1) << "enabled again mid-flash: full white";
    Frames(3);
    // Three frames are 0.05 s, short of the first step at 0.08 s. A flash that carried on from its
    // earlier progress would already be below 1 here.
    EXPECT_FLOAT_EQ(flash->White(), 1);
    Frames(20);
    // With steps 0.02 s apart from 0.08 s on, the tenth falls at about 0.26 s. The 23 frames since
    // the restart are about 0.38 s, so the fade is over and the value rests at 0.
    EXPECT_FLOAT_EQ(flash->White(), 0);
}

TEST_F(SmallAnimators, TheSlideKeepsOneTimerAndStopsWhenSwitchedOff) {
    plat::GameObject* go = Make("slide");
    // The positions and times have to be in place before OnEnable runs, hence the object is off
    // until they are set.
    go->SetActive(false);
    auto* move = go->AddComponent<MoveX>();
    move->startPosX = -100;
    move->posX = 100;
    move->duration = 0.5f;
    move->awaitTime = 0.5f;
    go->SetActive(true);
    move->OnEnable();  // a second enable without a disable
    EXPECT_TRUE(move->Running());
    TimerManager::Instance().Update(0.02f);
    Frames(1);
    // The way is 200 units in 0.5 s, about 6.7 a frame at an even pace, so a tolerance of 8 allows
    // for one frame of travel.
    EXPECT_NEAR(go->transform()->localPosition().x, -100, 8);
    Frames(40);
    // Forty more frames are about 0.67 s, longer than the duration, so the slide stands at posX.
    EXPECT_NEAR(go->transform()->localPosition().x, 100, 1e-3);
    go->SetActive(false);
    // Two enables came before this single disable, and it must still leave nothing running.
    EXPECT_FALSE(move->Running());
}

TEST_F(SmallAnimators, TheShadowDropsWithTheModelsScale) {
    Shadow s;
    // The drop starts at a scale of 0.8 and grows by 50 for every 0.1 above it: 0.9 gives -50 and
    // 1.0 gives -100. Smaller scales are held at 0, so the shadow never rises above the model.
    struct Case {
        float scale, want;
    } cases[] = {{0.7f, 0}, {0.8f, 0}, {0.9f, -50}, {1.0f, -100}};
    for (const Case& c : cases) EXPECT_NEAR(s.Offset(c.scale), c.want, 1e-3) << c.scale;

    plat::GameObject* holder = Make("holder");
    plat::GameObject* model = plat::GameObject::Create("model", holder->transform());
    plat::GameObject* shadow = plat::GameObject::Create("shadow", holder->transform());
    auto* comp = holder->AddComponent<Shadow>();
    comp->model = model->handle();
    comp->shadow = shadow->handle();
    // Model and shadow share a parent, so their local positions compare directly. The model's y of
    // 20 plus the offset of -50 for scale 0.9 puts the shadow at -30, and the shadow takes on the
    // model's scale as well.
    model->transform()->SetLocalPosition({10, 20, 0});
    model->transform()->SetLocalScale({0.9f, 0.9f, 1});
    Frames(1);
    EXPECT_NEAR(shadow->transform()->localPosition().y, -30, 1e-3);
    EXPECT_NEAR(shadow->transform()->localScale().x, 0.9f, 1e-6);
}

TEST_F(SmallAnimators, AFinishedWaveIsDrawnOnceMoreThenDropped) {
    plat::GameObject* go = Make("camera");
    auto* d = go->AddComponent<Distort>();
    d->OnRenderImage(0);
    EXPECT_TRUE(d->LastPasses().empty()) << "no waves: the picture passes unchanged";
    // Each wave is its start time followed by its centre in fractions of the view.
    d->rendererList.push_back({0.0f, {0.5f, 0.5f}});
    d->rendererList.push_back({2.0f, {0.2f, 0.8f}});
    // At 3.4 s the first wave has run 3.4 x 0.3 = 1.02 >= 1: drawn this frame, then gone.
    d->OnRenderImage(3.4f);
    ASSERT_EQ(d->LastPasses().size(), 2u);
    EXPECT_NEAR(d->LastPasses()[0].curwaveDistance, 1.02f, 1e-4);
    // The finished wave has left the list by the end of the call, though LastPasses still holds
    // what was drawn for it. The other wave, at 1.4 x 0.3 = 0.42, stays.
    ASSERT_EQ(d->rendererList.size(), 1u);
    d->OnRenderImage(3.5f);
    ASSERT_EQ(d->LastPasses().size(), 1u);
    EXPECT_FLOAT_EQ(d->LastPasses()[0].point.x, 0.2f);
    // A contracting wave ends once its distance falls below 0.
    d->direction = -1;
    // The remaining wave started at 2.0, so it has run 3.43 s x 0.3 = 1.03. Counted down from 1
    // that is about -0.03, just past the end, and it is removed within this call.
    d->OnRenderImage(2.0f + 1.0f / 0.3f + 0.1f);
    EXPECT_TRUE(d->rendererList.empty());
}

namespace {
// Counts the rings a post-process draws and keeps the last one's points.
struct RingProbe final : plat::DrawContext {
    int rings = 0;
    std::vector<plat::Vector2> last;
    void FillRect(plat::Vector2, plat::Vector2, float, plat::Color) override {}
    void FillCircle(plat::Vector2, float, plat::Color) override {}
    void Polyline(const plat::Vector2* p, size_t n, float, plat::Color, bool loop) override {
        // Only closed lines count as rings; an open line is ignored.
        if (!loop) return;
        ++rings;
        // Each ring overwrites the one before, so the probe ends up with the ring of the last wave
        // in the list. The points are copied because the test reads them after the drawing call
        // has returned.
        last.assign(p, p + n);
    }
    void Text(std::string_view, plat::Vector2, float, plat::Color, plat::TextAlign) override {}
    void Sprite(std::string_view, plat::Vector2, plat::Vector2, float, plat::Color, bool, bool) override {}
};
}  // namespace

// The waves draw after their camera's picture, one ring per pass, centred on the wave's point.
TEST_F(SmallAnimators, ShockWavesDrawAsRingsAfterTheirCamerasPicture) {
    plat::GameObject* go = Make("camera");
    auto* cam = go->AddComponent<plat::Camera>();
    auto* d = go->AddComponent<Distort>();
    // Adding the component to the camera's object is enough to register it as the post-process;
    // disabling it below takes it off again.
    EXPECT_EQ(cam->postProcess(), d);
    d->rendererList.push_back({0.0f, {0.5f, 0.5f}});
    d->rendererList.push_back({0.5f, {0.25f, 0.5f}});
    // This call has to come first: it works out the passes for the given time, and OnPostRender
    // receives no time of its own.
    d->OnRenderImage(1.0f);
    RingProbe probe;
    d->OnPostRender(probe, *cam);
    EXPECT_EQ(probe.rings, 2);
    // The second wave (0.5 s old at 0.3 a second): its ring's radius is 0.15 of the view height.
    const plat::Vector3 c = cam->ViewportToWorldPoint({0.25f, 0.5f, 0});
    float far = 0;
    for (const plat::Vector2& p : probe.last) far = std::max(far, std::hypot(p.x - c.x, p.y - c.y));
    // orthographicSize is half the view height, hence the factor of 2.
    EXPECT_NEAR(far, 0.15f * 2 * cam->orthographicSize, 1e-3);
    d->SetEnabled(false);
    EXPECT_EQ(cam->postProcess(), nullptr);
}

TEST_F(SmallAnimators, AChestShowsItsRewardsOnlyWhileClosed) {
    // Rewards are flat triples again, the amount last. Chest 5 has 12 numbers, so four rewards,
    // and index 8 is the amount of the third. A chest number of 6 is out of range and gives an
    // empty list.
    EXPECT_EQ(WinningstreakChest::Rewards(1),
              (std::vector<int>{static_cast<int>(AssetType::GainBomb), 0, 1}));
    EXPECT_EQ(WinningstreakChest::Rewards(5).size(), 12u);
    EXPECT_EQ(WinningstreakChest::Rewards(5)[8], 2) << "chest 5 holds two boomerangs";
    EXPECT_TRUE(WinningstreakChest::Rewards(6).empty());
    EXPECT_FLOAT_EQ(WinningstreakChest::TipHeight(4), 150);

    plat::GameObject* go = Make("chest");
    auto* anim = go->AddComponent<plat::Animator>();
    anim->AddState("winningstreakChest_open", 1);
    anim->AddState("winningstreakChest_close", 1);
    auto* chest = go->AddComponent<WinningstreakChest>();
    anim->Play("winningstreakChest_open");
    chest->OnClick(2);
    PublicRewardsTips* tips = root->RewardsTips();
    // The bubble may not exist yet at this point, so a null pointer counts as hidden too.
    EXPECT_TRUE(!tips || !tips->gameObject()->activeSelf()) << "opening: no bubble";
    anim->Play("winningstreakChest_close");
    chest->OnClick(2);
    // Fetched again, since the first lookup may have been null and the second click is what brings
    // the bubble up.
    tips = root->RewardsTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->gameObject()->activeSelf());
}

TEST_F(SmallAnimators, TheKillHookDestroysItsObjectWhenSwitchedOff) {
    plat::GameObject* go = Make("once");
    go->AddComponent<Animation_AutoKillMe>();
    // A handle is used for the check because the raw pointer dangles once the object is destroyed,
    // while the handle then reads as null.
    plat::Handle<plat::GameObject> h = go->handle();
    go->SetActive(false);
    Frames(1);
    EXPECT_EQ(h.Get(), nullptr);
}
