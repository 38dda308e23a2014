// The darts counter of darts levels: match clears earn darts, five turn the shooter's queue into
// darts balls, each dart fired takes one off, and the counter ends once no dartboard can come.
#include "ShooterLevelFixture.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/kinds/DartboardBall.h"
#include "level/balls/kinds/DartsBall.h"
#include "level/elements/ClearElement.h"
#include "level/input/TouchView.h"
#include "shooter/TowerDarts.h"

namespace {
// Drives a shooter's darts counter through the global event system and checks its state after each
// event. The fixture puts the level into darts mode before the shooter is set up, then seeds the
// ball pool so that a dartboard can still come. Match clears fill the counter while its type is
// Add, the fifth hands darts to the queue and turns it to Sub, and shots count it down. After the
// last dart it goes back to Add, or to End when no dartboard is left. Changing the pool sends no
// event, so the tests send DartsChange themselves where they want an early check.
class DartsLevel : public ShooterLevel {
protected:
    // Keeps the payload of each light event in order, so a test can check both how often the
    // boards were told and whether the light was switched on.
    struct Lights {
        std::vector<bool> seen;
        void On(const EventType::DartboardLight& e) { seen.push_back(e.IsOpen); }
    };

    void SetUp() override {
        // Has to come before the base set-up: a shooter initialised while the state is None has no
        // counter, and Darts() would be null below.
        LevelManager::Instance().towerShootState = TowerShootState::Darts;
        ShooterLevel::SetUp();
        regs.Add(TypeEventSystem::Register<EventType::DartboardLight>(&lights, &Lights::On));
        SetBoardsLeft(true);
        darts = tower->Darts();
        ASSERT_NE(darts, nullptr);
    }
    void TearDown() override {
        tower->Release();
        ShooterLevel::TearDown();
        ObjectPool<DartsBall>::Clear();
        ObjectPool<DartboardBall>::Clear();
        // The level manager is a singleton that outlives the test, so darts mode must not stay set
        // for the next one.
        LevelManager::Instance().towerShootState = TowerShootState::None;
    }
    // A dartboard can still come while balls wait to be made; none once every ball is out and
    // none is on a track.
    void SetBoardsLeft(bool left) {
        auto& pool = data->m_BallElement->ballVoPool;
        // Leaves exactly one track list, empty or holding a single dartboard, whatever an earlier
        // call had put there.
        pool.assign(1, {});
        if (left)
            pool[0].push_back(BallVo(BallStyle::DartboardBall, BallStyle::DartboardBall, ExtraPropType::None,
                                     ExtraObstacleType::None, SpecialCollectType::None, nullptr, ""));
    }
    static void MatchClears(int n) {
        for (int i = 0; i < n; ++i)
            TypeEventSystem::Send(EventType::MatchClear{BallStyle::Red, nullptr, nullptr});
    }
    static void Fire() { TypeEventSystem::Send(EventType::ShootBallAction{{0, 0}, {0, 1}}); }
    // The size check keeps an empty queue from passing as darts, since the loop finds nothing to
    // reject in it.
    bool QueueIsDarts() const {
        for (BaseBall* b : tower->Balls())
            if (b->Style() != BallStyle::DartsBall) return false;
        return tower->Balls().size() == 2;
    }

    TowerDarts* darts = nullptr;
    Lights lights;
};

TEST_F(DartsLevel, FiveMatchClearsTurnTheQueueIntoFiveDartsAndLightTheBoards) {
    // One short of the five needed: the count rises, but neither the queue nor the boards react
    // yet.
    MatchClears(4);
    EXPECT_EQ(darts->DartsNum(), 4);
    EXPECT_FALSE(QueueIsDarts());
    EXPECT_TRUE(lights.seen.empty());

    MatchClears(1);
    EXPECT_EQ(darts->Type(), TowerDarts::DartsType::Sub);
    EXPECT_TRUE(QueueIsDarts());
    // Two in the queue, three more on top of the backup pool.
    EXPECT_EQ(data->m_BallElement->BackupPoolCount(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(data->m_BallElement->GetBackupBallVo().style, BallStyle::DartsBall);
    EXPECT_EQ(lights.seen, std::vector<bool>{true});

    // Clears while the darts wait earn nothing.
    MatchClears(3);
    EXPECT_EQ(darts->DartsNum(), 5);
    EXPECT_EQ(lights.seen.size(), 1u);
}

TEST_F(DartsLevel, AReadyEnergyOrBombBallHoldsTheDartsBackUntilItIsFired) {
    for (BallStyle held : {BallStyle::Energy, BallStyle::Bomb}) {
        SCOPED_TRACE(static_cast<int>(held));
        // Puts the held style in the ready place, which must keep its ball when the counter fills
        // up.
        tower->Replace(held);
        MatchClears(6);  // the sixth only asks again
        // The count stops at five although six clears were sent, and the type stays Add because
        // the handover is still pending.
        EXPECT_EQ(darts->DartsNum(), 5);
        EXPECT_EQ(darts->Type(), TowerDarts::DartsType::Add);
        EXPECT_EQ(tower->ReadyBall()->Style(), held);
        EXPECT_TRUE(lights.seen.empty());

        // This shot sends out the held ball and makes the handover in the same event. It takes no
        // dart off, so five more shots are needed to end the round.
        Fire();
        EXPECT_EQ(seen.shot.back(), held);
        EXPECT_EQ(darts->Type(), TowerDarts::DartsType::Sub);
        EXPECT_TRUE(QueueIsDarts());
        // Back to collecting for the next round.
        for (int i = 0; i < 5; ++i) Fire();
        // The next style needs a counter that is collecting again, so the test stops here if the
        // round did not end.
        ASSERT_EQ(darts->Type(), TowerDarts::DartsType::Add);
        // The second pass expects no light before its own handover, so the entry from this round
        // has to go.
        lights.seen.clear();
        data->m_BallElement->backupVoPool.clear();
    }
}

TEST_F(DartsLevel, EachDartFiredTakesOneOffAndTheLastEndsTheRoundOrTheCounter) {
    struct Case {
        bool boardsLeft;
        TowerDarts::DartsType after;
    };
    for (Case c : {Case{true, TowerDarts::DartsType::Add}, Case{false, TowerDarts::DartsType::End}}) {
        SCOPED_TRACE(c.boardsLeft);
        // Each case needs a fresh counter, because one that has reached End no longer collects.
        // Release drops the old counter, so the pointer has to be fetched again after InitData.
        tower->Release();
        tower->InitData(data, {{0, 0, 0}}, TowerMoveType::Default, 0, 0, false);
        tower->GenerateBall();
        darts = tower->Darts();
        ASSERT_NE(darts, nullptr);
        SetBoardsLeft(true);
        MatchClears(5);
        ASSERT_TRUE(QueueIsDarts());
        // Changed only after the handover, so both cases fire the same five darts and differ just
        // in what the check after the last one finds.
        SetBoardsLeft(c.boardsLeft);
        for (int left = 4; left >= 0; --left) {
            EXPECT_EQ(tower->ReadyBall()->Style(), BallStyle::DartsBall);
            Fire();
            EXPECT_EQ(darts->DartsNum(), left);
            // At zero the round is already over and the type has moved on, which is checked after
            // the loop.
            if (left > 0) {
                EXPECT_EQ(darts->Type(), TowerDarts::DartsType::Sub);
            }
        }
        EXPECT_EQ(darts->Type(), c.after);
        // The queue refills with ordinary balls after the fifth dart.
        EXPECT_FALSE(QueueIsDarts());
        MatchClears(1);
        // A counter back in Add goes from 0 to 1, while an ended one ignores the clear and stays
        // at 0.
        EXPECT_EQ(darts->DartsNum(), c.boardsLeft ? 1 : 0);
    }
}

TEST_F(DartsLevel, TheLastDartboardGoneEndsACollectingCounterAtOnceAFiringOneAfterItsLastDart) {
    MatchClears(2);
    SetBoardsLeft(false);
    // Emptying the pool alone goes unnoticed; this event makes the collecting counter look for
    // remaining boards.
    TypeEventSystem::Send(EventType::DartsChange{});
    EXPECT_EQ(darts->Type(), TowerDarts::DartsType::End);
    MatchClears(5);
    // The count stays at the 2 earned before the end; had the five clears counted, the darts would
    // have been handed over.
    EXPECT_EQ(darts->DartsNum(), 2);
    EXPECT_FALSE(QueueIsDarts());
}

TEST_F(DartsLevel, ABoardClearedWhileDartsWaitIsCheckedOnlyAfterTheLastDart) {
    MatchClears(5);
    SetBoardsLeft(false);
    TypeEventSystem::Send(EventType::DartsChange{});
    // Darts already handed over are still fired, so the event does not end the counter while it is
    // in Sub.
    EXPECT_EQ(darts->Type(), TowerDarts::DartsType::Sub);
    for (int i = 0; i < 5; ++i) Fire();
    EXPECT_EQ(darts->Type(), TowerDarts::DartsType::End);
}

TEST_F(DartsLevel, TheShotCoolDownRestarts240msAfterTheLastDart) {
    TouchView* view = TouchView::Create(nullptr);
    MatchClears(5);
    for (int i = 0; i < 5; ++i) Fire();
    // Set by hand after the last dart, so that a fall to 0 can only come from the delayed restart.
    view->m_SpaceCount = 1;
    // Runs eleven frames. At 0.02 s a frame the twelfth, run separately below, completes the 240
    // ms.
    for (int frame = 1; frame < 12; ++frame) tower->UpdateLogic();
    EXPECT_EQ(view->m_SpaceCount, 1);
    tower->UpdateLogic();
    EXPECT_EQ(view->m_SpaceCount, 0);
    // Once only.
    view->m_SpaceCount = 1;
    for (int frame = 0; frame < 20; ++frame) tower->UpdateLogic();
    EXPECT_EQ(view->m_SpaceCount, 1);
}

TEST_F(DartsLevel, TheShootersReleaseDropsTheCounterAndOtherLevelsHaveNone) {
    tower->Release();
    EXPECT_EQ(tower->Darts(), nullptr);
    // The mode is read when the shooter is initialised, so it has to change before InitData.
    LevelManager::Instance().towerShootState = TowerShootState::None;
    tower->InitData(data, {{0, 0, 0}}, TowerMoveType::Default, 0, 0, false);
    EXPECT_EQ(tower->Darts(), nullptr);
    // No counter to fill: match clears leave the queue alone.
    tower->GenerateBall();
    MatchClears(5);
    EXPECT_FALSE(QueueIsDarts());
}
}  // namespace

namespace {
// The dartboard kind itself tells the counter when it breaks; the level-end sweep does not.
TEST_F(DartsLevel, ABrokenDartboardTellsTheCounterAndTheLevelEndSweepDoesNot) {
    struct Told {
        int n = 0;
        void On(const EventType::DartsChange&) { ++n; }
    } told;
    regs.Add(TypeEventSystem::Register<EventType::DartsChange>(&told, &Told::On));
    struct Case {
        ClearType clear;
        int told;
    };
    // The sweep goes first because the normal clear ends the counter, and that end is checked
    // after the loop.
    for (Case c : {Case{ClearType::Result, 0}, Case{ClearType::Normal, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.clear));
        told.n = 0;
        BaseBall* board = UtilsCore::GetBallObj(BallStyle::DartboardBall);
        ASSERT_NE(dynamic_cast<DartboardBall*>(board), nullptr);
        board->Init(data, nullptr, 0);
        board->InitData(BallStyle::DartboardBall, BallStyle::DartboardBall, ExtraObstacleType::None,
                        SpecialCollectType::None, nullptr, BallStyle::None, BallStyle::None, nullptr);
        board->TransitionState("going");
        // The pool must be empty before the clear, since the event sent by the clear makes the
        // counter look for boards at once.
        SetBoardsLeft(false);
        board->OnClear(c.clear, 0, ClearAudioType::Normal);
        EXPECT_EQ(told.n, c.told);
    }
    // The last board gone while collecting ends the counter.
    EXPECT_EQ(darts->Type(), TowerDarts::DartsType::End);
}

TEST_F(DartsLevel, DartboardsGlowForTwoSecondsWhenTheDartsAreHandedOver) {
    // The board has to exist before the darts are handed over, as it starts to glow in answer to
    // that event.
    BaseBall* ball = UtilsCore::GetBallObj(BallStyle::DartboardBall);
    auto* board = dynamic_cast<DartboardBall*>(ball);
    ASSERT_NE(board, nullptr);
    board->Init(data, nullptr, 0);
    board->InitData(BallStyle::DartboardBall, BallStyle::DartboardBall, ExtraObstacleType::None,
                    SpecialCollectType::None, nullptr, BallStyle::None, BallStyle::None, nullptr);
    MatchClears(5);
    EXPECT_NE(board->CloseFrame, 0) << "glowing";
    // Moves the shared frame counter past the glow time in one step, so a single update is enough
    // to end it.
    GameController::g_CurLogicFrame += DartboardBall::GlowFrames;
    board->UpdateLogic();
    EXPECT_EQ(board->CloseFrame, 0) << "no longer glowing";
    board->TransitionState("died");
}
}  // namespace
