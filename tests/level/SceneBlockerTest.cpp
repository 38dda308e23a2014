// Scene objects that stop shots: tentacles on their rise-stand-sink cycle, tree holes and
// drifting logs, and what knocks them down or breaks them.
#include <cmath>
#include <memory>
#include <vector>

#include "LevelRunFixture.h"
#include "actors/AdornmentFactory.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/scene/Tentacle.h"
#include "level/scene/TreeHole.h"
#include "level/scene/Wood.h"

namespace {
// A flying shot ball that records what stopped it.
class ProbeBall final : public BaseBall {
public:
    void OnShooted(ICollision* c) override {
        ++hits;
        by = c;
    }
    int hits = 0;
    ICollision* by = nullptr;

protected:
    void OnInit() override {}
};

class SceneBlockers : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
        ASSERT_TRUE(
            TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
        Data()->m_BallElement->shootBalls.clear();
    }
    void TearDown() override {
        if (GameData::HasMyGameData()) Data()->m_BallElement->shootBalls.clear();
        shots.clear();
        LevelRun::TearDown();
    }
    BaseAdornment* Place(int style, int r, int p1, int p2, float p3, float p4, float x = 0, float y = 0,
                         const std::vector<BallInfo>* list = nullptr) {
        return Data()->m_AdornmentElement->CreateAdornment(style, 3, r, p1, p2, false, list, x, y, p3, p4,
                                                           nullptr);
    }
    ProbeBall* Shot(plat::Vector2 at) {
        shots.push_back(VornObject::Create<ProbeBall>());
        ProbeBall* b = shots.back().get();
        b->m_LogicPosition = {at.x, at.y, 0};
        Data()->m_BallElement->shootBalls.push_back(b);
        return b;
    }
    void SetFrame(int f) { GameController::g_CurLogicFrame = f; }
    // Steps one adornment through logic frames from..to (inclusive), both phases.
    void Step(BaseAdornment* a, int from, int to) {
        for (int f = from; f <= to; ++f) {
            SetFrame(f);
            a->UpdateLogic();
            a->LateUpdateLogic();
        }
    }
    // The first frame in [from, to] at which pred holds after the step, or -1.
    template <typename P>
    int FirstFrame(BaseAdornment* a, int from, int to, P pred) {
        for (int f = from; f <= to; ++f) {
            Step(a, f, f);
            if (pred()) return f;
        }
        return -1;
    }
    std::vector<std::unique_ptr<ProbeBall>> shots;
};
}  // namespace

TEST_F(SceneBlockers, TentaclesRiseStandAndSinkOnTheirCycle) {
    struct Case {
        int style;
        float p3;
        bool timedFromSetUp;  // the second kind times its first rise from its set-up
        int standFrames;      // frames from a rise to the sink
    } cases[] = {{1025, 0, false, 533}, {1026, 0, true, 533},  {1027, 0, false, 533},
                 {1028, 0, false, 533}, {1025, 6, false, 283}, {1026, 6, true, 433}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " p3=" << c.p3);
        SetFrame(1000);
        auto* t = static_cast<Tentacle*>(Place(c.style, 0, 0, 0, c.p3, 0));
        ASSERT_EQ(t->ClassName(), Tentacle::ClassNameOf(c.style - 1024));
        EXPECT_FALSE(t->IsBlocking());
        const int firstUpdate = 1100;
        auto up = [t] { return t->m_type == Tentacle::TentacleType::Water; };
        auto down = [t] { return t->m_type == Tentacle::TentacleType::UnderWater; };
        const int rise = FirstFrame(t, firstUpdate, firstUpdate + 400, up);
        EXPECT_EQ(rise, (c.timedFromSetUp ? 1000 : firstUpdate) + 250 + 1);
        const int sink = FirstFrame(t, rise + 1, rise + 700, down);
        EXPECT_EQ(sink, rise + c.standFrames + 1);
        EXPECT_EQ(FirstFrame(t, sink + 1, sink + 500, up), sink + 341 + 1);
        t->Release();
    }
}

TEST_F(SceneBlockers, AStandingTentacleStopsOneShotAFrameAndASunkOrKnockedTentacleNone) {
    SetFrame(10);
    auto* t = static_cast<Tentacle*>(Place(1026, 0, 1, 1, 2, 2));  // up 2 s after set-up
    ProbeBall* early = Shot({0, 100});
    ProbeBall* late = Shot({10, 120});
    const int rise = FirstFrame(t, 11, 200, [t] { return t->m_type == Tentacle::TentacleType::Water; });
    ASSERT_GT(rise, 0);
    // Rising: the balls pass until the rise animation's event.
    Step(t, rise + 1, rise + Tentacle::StandEventFrames - 1);
    EXPECT_EQ(early->hits + late->hits, 0);
    Step(t, rise + Tentacle::StandEventFrames, rise + Tentacle::StandEventFrames);
    ASSERT_TRUE(t->IsBlocking());
    EXPECT_EQ(late->hits, 1) << "the ball later in the list is handed over first";
    EXPECT_EQ(early->hits, 0) << "one ball a frame";
    EXPECT_EQ(late->by, static_cast<ICollision*>(t));
    EXPECT_EQ(t->CollisionType(), CollisionType::Octopus);
    Data()->m_BallElement->shootBalls.pop_back();
    Step(t, rise + Tentacle::StandEventFrames + 1, rise + Tentacle::StandEventFrames + 1);
    EXPECT_EQ(early->hits, 1);

    // A blast out of reach leaves it standing; one that reaches it knocks it down.
    TypeEventSystem::Send(EventType::ClearWood{{600, 600}, 100});
    EXPECT_TRUE(t->IsBlocking());
    const int knock = rise + Tentacle::StandEventFrames + 2;
    SetFrame(knock);
    TypeEventSystem::Send(EventType::ClearWood{{0, -30}, 80});
    EXPECT_FALSE(t->IsBlocking());
    EXPECT_EQ(t->delayFrame, knock + 100);  // 2 s under water after a knock-down
    // Knocked down and sunk: never a wall, whatever frames pass, until the next rise stands.
    early->hits = 0;
    const int next =
        FirstFrame(t, knock + 1, knock + 200, [t] { return t->m_type == Tentacle::TentacleType::Water; });
    EXPECT_EQ(next, knock + 101);
    EXPECT_EQ(early->hits, 0);
    const int stand = FirstFrame(t, next + 1, next + 100, [t] { return t->IsBlocking(); });
    EXPECT_EQ(stand, next + Tentacle::StandEventFrames);
    const int sink = FirstFrame(t, stand + 1, stand + 400, [t] { return !t->IsBlocking(); });
    ASSERT_GT(sink, 0);
    const int hitsAtSink = early->hits;
    Step(t, sink + 1, sink + 140);
    EXPECT_EQ(early->hits, hitsAtSink) << "a sunk tentacle lets shots pass";
    EXPECT_FALSE(t->IsBlocking());
}

TEST_F(SceneBlockers, ATentacleIsMirroredByItsListNotTheFileFlag) {
    const std::vector<BallInfo> mirror{{1, 0}};
    auto* plain = static_cast<Tentacle*>(Place(1027, 0, 0, 0, 0, 0));
    EXPECT_EQ(plain->scale.x, 1.0f);
    auto* flipped = static_cast<Tentacle*>(Place(1027, 0, 0, 0, 0, 0, 0, 0, &mirror));
    EXPECT_EQ(flipped->scale.x, -1.0f);
    auto* turned = static_cast<Tentacle*>(Place(1027, 30, 0, 0, 0, 0, 0, 0, &mirror));
    ASSERT_EQ(plain->m_TentacleBox.size(), 3u);
    ASSERT_EQ(flipped->m_TentacleBox.size(), 3u);
    ASSERT_EQ(turned->m_TentacleBox.size(), 3u);
    // Curled under water: the boxes hang on the other side and turn the other way.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TentacleBox& a = *plain->m_TentacleBox[i].Get();
        TentacleBox& b = *flipped->m_TentacleBox[i].Get();
        TentacleBox& c = *turned->m_TentacleBox[i].Get();
        plain->UpdateInfo(a);
        flipped->UpdateInfo(b);
        turned->UpdateInfo(c);
        EXPECT_GT(a.r, 0) << "the bones are curled";
        EXPECT_NEAR(b.m_Position.x, -a.m_Position.x, 1e-3f);
        EXPECT_NEAR(b.m_Position.y, a.m_Position.y, 1e-3f);
        EXPECT_FLOAT_EQ(b.r, -a.r);
        EXPECT_FLOAT_EQ(c.r, 30 - a.r);
    }
}

TEST_F(SceneBlockers, AStandingTentaclesHitBoxesSwayWithItsBones) {
    SetFrame(10);
    auto* t = static_cast<Tentacle*>(Place(1026, 0, 1, 1, 20, 2));  // up 1 s after set-up, for 20 s
    ASSERT_EQ(t->m_TentacleBox.size(), 3u);
    const int rise = FirstFrame(t, 11, 200, [t] { return t->m_type == Tentacle::TentacleType::Water; });
    ASSERT_GT(rise, 0);
    Step(t, rise + 1, rise + Tentacle::StandEventFrames);
    ASSERT_TRUE(t->IsBlocking());
    // Over one sway: each box sits where its bones, turned as the pose says, carry it.
    ProbeBall* probe = Shot({70, 190});
    Data()->m_BallElement->shootBalls.clear();
    float leftmost = 1e9f, rightmost = -1e9f;
    bool touchedRight = false, touchedLeft = true;
    for (int f = rise + Tentacle::StandEventFrames + 1; f <= rise + Tentacle::StandEventFrames + 100; ++f) {
        Step(t, f, f);
        float a = 0, x = 0, y = 0;
        for (int i = 0; i < Tentacle::BoneCount; ++i) {
            const float turn = Tentacle::BoneAngle(Tentacle::Pose::Up, f - rise, i);
            a += turn;
            // The box hangs 38 up its bone; the next bone starts 75 up.
            TentacleBox& box = *t->m_TentacleBox[static_cast<size_t>(i)].Get();
            t->UpdateInfo(box);
            const float rad = a * plat::Mathf::Deg2Rad;
            EXPECT_NEAR(box.m_Position.x, x - 38 * std::sin(rad), 1e-2f);
            EXPECT_NEAR(box.m_Position.y, y + 38 * std::cos(rad), 1e-2f);
            EXPECT_NEAR(box.r, a, 1e-3f);
            x -= 75 * std::sin(rad);
            y += 75 * std::cos(rad);
        }
        const float tip = t->m_TentacleBox[2].Get()->m_Position.x;
        const bool touched = t->Touches(probe->m_LogicPosition, Tentacle::ShotRadius);
        if (tip > rightmost) {
            rightmost = tip;
            touchedRight = touched;
        }
        if (tip < leftmost) {
            leftmost = tip;
            touchedLeft = touched;
        }
    }
    EXPECT_GT(rightmost, 20);
    EXPECT_LT(leftmost, -20);
    EXPECT_TRUE(touchedRight) << "a ball beside the upright tentacle is stopped when the tip sways to it";
    EXPECT_FALSE(touchedLeft) << "and passes when the tip sways away";
}

TEST_F(SceneBlockers, ATreeHoleStopsEveryTouchingShotInOneFrame) {
    auto* hole = static_cast<TreeHole*>(Place(702, 90, 0, 0, 0, 0, 200, 0));
    EXPECT_EQ(hole->ClassName(), "TreeHole");
    // Turned upright: 82 wide, 230 tall.
    ProbeBall* a = Shot({200, 100});
    ProbeBall* b = Shot({200, -100});
    ProbeBall* c = Shot({230, 0});
    ProbeBall* miss = Shot({200 + 41 + 41 + 2, 0});
    hole->UpdateLogic();
    EXPECT_EQ(a->hits + b->hits + c->hits, 3);
    EXPECT_EQ(miss->hits, 0);
    EXPECT_EQ(c->by, static_cast<ICollision*>(hole));
}

TEST_F(SceneBlockers, LogsComeInApartDriftAndBreakAndComeBack) {
    SetFrame(500);
    auto* first = static_cast<Wood*>(Place(1015, 0, 0, 100, 0, 0, 400, 0));
    auto* second = static_cast<Wood*>(Place(1011, 0, 0, 0, 0, 0, -400, 0));
    ProbeBall* ball = Shot({0, 0});
    EXPECT_EQ(first->logicPosition, (plat::Vector3{0, 0, 0})) << "a log starts at its start point";
    TypeEventSystem::Send(EventType::OpeningStageChange{OpeningStage::UI});
    // Hidden until it comes in: it stops nothing.
    Step(first, 501, 519);
    EXPECT_FALSE(first->isIn);
    EXPECT_EQ(ball->hits, 0);
    Step(first, 520, 520);
    EXPECT_TRUE(first->isIn);
    EXPECT_EQ(FirstFrame(second, 501, 600, [second] { return second->isIn; }), 540);
    // The entry animation runs for 20 frames; then the log drifts 4 units a frame and stops shots.
    Step(first, 521, 540);
    EXPECT_EQ(first->logicPosition, (plat::Vector3{0, 0, 0}));
    Step(first, 541, 541);
    EXPECT_FLOAT_EQ(first->logicPosition.x, 4);
    EXPECT_EQ(ball->hits, 1);
    EXPECT_FLOAT_EQ(first->speed, 1.2f);

    // The static buff stops it in place; it still blocks.
    TypeEventSystem::Send(EventType::StaticWood{true});
    EXPECT_EQ(first->m_type, Wood::WoodType::Suspend);
    Step(first, 542, 545);
    EXPECT_FLOAT_EQ(first->logicPosition.x, 4);
    EXPECT_EQ(ball->hits, 5);

    // A blast breaks it once; it lets shots pass and comes back 400 frames later, still
    // suspended while the buff lasts.
    SetFrame(546);
    TypeEventSystem::Send(EventType::ClearWood{{4, 60}, 41});
    EXPECT_EQ(first->m_type, Wood::WoodType::Wait);
    EXPECT_EQ(first->delayFrame, 946);
    Step(first, 546, 946);
    EXPECT_EQ(ball->hits, 5);
    EXPECT_EQ(first->m_type, Wood::WoodType::Wait);
    Step(first, 947, 947);
    EXPECT_EQ(first->m_type, Wood::WoodType::Suspend);
    EXPECT_EQ(first->logicPosition, (plat::Vector3{0, 0, 0}));
    TypeEventSystem::Send(EventType::StaticWood{false});
    EXPECT_EQ(first->m_type, Wood::WoodType::Default);
}

TEST_F(SceneBlockers, ALogStepsItsFramesSafelyAndComesFreshFromThePool) {
    auto* log = static_cast<Wood*>(Place(1011, 0, 0, 0, 0, 0, 400, 0));
    // No sheet loaded: the step leaves the index alone.
    log->spriteArray.clear();
    log->StepFrame(true);
    log->StepFrame(false);
    EXPECT_EQ(log->spriteIndex, 0);
    // A sheet of three: forward wraps to 0, backward to the last frame.
    log->spriteArray.assign(3, nullptr);
    log->speed = 1.5f;
    log->StepFrame(true);
    log->StepFrame(true);
    EXPECT_FLOAT_EQ(log->spriteIndex, 0);
    log->StepFrame(false);
    EXPECT_FLOAT_EQ(log->spriteIndex, 2);

    // Broken, then the level ends: the same object placed again starts hidden and drifting.
    log->isIn = true;
    log->m_IsKilled = false;
    SetFrame(100);
    TypeEventSystem::Send(EventType::ClearWood{{0, 0}, 41});
    ASSERT_EQ(log->m_type, Wood::WoodType::Wait);
    log->Release();
    auto* again = static_cast<Wood*>(Place(1011, 0, 0, 0, 0, 0, 400, 0));
    ASSERT_EQ(again, log);
    EXPECT_EQ(again->m_type, Wood::WoodType::Default);
    EXPECT_EQ(again->delayFrame, 0);
    EXPECT_FALSE(again->isStactic);
    EXPECT_FALSE(again->isIn);
}
