#include <gtest/gtest.h>

#include <cmath>

#include "fx/QVWipesLight.h"
#include "fx/UVMove.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Image.h"
#include "ui/UICameraAdjustor.h"
#include "ui/UIComponents.h"

namespace {

TEST(MaterialDriverTest, UVMoveWrapsBackToOne) {
    UVMove uv;
    uv.horizontalSpeed = -0.01f;
    uv.vertical = false;
    uv.Step();
    EXPECT_FLOAT_EQ(uv.mat.mainTextureOffset.x, -0.01f);
    uv.Step();
    EXPECT_FLOAT_EQ(uv.mat.mainTextureOffset.x, 1.0f);
    uv.Run = false;  // stopped by an effect's hide
    uv.Step();
    EXPECT_FLOAT_EQ(uv.mat.mainTextureOffset.x, 1.0f);
    uv.OnEnable();  // re-activated: scrolls again
    uv.Step();
    EXPECT_FLOAT_EQ(uv.mat.mainTextureOffset.x, 0.99f);
}

TEST(MaterialDriverTest, WipesLightSweepsAfterItsDelays) {
    QV_WipesLight w;
    w.m_Int_Angle = 135;
    w.m_Float_Width = 0.55f;
    w.OnEnable();
    EXPECT_FLOAT_EQ(w.m_Material_WipesLight.GetFloat("_OffsetX"), 3.14f);
    EXPECT_FLOAT_EQ(w.m_Material_WipesLight.GetFloat("_Angle"), 1.0f);
    EXPECT_FLOAT_EQ(w.m_Material_WipesLight.GetFloat("_Width"), 5.0f);
    w.Step(0.5f);  // half of the first sweep (no first delay)
    EXPECT_NEAR(w.m_Material_WipesLight.GetFloat("_OffsetX"), 0.0f, 1e-5);
    w.Step(0.6f);  // past the sweep: a new cycle, now waiting the 2 s repeat delay
    EXPECT_FLOAT_EQ(w.m_Material_WipesLight.GetFloat("_OffsetX"), 3.14f);
    w.Step(2.5f);
    EXPECT_NEAR(w.m_Material_WipesLight.GetFloat("_OffsetX"), 0.0f, 1e-5);
}

// The band shows as a brightening of the object's image, which gets its colour back after.
TEST(MaterialDriverTest, WipesLightBrightensItsImageWhileTheBandPasses) {
    plat::Engine::Reset();
    plat::GameObject* go = plat::GameObject::Create("glint");
    auto* img = go->AddComponent<plat::Image>();
    img->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    auto* w = go->AddComponent<QV_WipesLight>();
    w->m_Float_Brightness = 1;
    w->Step(0.5f);  // the middle of the first sweep
    EXPECT_NEAR(img->color().r, 1.0f, 1e-4);
    EXPECT_NEAR(img->color().a, 0.8f, 1e-4);
    w->Step(0.6f);  // waiting for the next sweep
    EXPECT_NEAR(img->color().r, 0.2f, 1e-4);
    w->Step(2.25f);  // a quarter into the second sweep
    EXPECT_GT(img->color().b, 0.6f);
    w->SetEnabled(false);
    EXPECT_NEAR(img->color().b, 0.6f, 1e-4);
    plat::Engine::Reset();
}

TEST(MaterialDriverTest, BrightnessFlashPeaksAtHalfTime) {
    QV_Brigtness b;
    b.FlashWhite();
    b.Update(0.25f);
    b.Update(0);
    EXPECT_NEAR(b.m_Material_Brigtness.GetFloat("_Brightness"), 1.8f, 1e-5);
    b.Update(0.25f);
    b.Update(0);
    // Done after totalTime: the component switches itself off (the images take their own look).
    EXPECT_FALSE(b.Flashing());
    EXPECT_FALSE(b.enabled());
}

TEST(MaterialDriverTest, UICameraGrowsOnNarrowScreens) {
    EXPECT_FLOAT_EQ(UICameraAdjustor::SizeFor(1080.0f / 1920.0f), 0.0f);
    EXPECT_FLOAT_EQ(UICameraAdjustor::SizeFor(0.45f), (1080.0f / 1920.0f) / 0.45f);
}

}  // namespace

namespace {
// The shipped effects whose look flows or flashes carry their drivers: the new ball's bubbly
// trails scroll backwards each frame, the push energy's spark flashes white when it lands.
TEST(MaterialDriverTest, TheTrailsScrollAndThePushSparkFlashes) {
    plat::Application::SetDataPath(GAME_DATA_DIR);
    plat::Engine::Init({});
    RegisterGameUIComponents();
    for (const char* colour : {"red", "blue", "grey"}) {
        plat::GameObject* trail = plat::Addressables::InstantiateSync(
            std::string("Assets/Arts/Effects/Prefabs/effect_guo_paopao_tuowei_") + colour + ".prefab");
        ASSERT_NE(trail, nullptr) << colour;
        auto* uv = trail->GetComponent<UVMove>();
        ASSERT_NE(uv, nullptr) << colour;
        const float before = uv->mat.mainTextureOffset.x;
        plat::Engine::Tick();
        const float after = uv->mat.mainTextureOffset.x;
        EXPECT_TRUE(std::abs(after - (before - 0.02f)) < 1e-4f || after == 1.0f) << colour << " " << after;
        EXPECT_NE(after, before) << colour;
        EXPECT_FALSE(uv->vertical);
    }
    for (const char* spark : {"Effect_push2", "Effect_push4"}) {
        plat::GameObject* go = plat::Addressables::InstantiateSync(
            std::string("Assets/Arts/Prefabs/Effects/") + spark + ".prefab");
        ASSERT_NE(go, nullptr) << spark;
        auto* flash = go->GetComponent<QV_Brigtness>();
        ASSERT_NE(flash, nullptr) << spark;
        flash->FlashWhite();
        for (int i = 0; i < 15; ++i) plat::Engine::Tick();
        EXPECT_GT(flash->GetBrigtnessMaterial().GetFloat("_Brightness"), 1.2f) << spark;
        for (int i = 0; i < 30; ++i) plat::Engine::Tick();
        EXPECT_FALSE(flash->Flashing()) << spark;
    }
    plat::Engine::Reset();
    plat::Application::SetDataPath("");
}
}  // namespace
