// The props of the game window on a real level: what each removes, what it costs, what happens
// without the prop or without a target, and a target that leaves its chain mid-flight.
#include <algorithm>

#include "LevelRunFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/BaseEffect.h"
#include "fx/EffectManager.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/elements/TargetPicker.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/engine/Transform.h"
#include "hud/SkillPanel.h"
#include "level/GameRoot.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "shooter/skills/DrillSkill.h"
#include "ui/QVAdaptation.h"
#include "shooter/skills/RocketProp.h"

namespace {
// Runs each prop against level 3 once it is in play with at least twelve balls on its chains. A
// test stocks one prop, releases it through SkillElement, then ticks the engine until the effect
// shows. It measures the outcome by the clear count, the live skill objects and the stock left.
// Every wait has a tick limit, so a prop that never finishes fails its test instead of hanging it.
class PropRelease : public LevelRun {
protected:
    // The four props are emptied before the level loads, so a test owns just what it stocks
    // itself. The asserts are fatal: when the level does not load or play does not begin within
    // 4000 ticks, googletest skips the test body but still runs TearDown.
    void SetUp() override {
        LevelRun::SetUp();
        for (AssetType t :
             {AssetType::PaintBucket, AssetType::ColorBomb, AssetType::Hammer, AssetType::Drill})
            AssetDataMgr::GetAssetData(t).SetCount(0);
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(3, error)) << error;
        ASSERT_TRUE(TickUntil([this] { return Data()->IsPlaying() && Riding() >= 12; }, 4000));
    }
    // Stock is reached through a static call and not through the fixture, so it is emptied here
    // lest a prop left unspent carry over into another test.
    void TearDown() override {
        for (AssetType t :
             {AssetType::PaintBucket, AssetType::ColorBomb, AssetType::Hammer, AssetType::Drill})
            AssetDataMgr::GetAssetData(t).SetCount(0);
        LevelRun::TearDown();
    }
    SkillElement& Skills() { return *Data()->m_SkillElement; }
    // Counts by visiting every ball. The callback returns false to keep the walk going; the walks
    // further down that add up flags depend on the same answer.
    int Riding() {
        int n = 0;
        Data()->m_BallElement->AccessAllBalls([&n](BaseBall*, int) {
            ++n;
            return false;
        });
        return n;
    }
    int Count(AssetType t) { return AssetDataMgr::GetAssetData(t).count(); }
    // A running total for the level, not the yield of one prop. Tests read it before the release
    // and compare the difference.
    int Cleared() { return Data()->m_ResultElement->clearCount; }
    int Live(SkillObjectType t) { return Data()->m_SkillObjectElement->HasSkillObjectCount(t); }
};

TEST_F(PropRelease, ThePaintBucketFreezesTheChainsForItsPriceAndNothingWithoutOne) {
    // With a stock of zero the release must leave no buff behind. Doing this first also shows that
    // the buff found further down comes from the paid release.
    Skills().ReleaseSkill(SkillType::PaintBucket, {}, false);
    EXPECT_FALSE(Data()->m_BuffElement->HasBuff(10005));
    AssetDataMgr::GetAssetData(AssetType::PaintBucket).SetCount(2);
    Skills().ReleaseSkill(SkillType::PaintBucket, {}, false);
    EXPECT_TRUE(Data()->m_BuffElement->HasBuff(10005));
    EXPECT_EQ(Count(AssetType::PaintBucket), 1);
    // No tick has run since the release: the bucket takes effect within the call and never holds
    // the level in the releasing state, unlike the bomb and the hammer.
    EXPECT_FALSE(Skills().isReleasing);
}

TEST_F(PropRelease, TheColourBombSendsUpToSevenRocketsThatClearTheirBalls) {
    AssetDataMgr::GetAssetData(AssetType::ColorBomb).SetCount(1);
    const int before = Cleared();
    Skills().ReleaseSkill(SkillType::ColorBomb, {}, false);
    EXPECT_TRUE(Skills().isReleasing);
    EXPECT_EQ(Count(AssetType::ColorBomb), 0);
    // One rocket at once, the rest 0.0835 s apart; each reserved its ball.
    EXPECT_EQ(Live(SkillObjectType::RocketPropFly), 1);
    // All seven must be in the air together. The last leaves 6 x 0.0835 = 0.501 s after the first,
    // well inside a flight of about 1.1 s, so the first has not landed yet.
    ASSERT_TRUE(TickUntil([this] { return Live(SkillObjectType::RocketPropFly) == 7; }, 60));
    int reserved = 0;
    // The flag adds 1 for each reserved ball. Seven flagged balls for seven rockets also means
    // that no two rockets share a target.
    Data()->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        reserved += b->isSpriteSelect;
        return false;
    });
    EXPECT_EQ(reserved, 7);
    int aimed = 0;
    Data()->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        aimed += b->GetBallMarkType() == BallMarkType::Aim;
        return false;
    });
    EXPECT_EQ(aimed, 7);  // each reserved ball shows the reticle of its rocket
    ASSERT_TRUE(TickUntil([this] { return !Skills().isReleasing; }, 600));
    EXPECT_EQ(Live(SkillObjectType::RocketPropFly), 0);
    // Seven balls went to the rockets (matches may add more as the chains close up).
    EXPECT_GE(Cleared() - before, 7);
    // Checks the balls that survived: a reservation or clear lock left on one of them would
    // outlast the bomb that set it.
    Data()->m_BallElement->AccessAllBalls([](BaseBall* b, int) {
        EXPECT_FALSE(b->isSpriteSelect);
        EXPECT_EQ(b->clearLockCount, 0);
        return false;
    });
}

TEST_F(PropRelease, ARocketWhoseBallLeftMidFlightClearsNothingAndGivesNothingBack) {
    AssetDataMgr::GetAssetData(AssetType::ColorBomb).SetCount(1);
    Skills().ReleaseSkill(SkillType::ColorBomb, {}, false);
    // No tick has passed since the release, so only the first rocket exists and the last object in
    // the list is that rocket. The static cast relies on this.
    auto* rocket = static_cast<RocketProp*>(Data()->m_SkillObjectElement->SkillObjects().back());
    BaseBall* target = rocket->Target();
    ASSERT_NE(target, nullptr);
    Data()->m_ClearElement->SingleClear(target, ClearType::Normal, ClearAudioType::Normal);
    EXPECT_EQ(rocket->Target(), nullptr);
    // Read after the direct clear, so the ball removed by hand is not part of the allowance below.
    // The six other rockets account for six balls, which leaves one to spare in the limit of
    // seven.
    const int riding = Riding();
    // The rocket flies on to its arrival and its tail: about 1.1 s of flight.
    for (int i = 0; i < 56 * 3 && rocket->t <= RocketProp::kTime; ++i) plat::Engine::Tick();
    EXPECT_GT(rocket->t, RocketProp::kTime);
    EXPECT_GE(Riding(), riding - 7);  // only the other rockets' balls went
}

TEST_F(PropRelease, ABallGivenUpMidFlightLosesItsReticleWhenTheRocketArrives) {
    AssetDataMgr::GetAssetData(AssetType::ColorBomb).SetCount(1);
    Skills().ReleaseSkill(SkillType::ColorBomb, {}, false);
    // The last of the seven rockets: no later pick can take its ball once it is given up.
    ASSERT_TRUE(TickUntil([this] { return Live(SkillObjectType::RocketPropFly) == 7; }, 60));
    // The newest object is at the back of the list, so this is the seventh rocket.
    auto* rocket = static_cast<RocketProp*>(Data()->m_SkillObjectElement->SkillObjects().back());
    BaseBall* target = rocket->Target();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetBallMarkType(), BallMarkType::Aim);
    // The reservation is handed back while the rocket flies; the ball stays on its track.
    TargetPicker::Unreserve(target);
    // Stops on the first tick that takes t past kTime, so the rocket is not followed any further
    // than its arrival. The cap of 168 ticks ends the loop if t stalls, and the assert after it
    // then fails.
    for (int i = 0; i < 56 * 3 && rocket->t <= RocketProp::kTime; ++i) plat::Engine::Tick();
    ASSERT_GT(rocket->t, RocketProp::kTime);
    // The ball has to be alive for the next two checks to mean anything: they are about a ball
    // still riding its chain, not one the rocket cleared.
    ASSERT_FALSE(target->m_IsKilled);
    EXPECT_FALSE(target->isSpriteSelect);
    EXPECT_NE(target->GetBallMarkType(), BallMarkType::Aim);
}

TEST_F(PropRelease, TheHammerClearsAroundTheBlowAndCostsNothingWhereNothingCanBeHit) {
    AssetDataMgr::GetAssetData(AssetType::Hammer).SetCount(1);
    Skills().ReleaseSkill(SkillType::Hammer, {50000, 50000, 0}, false);
    // Ten ticks give a late charge or a late start of the swing time to show before the stock is
    // checked.
    for (int i = 0; i < 10; ++i) plat::Engine::Tick();
    EXPECT_EQ(Count(AssetType::Hammer), 1);
    EXPECT_FALSE(Skills().isReleasing);

    BaseBall* head = Data()->m_PathElement->m_Paths[0]->GetChain()->Head();
    ASSERT_NE(head, nullptr);
    // Kept as a copy, because the head can move on or be cleared while the hammer flies, and the
    // distances below are measured to the point that was struck.
    const plat::Vector3 at = head->m_LogicPosition;
    const int before = Cleared();
    Skills().ReleaseSkill(SkillType::Hammer, at, false);
    EXPECT_EQ(Count(AssetType::Hammer), 0);
    // The hammer's picture flies from its button to the blow, then goes back to its pool.
    ASSERT_NE(Skills().HammerEffect(), nullptr);
    ASSERT_TRUE(TickUntil([this] { return Skills().HammerEffect()->GameObject() != nullptr; }, 5));
    // The transform is fetched once and read again after the blow. The assert that the effect
    // still exists comes before that second read.
    plat::Transform* hammer = Skills().HammerEffect()->GameObject()->transform();
    const float startDistance =
        plat::Vector2::Distance({hammer->position().x, hammer->position().y}, {at.x, at.y});
    ASSERT_TRUE(TickUntil([&] { return Cleared() > before; }, 100));
    ASSERT_NE(Skills().HammerEffect(), nullptr);
    EXPECT_LT(plat::Vector2::Distance({hammer->position().x, hammer->position().y}, {at.x, at.y}), 5.0f)
        << "the hammer lands on the blow (it started " << startDistance << " away)";
    ASSERT_TRUE(TickUntil([this] { return !Skills().isReleasing; }, 400));
    // On a straight stretch the head and the balls behind it lie 0, 82, 164 and 246 from the blow,
    // so four are within 287. Asking for three leaves room for one to be missed.
    EXPECT_GE(Cleared() - before, 3);  // balls 82 apart within 287 of the blow
    EXPECT_EQ(Skills().HammerEffect(), nullptr);
    EXPECT_GE(EffectManager::Instance().PooledCount(10015), 1u);
}

TEST_F(PropRelease, TheDrillEatsOneBallPerFrameFromTheHeadAndCancellingDoesNothing) {
    AssetDataMgr::GetAssetData(AssetType::Drill).SetCount(1);
    const size_t tracks = Data()->m_PathElement->m_Paths.size();
    Skills().PickDrill(false);
    // Picking puts one drill on each track and holds play in the "skill" state, but charges
    // nothing yet. The price is taken when the drill is released.
    EXPECT_EQ(Live(SkillObjectType::Drill), static_cast<int>(tracks));
    EXPECT_TRUE(Data()->StateEquals("skill"));
    const int before = Cleared();
    Skills().CancelDrill();
    EXPECT_EQ(Live(SkillObjectType::Drill), 0);
    EXPECT_EQ(Cleared(), before);
    EXPECT_EQ(Count(AssetType::Drill), 1);
    EXPECT_TRUE(Data()->StateEquals("playing"));

    // Cancelling removed the drills, so they must be picked again before the release.
    Skills().PickDrill(false);
    Skills().ReleaseSkill(SkillType::Drill, {}, false);
    EXPECT_EQ(Count(AssetType::Drill), 0);
    auto* drill = static_cast<DrillSkill*>(Data()->m_SkillObjectElement->SkillObjects().back());
    EXPECT_TRUE(Data()->m_PathElement->m_Paths[0]->StateEquals("pause"));
    // It first plays "ready", waiting the clip's length in logic frames with nothing cleared.
    const int ready = drill->ClipFrames("ready");
    ASSERT_GT(ready, 0);
    EXPECT_FALSE(drill->IsMoving());
    EXPECT_EQ(drill->ReadyFramesLeft(), ready);
    int waited = 0;
    // A tick need not advance the logic frame, so only ticks that change the frame number count
    // towards the wait.
    while (!drill->IsMoving() && waited < 400) {
        const int f = GameController::g_CurLogicFrame;
        plat::Engine::Tick();
        if (GameController::g_CurLogicFrame != f) ++waited;
    }
    EXPECT_EQ(waited, ready);
    EXPECT_EQ(Cleared(), before);
    ASSERT_TRUE(drill->IsMoving());
    const float speed = drill->moveSpeed;
    // The run is split into 100 equal steps whatever its length: a span of 50 would move 0.5 per
    // frame. This is where the limits of 100 to 102 frames below come from, with two frames of
    // slack at the end.
    EXPECT_FLOAT_EQ(speed, (drill->satrProgress - drill->endProgress) / 100);
    int lastCleared = Cleared(), frames = 0;
    while (drill->IsMoving() && frames < 400) {
        const int f = GameController::g_CurLogicFrame;
        plat::Engine::Tick();
        if (GameController::g_CurLogicFrame != f) {
            // The limit applies to one logic frame over all tracks: with two tracks, at most six
            // balls may go between two readings.
            EXPECT_LE(Cleared() - lastCleared, static_cast<int>(tracks) * 3) << "frame " << frames;
            lastCleared = Cleared();
            ++frames;
        }
    }
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 102);
    ASSERT_TRUE(TickUntil([this] { return Live(SkillObjectType::Drill) == 0; }, 200));
    // The track may stay paused a little longer than the drill lives, so its release gets a short
    // wait of its own.
    EXPECT_TRUE(TickUntil([this] { return !Data()->m_PathElement->m_Paths[0]->StateEquals("pause"); }, 10));
}
// The drill's "ready" is drawn on the window's animation clock, but the run waits its length in
// logic frames: a stalled or racing clock (a slow window, headless) starts it on the same frame.
TEST_F(PropRelease, TheDrillRunsWhenReadyEndsInLogicFramesWhateverTheAnimationClock) {
    // Negative until the first clock has been measured; the later clocks must then give the same
    // number of frames.
    int startFrame = -1;
    // Normal speed, an animation that stands still and one that races. With the clock at 0 the
    // clip never ends by itself, so only a count of logic frames can start the drill.
    for (float clock : {1.0f, 0.0f, 25.0f}) {
        SCOPED_TRACE(clock);
        // All three passes share one level, so the previous drill must be gone and play resumed
        // before the next pick.
        ASSERT_TRUE(TickUntil([this] { return Live(SkillObjectType::Drill) == 0 && Data()->IsPlaying(); }, 400));
        AssetDataMgr::GetAssetData(AssetType::Drill).SetCount(1);
        Skills().PickDrill(false);
        auto* drill = static_cast<DrillSkill*>(Data()->m_SkillObjectElement->SkillObjects().back());
        auto* skeleton = drill->GetComponent<plat::SkeletonAnimation>("spine");
        ASSERT_NE(skeleton, nullptr);
        // Set between the pick and the release, so that the whole "ready" clip plays on this
        // clock.
        skeleton->timeScale = clock;
        const int confirmed = GameController::g_CurLogicFrame;
        Skills().ReleaseSkill(SkillType::Drill, {}, false);
        ASSERT_EQ(skeleton->state().GetCurrent(0)->animationName(), "ready");
        ASSERT_TRUE(TickUntil([drill] { return drill->IsMoving(); }, 400));
        EXPECT_EQ(GameController::g_CurLogicFrame - confirmed, drill->ClipFrames("ready"));
        if (startFrame < 0) startFrame = GameController::g_CurLogicFrame - confirmed;
        EXPECT_EQ(GameController::g_CurLogicFrame - confirmed, startFrame);
        // Running, it loops "animation".
        plat::TrackEntryRef run = skeleton->state().GetCurrent(0);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->animationName(), "animation");
        EXPECT_TRUE(run->loop);
    }
}

// A finger on the screen hits the level where the game camera shows it, lowered by the game-UI
// anchor's world y; a tap on a ball's screen point with the hammer clears it.
TEST_F(PropRelease, AHammerTapIsConvertedFromTheScreenAtTheGameCameraLoweredByTheAnchor) {
    GameRoot* root = GameRoot::Instance();
    ASSERT_NE(root, nullptr);
    plat::GameObject* ui = plat::GameObject::Create("AdaptationForTest");
    auto* adaptation = ui->AddComponent<QV_Adaptation>();
    // The conversion finds the anchor through this static instance, so the test installs its own
    // and clears it again at the end.
    QV_Adaptation::instance = adaptation;
    plat::GameObject* anchor = plat::GameObject::Create("gameUI", ui->transform());
    adaptation->gameUITrans = MakeTransformHandle(anchor->transform());
    BaseBall* head = Data()->m_PathElement->m_Paths[0]->GetChain()->Head();
    ASSERT_NE(head, nullptr);
    const plat::Vector3 ball = head->m_LogicPosition;
    // Goes the opposite way to the conversion under test: from the ball's place in the level to
    // world space, then through the game camera to the screen.
    const plat::Vector3 screen = root->WorldToScreenPoint(Data()->BallRoot()->TransformPoint(ball));
    for (float anchorY : {0.0f, 65.0f}) {
        anchor->transform()->SetPosition({0, anchorY, 0});
        const plat::Vector3 hit = SkillPanel::ScreenToLevel({screen.x, screen.y});
        EXPECT_NEAR(hit.x, ball.x, 0.5f) << anchorY;
        // With the anchor at 65, a ball at y 200 must come back as 135; at 0 it comes back
        // unchanged.
        EXPECT_NEAR(hit.y, ball.y - anchorY, 0.5f) << anchorY;
        EXPECT_EQ(hit.z, 0);
    }
    // With the anchor still at 65 the tap would land 65 below the ball. Back at 0 it hits the ball
    // itself, and as no tick has run since its position was read, that position still holds.
    anchor->transform()->SetPosition({0, 0, 0});
    AssetDataMgr::GetAssetData(AssetType::Hammer).SetCount(1);
    Skills().EnterSkillRelease(SkillType::Hammer, false);
    const int before = Cleared();
    ASSERT_TRUE(SkillElement::UseProp(SkillType::Hammer, SkillPanel::ScreenToLevel({screen.x, screen.y}), false));
    ASSERT_TRUE(TickUntil([&] { return Cleared() > before; }, 100));
    EXPECT_NEAR(Skills().touchPos.x, ball.x, 0.5f);
    EXPECT_NEAR(Skills().touchPos.y, ball.y, 0.5f);
    plat::GameObject::Destroy(ui);
    // Cleared because the object that holds the component has just been destroyed, and the static
    // pointer would outlive it.
    QV_Adaptation::instance = nullptr;
}

TEST_F(PropRelease, RocketsEndedByTheLevelsEndGiveTheirBallsBack) {
    AssetDataMgr::GetAssetData(AssetType::ColorBomb).SetCount(1);
    Skills().ReleaseSkill(SkillType::ColorBomb, {}, false);
    // Three are enough to have several balls reserved at once, and the level may end while later
    // rockets are still due.
    ASSERT_TRUE(TickUntil([this] { return Live(SkillObjectType::RocketPropFly) >= 3; }, 60));
    TypeEventSystem::Send(EventType::GameOver{false, 3});
    // Checked with no tick in between: the rockets have to be gone by the time the event has been
    // sent.
    EXPECT_EQ(Live(SkillObjectType::RocketPropFly), 0);
    // Nothing stays reserved or aimed at: every ball can be picked again.
    Data()->m_BallElement->AccessAllBalls([](BaseBall* b, int) {
        EXPECT_FALSE(b->isSpriteSelect);
        EXPECT_EQ(b->BallMark(), nullptr);
        EXPECT_EQ(b->clearLockCount, 0);
        return false;
    });
    EXPECT_NE(Skills().NewSelectTargetBall(true, BallStyle::None), nullptr);
}
}  // namespace
