// Light bulbs on fixed chains: runs beside a string light its bulbs one by one, the full string
// goes off from the back (all at once when the level collects bulbs) while holding the result,
// a string with a dark bulb stays, and no shot ball goes between two touching bulbs.
#include <gtest/gtest.h>

#include "ObstacleBallFixture.h"
#include "core/TimerManager.h"
#include "core/UtilsTime.h"
#include "level/balls/BallKindTable.h"
#include "level/balls/kinds/BuldBall.h"
#include "level/elements/ResultElement.h"

namespace {
using S = BallStyle;

class BuldBallTest : public ObstacleBallFixture {
protected:
    void SetUp() override {
        ObstacleBallFixture::SetUp();
        TimerManager::Instance().Init();
        const int style = static_cast<int>(S::BuldBall);
        m_Off = TypeEventSystem::Register<EventType::ClearBall>(
            this,
            std::function<void(const EventType::ClearBall&)>([this, style](const EventType::ClearBall& e) {
                if (static_cast<int>(e.ballStyle) == style)
                    offAt.push_back(GameController::g_CurLogicFrame - start);
            }));
    }
    void TearDown() override {
        m_Off = {};
        ObstacleBallFixture::TearDown();
    }
    // Three touching bulbs at [3, 6) of a row of twelve; runs clear at [0, 3) in front of them.
    std::vector<BuldBall*> String(Path*& p) {
        p = Row(12);
        std::vector<BuldBall*> out;
        for (size_t i = 3; i < 6; ++i) out.push_back(static_cast<BuldBall*>(Put(p, i, S::BuldBall)));
        return out;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            TimerManager::Instance().LogicUpdate();
        }
    }
    // A run right in front of the string's front bulb: the three balls ahead of it.
    void RunInFront(Path* p, BaseBall* front) {
        size_t i = 0;
        for (BaseBall* b = p->GetChain()->Head(); b != front; b = b->next) ++i;
        ASSERT_GE(i, 3u);
        RunAt(p, i - 3, S::Blue);
    }
    std::vector<int> offAt;
    int start = 0;

private:
    TypeEventUnregister<EventType::ClearBall> m_Off;
};

TEST_F(BuldBallTest, RunsLightTheStringBulbByBulbThenItGoesOffFromTheBack) {
    ASSERT_STREQ(BallKindTable::ClassName(S::BuldBall), "BuldBall");
    Path* p = nullptr;
    auto bulbs = String(p);
    for (int lit = 1; lit <= 3; ++lit) {
        RunInFront(p, bulbs[0]);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bulbs[i]->ClearCount, i < lit ? 1 : 0) << lit << " " << i;
        if (lit < 3) {
            EXPECT_TRUE(InChain(p, bulbs[2]));
            // New balls in front for the next run.
            for (int k = 0; k < 3; ++k) {
                BaseBall* b = UtilsCore::GetBallObj(S::Red);
                b->Init(data, p, 0);
                b->InitData(S::Red, S::Red, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                            S::None, S::None, nullptr);
                p->GetChain()->InsertBefore(bulbs[0], b);
                b->SetProgress(bulbs[0]->progress + 82);
                b->TransitionState("going");
            }
        }
    }
    EXPECT_FALSE(InChain(p, bulbs[0]));
    EXPECT_EQ(data->m_BallElement->flashCount, 3) << "the result waits while the string goes off";
    start = GameController::g_CurLogicFrame;
    Frames(40);
    // Back bulb first: 400, 500 and 600 ms, counted in logic frames (the first tick of the
    // timers may fall a frame after the clear).
    auto ms = [](int n) { return UtilsTime::MilliSecond2Frame(n); };
    ASSERT_EQ(offAt.size(), 3u);
    EXPECT_NEAR(offAt[0], ms(400), 1);
    EXPECT_EQ(offAt[1] - offAt[0], ms(500) - ms(400));
    EXPECT_EQ(offAt[2] - offAt[0], ms(600) - ms(400));
    EXPECT_EQ(data->m_BallElement->flashCount, 0);
}

TEST_F(BuldBallTest, ALevelCollectingBulbsPutsTheWholeStringOutAtOnce) {
    data->m_ResultElement->collectBallDict[S::BuldBall] = 3;
    Path* p = nullptr;
    auto bulbs = String(p);
    for (BuldBall* b : bulbs) Hit(b);
    start = GameController::g_CurLogicFrame;
    Frames(40);
    ASSERT_EQ(offAt.size(), 3u);
    EXPECT_NEAR(offAt[0], UtilsTime::MilliSecond2Frame(400), 1);
    EXPECT_EQ(offAt, (std::vector<int>(3, offAt[0])));
}

TEST_F(BuldBallTest, AStringWithADarkBulbStaysHoweverOftenTheOthersAreStruck) {
    Path* p = nullptr;
    auto bulbs = String(p);
    for (int i = 0; i < 4; ++i) {
        Hit(bulbs[0]);
        Hit(bulbs[2]);
    }
    Frames(40);
    EXPECT_EQ(Styles(p).size(), 12u);
    EXPECT_TRUE(offAt.empty());
    EXPECT_EQ(bulbs[1]->SurplusClear(), 1);
    EXPECT_EQ(bulbs[0]->SurplusClear(), 0);
    // A bulb restored from its description keeps its light.
    bulbs[0]->RefreshVo();
    EXPECT_EQ(*bulbs[0]->Vo().extraParams, (std::vector<int>{1}));
}

TEST_F(BuldBallTest, AShotBallBetweenTwoTouchingBulbsVanishes) {
    Path* p = nullptr;
    auto bulbs = String(p);
    BaseBall* shot = UtilsCore::GetBallObj(S::Red);
    shot->Init(data, nullptr, 0);
    shot->InitData(S::Red, S::Red, ExtraObstacleType::None, SpecialCollectType::None, nullptr, S::None,
                   S::None, nullptr);
    shot->TransitionState("shooting");
    shot->m_LogicPosition = bulbs[0]->m_LogicPosition - plat::Vector3{30, 0, 0};
    shot->m_LastPosition = shot->m_LogicPosition - plat::Vector3{0, 40, 0};
    shot->OnShooted(bulbs[0]);
    EXPECT_TRUE(shot->m_IsKilled);
    EXPECT_EQ(Styles(p).size(), 12u);
}
}  // namespace
