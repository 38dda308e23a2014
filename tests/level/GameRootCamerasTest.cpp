// The level scene's three cameras: the game camera draws the game, body and ball layers, the top
// camera the top layer over it and follows its shake, and the interface's camera keeps their
// picture during a level and paints its background between levels; it is never the main camera.
#include <climits>
#include <initializer_list>

#include "LevelRunFixture.h"
#include "level/GameRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"

using GameRootCameras = LevelRun;

TEST_F(GameRootCameras, TheMaskSumsOneBitPerLayerAndTheGameCameraStartsOnTheLevelLayers) {
    struct Case {
        std::initializer_list<int> layers;
        int mask;
    };
    const Case cases[] = {{{9, 10, 12}, 5632}, {{9}, 512},      {{}, 0},
                          {{41}, 512},         {{31}, INT_MIN}, {{0, 5}, 33}};
    for (const Case& c : cases) EXPECT_EQ(GameRoot::CullingMask(c.layers), c.mask) << c.mask;

    GameRoot* root = GameRoot::Instance();
    ASSERT_NE(root, nullptr);
    plat::Camera* game = root->GameCamera.Get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(root->GameCullingMask(), 5632);
    for (int layer : {9, 10, 12}) EXPECT_TRUE(game->Culls(layer)) << layer;
    // The interface's layer, the guide's, the top layer and the hidden-view layer are other cameras'.
    for (int layer : {0, 5, 11, 13, 14, 20}) EXPECT_FALSE(game->Culls(layer)) << layer;
    EXPECT_TRUE(root->GameTopCamera->Culls(13));
    EXPECT_FALSE(root->GameTopCamera->Culls(9));
    EXPECT_TRUE(root->UiCamera->Culls(5));
    EXPECT_FALSE(root->UiCamera->Culls(9));

    root->SetCullingMask({9});
    EXPECT_EQ(game->cullingMask, 512);
    EXPECT_FALSE(game->Culls(12));
}

TEST_F(GameRootCameras, ALevelShowsTheGameCamerasAndLeavingItHidesThemAgain) {
    GameRoot* root = GameRoot::Instance();
    ASSERT_NE(root, nullptr);
    plat::Camera* game = root->GameCamera.Get();
    plat::Camera* top = root->GameTopCamera.Get();
    plat::Camera* ui = root->UiCamera.Get();
    ASSERT_TRUE(game && top && ui);
    using Clear = plat::Camera::ClearFlags;
    auto hidden = [&] {
        EXPECT_FALSE(game->enabled());
        EXPECT_FALSE(top->enabled());
        EXPECT_TRUE(ui->enabled());
        EXPECT_EQ(ui->clearFlags, Clear::SolidColor) << "between levels the interface paints its background";
        EXPECT_EQ(plat::Camera::main(), nullptr) << "the interface's camera is never the main camera";
    };
    hidden();

    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
    ASSERT_TRUE(TickUntil([&] { return root->IsGameShown(); }, 600)) << "the level start shows the game";
    EXPECT_TRUE(game->enabled());
    EXPECT_TRUE(top->enabled());
    EXPECT_EQ(ui->clearFlags, Clear::Nothing) << "the level's picture shows through the interface";
    EXPECT_EQ(top->clearFlags, Clear::Nothing);
    EXPECT_EQ(plat::Camera::main(), game);

    // The top camera rides on the game camera: a shake moves both alike.
    root->CameraShake();
    bool moved = false;
    for (int i = 0; i < 60 && (root->IsShaking() || i == 0); ++i) {
        plat::Engine::Tick();
        const plat::Vector3 g = game->transform()->position(), t = top->transform()->position();
        EXPECT_FLOAT_EQ(g.x, t.x);
        EXPECT_FLOAT_EQ(g.y, t.y);
        moved = moved || g.x != 0 || g.y != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(ui->transform()->position().x, 0) << "the interface does not shake";

    GameController::GameExit(false);
    hidden();
}
