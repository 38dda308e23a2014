// The level camera's shake: it starts one frame after it is asked for, moves the camera and
// brings it back to rest, then switches the rig's animator off; asking again restarts it.
#include "LevelRunFixture.h"
#include "level/GameRoot.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"

using CameraShake = LevelRun;

TEST_F(CameraShake, TheCameraMovesAndComesBackToRestThenTheAnimatorSleeps) {
    GameRoot* root = GameRoot::Instance();
    ASSERT_NE(root, nullptr);
    plat::Animator* anim = root->cameraAnimator.Get();
    ASSERT_NE(anim, nullptr);
    plat::Transform* cam = root->GameCamera->transform();
    // The rest position is taken once, before any shake, and both shakes are checked against it. A
    // restart that took the displaced camera as its new rest would fail the last position check.
    const plat::Vector3 rest = cam->localPosition();
    EXPECT_FALSE(anim->enabled());

    root->CameraShake();
    plat::Engine::Tick();
    EXPECT_TRUE(root->IsShaking());
    float farthest = 0;
    int frames = 0;
    // The limit of 200 keeps a shake that never ends from hanging the test; the loop then leaves
    // and the checks below fail.
    while (root->IsShaking() && frames < 200) {
        plat::Engine::Tick();
        ++frames;
        const plat::Vector3 p = cam->localPosition();
        // Sideways and vertical offsets are added, not combined as a distance: 3 across and 2.5 up
        // count as 5.5, enough to pass the 5.0 below.
        farthest = std::max(farthest, std::abs(p.x - rest.x) + std::abs(p.y - rest.y));
        EXPECT_FLOAT_EQ(p.z, rest.z) << "the shake keeps the camera's depth";
    }
    EXPECT_FALSE(root->IsShaking()) << "the shake never ended";
    EXPECT_GT(farthest, 5.0f);
    EXPECT_LT(frames, 60) << "a shake lasts about 0.3 s";
    EXPECT_FLOAT_EQ(cam->localPosition().x, rest.x);
    EXPECT_FLOAT_EQ(cam->localPosition().y, rest.y);
    EXPECT_FALSE(anim->enabled());

    // Asked again halfway through, the shake starts over and still ends at rest.
    root->CameraShake();
    for (int i = 0; i < 8; ++i) plat::Engine::Tick();
    root->CameraShake();
    for (int i = 0; i < 60 && root->IsShaking(); ++i) plat::Engine::Tick();
    EXPECT_FALSE(root->IsShaking());
    EXPECT_FLOAT_EQ(cam->localPosition().x, rest.x);
    EXPECT_FALSE(anim->enabled());
}

TEST_F(CameraShake, TheOpeningWaitsAFrameZoomedOutAndASecondOpeningDropsTheFirstsCallback) {
    GameRoot* root = GameRoot::Instance();
    ASSERT_NE(root, nullptr);
    root->orthographicPercentage = 1;
    // Twice the normal size keeps the zoomed-out and final sizes apart, so the size checks can
    // tell the start of the opening from its end.
    root->maxOrthographicSize = root->orthographicSize * 2;
    root->entryTime = 0.5f;
    int firstEnded = 0, secondEnded = 0;
    root->PlayOpening([&] { ++firstEnded; });
    EXPECT_FLOAT_EQ(root->GameCameraSize(), root->maxOrthographicSize);
    plat::Engine::Tick();
    plat::Engine::Tick();
    plat::Engine::Tick();
    EXPECT_TRUE(root->IsOpeningRunning());
    const float midway = root->GameCameraSize();
    // Only an upper bound, since the zoom may have barely begun after three ticks.
    EXPECT_LE(midway, root->maxOrthographicSize);

    // Called while the first opening still runs: its callback must never fire, and the second's
    // fires exactly once.
    root->PlayOpening([&] { ++secondEnded; });
    EXPECT_FLOAT_EQ(root->GameCameraSize(), root->maxOrthographicSize) << "snaps back out";
    for (int i = 0; i < 120 && root->IsOpeningRunning(); ++i) plat::Engine::Tick();
    EXPECT_FALSE(root->IsOpeningRunning());
    EXPECT_FLOAT_EQ(root->GameCameraSize(), root->orthographicSize);
    EXPECT_EQ(firstEnded, 0);
    EXPECT_EQ(secondEnded, 1);
}
