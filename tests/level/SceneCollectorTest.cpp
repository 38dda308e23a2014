// Scene objects that collect cleared balls: the trick box with its colour locks and the
// birdcage, fed by clear events and the arrivals of the flights they launch.
#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AuthoredLevelFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "hud/GameWindow.h"
#include "level/GameRoot.h"
#include "level/LevelInfo.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/scene/BearItem.h"
#include "level/scene/Birdcage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

namespace {
using S = BallStyle;

// The tests drive one collector by hand inside a level that has really been loaded: they send the
// clear and landing events themselves and advance only the adornment under test, so a frame count
// belongs to that adornment alone and no flight has to cross the scene first.
class SceneCollectors : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
        // Up to 1200 ticks are allowed for the level to reach its playing state. A fatal failure
        // here makes GoogleTest skip the test body, so no test touches a level that is not ready.
        ASSERT_TRUE(
            TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
        // The logic frame is pinned only after the level is playing, so each test starts counting
        // at frame 1000 however many ticks the loading took.
        GameController::g_CurLogicFrame = 1000;
        m_Clears = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>([this](const EventType::ClearBall& e) {
                // A freed bear is reported as a ClearBall of style Bear, the same event type the
                // tests send to feed the collectors, so the style filter keeps the tests' own
                // clears out of the list.
                if (e.ballStyle == S::Bear) bears.push_back(e.position);
            }));
        m_Breaks = TypeEventSystem::Register<EventType::BirdcageBreak>(
            this, std::function<void(const EventType::BirdcageBreak&)>(
                      [this](const EventType::BirdcageBreak&) { ++breaks; }));
        m_Birds = TypeEventSystem::Register<EventType::BirdFlyEnd>(
            this, std::function<void(const EventType::BirdFlyEnd&)>([this](const EventType::BirdFlyEnd&) {
                birdFrames.push_back(GameController::g_CurLogicFrame);
            }));
    }
    // The three callbacks capture this fixture, so their handles are emptied before the base class
    // takes the level down.
    void TearDown() override {
        m_Clears = {};
        m_Breaks = {};
        m_Birds = {};
        LevelRun::TearDown();
    }
    // Each entry of locks is a style number and the count of balls wanted, and its position in the
    // list is the lock index used by Lock and Id. In the tests 2 is answered by blue balls, 3 by
    // red and 4 by green.
    BearItem* Box(const std::vector<BallInfo>& locks, float x = 100, float y = 200) {
        return static_cast<BearItem*>(Data()->m_AdornmentElement->CreateAdornment(
            1020, 3, 0, 0, 0, false, &locks, x, y, 0, 0, nullptr));
    }
    // The cage takes its colour and its need as plain numbers in the fourth and fifth arguments,
    // where Box passes zeros, and it has no lock list.
    Birdcage* Cage(S colour, int need) {
        return static_cast<Birdcage*>(Data()->m_AdornmentElement->CreateAdornment(
            1010, 3, 0, static_cast<int>(colour), need, false, nullptr, -100, 300, 0, 0, nullptr));
    }
    // Sends one event per ball, each 10 units to the right of the one before. The collectors react
    // before Send returns, which is why the tests can count flights on the next line without
    // stepping a frame.
    static void Cleared(S colour, int n = 1, float x = 0, float y = 0) {
        for (int i = 0; i < n; ++i)
            TypeEventSystem::Send(EventType::ClearBall{
                ClearType::Normal, colour, colour, {x + 10.0f * static_cast<float>(i), y}, 0, 0});
    }
    // Landings of flights launched by the collector `id`.
    static void Arrived(S colour, int id, int n = 1) {
        // The landing is announced directly. It must carry the id of the collector that launched
        // the flight, since colour alone does not tell two collectors apart.
        for (int i = 0; i < n; ++i) TypeEventSystem::Send(EventType::BallFlyEnd{colour, id});
    }
    // Every lock has its own flight id, so a landing is addressed to one lock and not to the box
    // as a whole.
    static int Id(const BearItem* box, size_t lock) { return box->Lock(lock).flights.Id(); }
    // Steps one adornment to frame `to`.
    void StepTo(BaseAdornment* a, int to) {
        // The target is an absolute frame, and a frame already reached does nothing. The counter
        // moves before the update, so the adornment sees the new frame. Once it is killed its
        // updates stop, but the counter still runs on to the target.
        while (GameController::g_CurLogicFrame < to) {
            ++GameController::g_CurLogicFrame;
            if (!a->m_IsKilled) a->UpdateLogic();
        }
    }
    // This counts the ball flights of the whole level, so the tests compare it with a count taken
    // earlier and not with zero.
    int Flights() const {
        return Data()->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::BallFly);
    }
    int Now() const { return GameController::g_CurLogicFrame; }

    std::vector<plat::Vector2> bears;
    int breaks = 0;
    std::vector<int> birdFrames;

private:
    TypeEventUnregister<EventType::ClearBall> m_Clears;
    TypeEventUnregister<EventType::BirdcageBreak> m_Breaks;
    TypeEventUnregister<EventType::BirdFlyEnd> m_Birds;
};
}  // namespace

// With three locks the first one alone holds the upper half and the other two hold the lower half.
// The test finishes them in that order and checks that the bear comes only with the second half.
TEST_F(SceneCollectors, ATrickBoxOpensItsUpperThenItsLowerHalfAndFreesTheBearOnce) {
    BearItem* box = Box({{2, 1}, {3, 1}, {4, 2}});
    ASSERT_EQ(box->LockCount(), 3u);
    // Flights aim at the lock, not at the box centre: for a box at (100, 200) the upper lock lies
    // 55 above it, and the third lock 42 to the right and 90 below.
    EXPECT_EQ(box->Lock(0).Target(), (plat::Vector3{100, 255, 0}));
    EXPECT_EQ(box->Lock(2).Target(), (plat::Vector3{142, 110, 0}));
    const int flights = Flights();
    Cleared(S::Yellow);  // no lock wants it
    EXPECT_EQ(Flights(), flights);
    Cleared(S::Blue);
    EXPECT_EQ(Flights(), flights + 1);
    // 75 frames for 1.5 s means 50 logic frames per second. The clear happens at frame 1000, so
    // the result is held until 1075.
    EXPECT_EQ(Data()->m_ResultElement->m_AnimTime, Now() + 75) << "one ball: the result waits 1.5 s";
    Arrived(S::Blue, Id(box, 0));
    const int lastArrival = Now();
    // A lock counts as finished only when more than 15 frames (0.3 s) have passed since its last
    // landing: landing at 1000, the half is still shut at 1015 and opens at 1016.
    StepTo(box, lastArrival + 15);
    EXPECT_FALSE(box->up);
    StepTo(box, lastArrival + 16);
    EXPECT_TRUE(box->up);
    EXPECT_STREQ(box->animation, "boxopen_up_down_1");

    // The lower half wants both of its locks finished.
    Cleared(S::Red);
    Arrived(S::Red, Id(box, 1));
    // 40 frames are well past the red lock's delay, so only the unfinished green lock can be
    // keeping the lower half shut.
    StepTo(box, Now() + 40);
    EXPECT_FALSE(box->down);
    // The balls are cleared far from the box to show that the bear's position comes from the box,
    // 66 below its centre at (100, 134), and not from the last clear.
    Cleared(S::Green, 2, 300, 50);
    Arrived(S::Green, Id(box, 2), 2);
    ASSERT_TRUE(bears.empty());
    StepTo(box, Now() + 16);
    EXPECT_TRUE(box->down);
    ASSERT_EQ(bears.size(), 1u);
    EXPECT_EQ(bears[0], (plat::Vector2{100, 200 - 66}));
    EXPECT_FALSE(box->CollectBallCount(S::Green));
    // It breaks and leaves the level's lists.
    StepTo(box, Now() + BearItem::BreakFrames + 1);
    EXPECT_TRUE(box->m_IsKilled);
    auto& scene = *Data()->m_AdornmentElement;
    EXPECT_EQ(std::count(scene.m_Adornments.begin(), scene.m_Adornments.end(), box), 0);
    EXPECT_EQ(std::count(scene.m_BearItem.begin(), scene.m_BearItem.end(), box), 0);
    // The killed box is fed once more: neither the clear nor the landing may free a second bear.
    // The test still reads the lock's id through the pointer, so a killed box has to stay
    // allocated until here.
    Cleared(S::Green);
    Arrived(S::Green, Id(box, 2));
    EXPECT_EQ(bears.size(), 1u);
}

// One lock per half, fed in reverse order. Both last landings fall on frame 1000, so both delays
// run out in the update of frame 1016, which must pick the animation for both halves and still
// free a single bear.
TEST_F(SceneCollectors, BothHalvesFinishedInOneFrameOpenTogether) {
    BearItem* box = Box({{2, 1}, {3, 1}});
    Cleared(S::Red);
    Cleared(S::Blue);
    Arrived(S::Red, Id(box, 1));
    Arrived(S::Blue, Id(box, 0));
    StepTo(box, Now() + 16);
    EXPECT_TRUE(box->up);
    EXPECT_TRUE(box->down);
    EXPECT_STREQ(box->animation, "boxopen_up_down_2");
    EXPECT_EQ(bears.size(), 1u);
}

TEST_F(SceneCollectors, ALockAcceptsWhatItNeedsAndCountsDownOnArrival) {
    BearItem* box = Box({{2, 3}, {3, 4}});
    const int flights = Flights();
    // Two counters run apart: RealityCount rises when a clear is accepted and stops at the need,
    // so five clears launch three flights, while ShowCount falls per landing and stays at zero on
    // the surplus fourth.
    Cleared(S::Blue, 5);
    EXPECT_EQ(Flights(), flights + 3) << "clears beyond the lock's need are ignored";
    EXPECT_EQ(box->Lock(0).RealityCount, 3);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        Arrived(S::Blue, Id(box, 0));
        shown.push_back(box->Lock(0).ShowCount);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0, 0}));

    // What the level asks of it: the red lock still needs 4.
    EXPECT_TRUE(box->TargetBall({{S::Red, 3}}));
    EXPECT_FALSE(box->TargetBall({{S::Red, 4}}));
    EXPECT_TRUE(box->TargetBall({}));
    EXPECT_TRUE(box->CollectBallCount(S::Red));
    EXPECT_FALSE(box->CollectBallCount(S::Blue));
    EXPECT_TRUE(Data()->m_AdornmentElement->BearWantsStyle(S::Red));
    // Another collector's landing of the same colour is not the lock's.
    Cleared(S::Red);
    // The shifted id matches neither lock of the box, so the red number stays at 4 although a red
    // flight is really on its way.
    Arrived(S::Red, Id(box, 1) + 1000);
    EXPECT_EQ(box->Lock(1).ShowCount, 4);
}

TEST_F(SceneCollectors, ATrickBoxThatCouldNeverOpenIsRefusedWhenTheLevelIsRead) {
    std::ifstream in(AuthoredLevelRun::Level("TrickBox_1"));
    const nlohmann::json level = nlohmann::json::parse(in);
    // Each list replaces the locks of the authored level. Refused are a single lock, no lock at
    // all, a count of zero, the style 120 and a fifth lock; two locks with usable styles and
    // positive counts pass.
    struct Case {
        nlohmann::json locks;
        bool accepted;
    } cases[] = {
        {nlohmann::json::array({{{"style", 2}, {"count", 3}}}), false},
        {nlohmann::json::array(), false},
        {nlohmann::json::array({{{"style", 2}, {"count", 3}}, {{"style", 3}, {"count", 0}}}), false},
        {nlohmann::json::array({{{"style", 2}, {"count", 3}}, {{"style", 120}, {"count", 2}}}), false},
        {nlohmann::json::array({{{"style", 2}, {"count", 1}},
                                {{"style", 3}, {"count", 1}},
                                {{"style", 4}, {"count", 1}},
                                {{"style", 0}, {"count", 1}},
                                {{"style", 1}, {"count", 1}}}),
         false},
        {nlohmann::json::array({{{"style", 2}, {"count", 3}}, {{"style", 3}, {"count", 1}}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locks.dump());
        // Each case edits a fresh copy, so one case's locks never leak into the next. The trick
        // box has to remain the first adornment of the authored level for the path below to hit
        // it.
        nlohmann::json l = level;
        l["adornmentInfos"][0]["paramList"] = c.locks;
        std::string error;
        auto parsed = LevelInfoReader::ParseLevel(l.dump(), "TrickBox", error);
        EXPECT_EQ(parsed.has_value(), c.accepted) << error;
        if (!c.accepted) {
            // The error must name the lock list, so a level refused for some unrelated reason does
            // not pass as a correct refusal.
            EXPECT_NE(error.find("adornmentInfos[0].paramList"), std::string::npos) << error;
        }
    }
}

// remainNum falls when a ball is launched and showRemainNum when it lands. Between the last launch
// and the last landing the cage is still OPEN with remainNum 0, and it is during this gap that
// birdcageCount holds the result back.
TEST_F(SceneCollectors, ABirdcageBreaksOnceWhenItsLastBallArrivesAndItsBirdsFlyOff) {
    Birdcage* cage = Cage(S::Green, 5);
    const int flights = Flights();
    Cleared(S::Green, 7);
    EXPECT_EQ(Flights(), flights + 5);
    EXPECT_EQ(cage->state, Birdcage::State::OPEN);
    EXPECT_EQ(cage->remainNum, 0);
    EXPECT_EQ(Data()->m_BallElement->birdcageCount, 1) << "the result waits for the last ball";
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        Arrived(S::Green, cage->flights.Id());
        shown.push_back(cage->showRemainNum);
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(Data()->m_BallElement->birdcageCount, 0);
    // Later arrivals of its colour: no second break, the number and the count stay at zero.
    Arrived(S::Green, cage->flights.Id(), 2);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(cage->showRemainNum, 0);
    EXPECT_EQ(Data()->m_BallElement->birdcageCount, 0);
    const int broke = Now();
    StepTo(cage, broke + 200);
    // The birds leave 5 frames apart and fly equally long, so the four end events keep the same
    // spacing. The 200 frames stepped above have to cover the last of them, at first + 15.
    const int first = broke + Birdcage::FirstBirdFrames + Birdcage::BirdFlightFrames;
    EXPECT_EQ(birdFrames, (std::vector<int>{first, first + 5, first + 10, first + 15}));
}

TEST_F(SceneCollectors, TheBirdsFlyToTheTargetRowThroughAKneeBelowItOrAboveTheNearestBird) {
    // The target position is static and shared with other tests, so it is saved here and put back
    // after the last case.
    const plat::Vector3 saved = GameWindow::targetScenePos;
    struct Case {
        const char* name;
        float targetX;  // the target row's x in the scene, far left, far right or among the birds
        int kneeBird;   // the bird the knee stands above (-1: straight below the target)
    } cases[] = {
        {"target far left", -3000, 0}, {"target far right", 3000, 3}, {"birds on both sides", -100, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Birdcage* cage = Cage(S::Green, 1);
        plat::Transform* birds = cage->View() ? cage->View()->transform()->Find("birdTrans") : nullptr;
        ASSERT_NE(birds, nullptr);
        ASSERT_EQ(birds->children().size(), 4u);
        GameWindow::targetScenePos = {c.targetX, 1500, 0};
        const GameRoot* root = GameRoot::Instance();
        ASSERT_NE(root, nullptr);
        // The cage keeps its target and knee in the local space of the birds' parent, so the
        // expected point is converted from the root's space before it is compared.
        const plat::Vector3 p = GameRoot::LocalPointExchange(root->transform(), birds, {c.targetX, 1500});
        float lowest = 1e9f;
        for (const plat::Transform* b : birds->children()) lowest = std::min(lowest, b->localPosition().y);
        // The case with birds on both sides proves something only if the target really lies
        // between the first and the last bird, so that premise is asserted first.
        if (c.kneeBird < 0) {
            ASSERT_GT(p.x, birds->children().front()->localPosition().x);
            ASSERT_LT(p.x, birds->children().back()->localPosition().x);
        }
        Cleared(S::Green);
        Arrived(S::Green, cage->flights.Id());
        ASSERT_EQ(breaks, 1);
        breaks = 0;
        EXPECT_NEAR(cage->m_BirdTarget.x, p.x, 1e-3f);
        EXPECT_NEAR(cage->m_BirdTarget.y, p.y - 50, 1e-3f) << "50 below the target row";
        // The knee's x is the target's x, held within the row of birds: a target far left takes
        // the first bird's x, one far right the fourth's. Its height does not depend on the case.
        const float kneeX =
            c.kneeBird < 0 ? p.x : birds->children()[static_cast<size_t>(c.kneeBird)]->localPosition().x;
        EXPECT_NEAR(cage->m_Knee.x, kneeX, 1e-3f);
        EXPECT_NEAR(cage->m_Knee.y, lowest - 400, 1e-3f) << "400 below the lowest bird";
        cage->Release();
    }
    GameWindow::targetScenePos = saved;
}

// One clear feeds both cages. The first takes the first two clears and the second takes the second
// and third, so after two clears the first has launched all its balls while the second still lacks
// one.
TEST_F(SceneCollectors, TwoCagesOfOneColourCountOnlyTheirOwnFlightsAndTheWaitEndsAtZero) {
    Birdcage* first = Cage(S::Yellow, 2);
    Cleared(S::Yellow);
    Birdcage* second = Cage(S::Yellow, 2);
    Cleared(S::Yellow);
    EXPECT_EQ(Data()->m_BallElement->birdcageCount, 1) << "only the first has all its balls on the way";
    // Both landings carry the first cage's id, so the second keeps its number at 2 even though the
    // colour matches and one of its own balls is in flight.
    Arrived(S::Yellow, first->flights.Id(), 2);
    EXPECT_TRUE(first->IsBroken());
    EXPECT_FALSE(second->IsBroken());
    EXPECT_EQ(second->showRemainNum, 2);
    EXPECT_EQ(Data()->m_BallElement->birdcageCount, 0);
    Cleared(S::Yellow);
    EXPECT_EQ(Data()->m_BallElement->birdcageCount, 1);
    Arrived(S::Yellow, second->flights.Id(), 2);
    EXPECT_TRUE(second->IsBroken());
    EXPECT_EQ(breaks, 2);
    EXPECT_EQ(Data()->m_BallElement->birdcageCount, 0);
    // Both broken: nothing more is launched.
    const int flights = Flights();
    Cleared(S::Yellow);
    EXPECT_EQ(Flights(), flights);
}

TEST_F(SceneCollectors, ALockShowsItsNumberAndIsGoneOnceItsBlastHasPlayed) {
    BearItem* box = Box({{2, 2}, {3, 1}});
    ASSERT_NE(box->View(), nullptr);
    plat::Transform* lock = box->View()->transform()->Find("Lock")->children()[0];
    plat::GameObject* lockObj = lock->Find("bear_lock")->gameObject();
    auto* num = lock->Find("bear_lock/lock_blue/num")->gameObject()->GetComponent<plat::Text>();
    auto* animator = lockObj->GetComponent<plat::Animator>();
    ASSERT_NE(num, nullptr);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(num->text(), "2");
    EXPECT_EQ(animator->currentStateName(), "bear_normal");
    // Both balls are launched before either lands, yet the text reads 1 after the first landing:
    // the number follows the landings. The second landing brings it to 0 and starts the blast in
    // the same frame.
    Cleared(S::Blue, 2);
    Arrived(S::Blue, Id(box, 0));
    EXPECT_EQ(num->text(), "1");
    Arrived(S::Blue, Id(box, 0));
    const int last = Now();
    EXPECT_EQ(num->text(), "0");
    EXPECT_EQ(animator->currentStateName(), "bear_lock_blast");
    // The blast length is read from the lock rather than fixed here. It must exceed the 15-frame
    // delay so that the half can be seen open while the lock is still visible.
    const int blast = box->Lock(0).blastFrames;
    ASSERT_GT(blast, 15) << "the template's blast outlasts the lock's 0.3 s";
    // Finished after 0.3 s (the half opens), hidden when the blast has played.
    StepTo(box, last + 16);
    EXPECT_TRUE(box->up);
    EXPECT_TRUE(lockObj->activeSelf());
    StepTo(box, last + blast);
    EXPECT_FALSE(lockObj->activeSelf());
    EXPECT_EQ(box->Lock(0).nextEndFrame, 1);
}

TEST_F(SceneCollectors, ACageShowsItsColourAndTheBallsStillToComeAndItsBirdsArePictures) {
    Birdcage* cage = Cage(S::Green, 3);
    ASSERT_NE(cage->View(), nullptr);
    plat::Transform* top = cage->View()->transform()->Find("top");
    ASSERT_NE(top, nullptr);
    plat::Transform* numAt = top->Find("num");
    ASSERT_NE(numAt, nullptr) << "the cage's plate has no number";
    auto* num = numAt->gameObject()->GetComponent<plat::Text>();
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->text(), "3");
    auto* sign = top->Find("type")->gameObject()->GetComponent<plat::SpriteRenderer>();
    ASSERT_NE(sign, nullptr);
    // The sign's picture is chosen by the style number, 4 for green.
    EXPECT_NE(sign->sprite.find("AdornmentOther/Birdcage_4.png"), std::string::npos) << sign->sprite;
    Cleared(S::Green, 2);
    Arrived(S::Green, cage->flights.Id());
    EXPECT_EQ(num->text(), "2");
    Arrived(S::Green, cage->flights.Id());
    EXPECT_EQ(num->text(), "1");
    // Every bird carries a picture that ships with the game.
    for (const plat::Transform* bird : cage->View()->transform()->Find("birdTrans")->children()) {
        const auto* picture = bird->gameObject()->GetComponent<plat::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(std::ifstream(std::string(GAME_DATA_DIR) + "/" + picture->sprite).good()) << picture->sprite;
    }
    cage->Release();
}
