// The level scene's three cameras: the game camera draws the game, body and ball layers, the top
// camera the top layer over it and over the in-level window and follows its shake, and the
// interface's camera keeps their picture during a level and paints its background between levels;
// it is never the main camera.
#include <climits>
#include <initializer_list>
#include <memory>
#include <string>

#include "CageBreak.h"
#include "LevelRunFixture.h"
#include "hud/GameOptionPanel.h"
#include "hud/GameWindow.h"
#include "level/GameRoot.h"
#include "level/elements/AdornmentElement.h"
#include "level/scene/Birdcage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Render.h"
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

namespace {
// Where in the last frame's drawing an object's first drawable was drawn, -1 when it was not.
int DrawnAt(const plat::HeadlessBackend& hb, const plat::GameObject* go) {
    const auto& draws = hb.draws();
    for (size_t i = 0; i < draws.size(); ++i)
        if (draws[i].drawable->gameObject() == go) return static_cast<int>(i);
    return -1;
}
// Where the first drawable inside `root` was drawn, -1 when none was.
int DrawnWithin(const plat::HeadlessBackend& hb, const plat::GameObject* root) {
    const auto& draws = hb.draws();
    for (size_t i = 0; i < draws.size(); ++i)
        for (const plat::Transform* t = draws[i].drawable->transform(); t; t = t->parent())
            if (t->gameObject() == root) return static_cast<int>(i);
    return -1;
}
}  // namespace

// A save-the-birds level: the birds of the opened cage fly into the target counter of the HUD's
// see-through top bar and are drawn over it until they land, also once the won level has stopped
// its logic frames; the track, the balls and the cage stay under the bar, and a panel opened over
// the level covers the birds.
TEST_F(GameRootCameras, BirdsFlyingIntoTheTargetCounterAreDrawnOverTheTopBar) {
    auto backend = std::make_unique<plat::HeadlessBackend>();
    plat::HeadlessBackend& hb = *backend;
    plat::Render::Install(std::move(backend));
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(43, error)) << error;
    ASSERT_TRUE(
        TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
    GameWindow* window = UIManager::Instance().GetOpenView<GameWindow>().Get();
    ASSERT_NE(window, nullptr);
    plat::Transform* bar = window->GetGameObjectRaw()->transform()->Find("top/bg");
    ASSERT_NE(bar, nullptr);
    Birdcage* cage = LevelCage();
    ASSERT_NE(cage, nullptr) << "level 43 saves the birds of a cage";
    plat::Transform* birds = cage->View()->transform()->Find("birdTrans");
    ASSERT_NE(birds, nullptr);

    // Its balls cleared and landed, the cage breaks. The won level stops stepping its scene
    // objects at once (here: the game is over) while the birds fly off one after another.
    BreakCageAndEndLevel(*cage);
    ASSERT_TRUE(cage->IsBroken());
    plat::GameObject* bird = birds->children().front()->gameObject();
    ASSERT_TRUE(TickUntil([&] { return bird->layer() == 13; }, 200)) << "the first bird takes off";
    plat::Engine::Tick();
    ASSERT_TRUE(bird->activeInHierarchy());

    const int barAt = DrawnAt(hb, bar->gameObject());
    ASSERT_GE(barAt, 0);
    EXPECT_GT(DrawnAt(hb, bird), barAt) << "a flying bird is drawn over the top bar";
    // What the game camera draws stays under the interface: the track, every ball and the cage
    // with its perched birds.
    int levelDraws = 0;
    const auto& draws = hb.draws();
    for (size_t i = 0; i < draws.size(); ++i) {
        const plat::GameObject* go = draws[i].drawable->gameObject();
        if (draws[i].screen || (go->layer() != 9 && go->layer() != 10 && go->layer() != 12)) continue;
        ++levelDraws;
        EXPECT_LT(static_cast<int>(i), barAt) << go->name() << " on layer " << go->layer();
    }
    EXPECT_GT(levelDraws, 10);

    // A panel opened over the level covers the flying birds.
    UIManager::Instance().OpenUI<GameOptionPanel>();
    plat::Engine::Tick();
    ASSERT_TRUE(UIManager::Instance().IsOpen<GameOptionPanel>());
    ASSERT_TRUE(bird->activeInHierarchy());
    const int panelAt =
        DrawnWithin(hb, UIManager::Instance().GetOpenView<GameOptionPanel>()->GetGameObjectRaw());
    ASSERT_GE(panelAt, 0);
    EXPECT_GT(DrawnAt(hb, bird), DrawnAt(hb, bar->gameObject()));
    EXPECT_LT(DrawnAt(hb, bird), panelAt);
}
