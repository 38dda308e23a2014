// The boss skills that unfold over logic frames: the mechanical boss's missiles, the cowboy's gun
// and its bullet, the chef's cooking and the joker's juggled balls.
#include "BossFixture.h"
#include "actors/bosses/skills/BossCookingFood.h"
#include "actors/bosses/skills/BossSkillBall.h"
#include "actors/bosses/skills/BossSkillGW.h"
#include "actors/bosses/skills/BossSkillGun.h"
#include "core/ObjectPool.h"
#include "level/elements/BuffElement.h"
#include "level/elements/TowerElement.h"
#include "level/scene/TowerBase.h"
#include "shooter/skills/BallMakeFly.h"
#include "shooter/skills/GWFly.h"
#include "shooter/skills/JokerBallFly.h"

namespace {

class SequencedBossSkillTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        // 10: 2 missiles, buffs 11 or 14; 11: no buff to choose; 12: 3 gun shots; 13: 3 cooking
        // steps; 14: the juggler.
        WriteTable("BossSkillConfig", R"([
            {"id": 10, "type": 8, "buffID": 0, "value1": 2, "value2": 11, "value3": 0, "value4": 14},
            {"id": 11, "type": 8, "buffID": 0, "value1": 2, "value2": 0, "value3": -1, "value4": 0},
            {"id": 12, "type": 9, "buffID": 0, "value1": 3},
            {"id": 13, "type": 10, "buffID": 0, "value1": 3},
            {"id": 14, "type": 11, "buffID": 0}
        ])");
        WriteTable("BossConfig", R"([
            {"id": 1, "maxHp": 3, "attackScores": [1, 2, 3, 4], "maxEnergy": 100, "initialEnergy": 0,
             "isFinal": true, "skills": [], "hurtTime": 0.6, "dialogueOffset": [0, 0]}
        ])");
        ConfigRegistry::UnloadAll();
    }
    void TearDown() override {
        for (TowerBase* b : data->m_TowerElement->towerBases) b->Release();
        data->m_TowerElement->towerBases.clear();
        data->m_TowerElement->curTowerBase = nullptr;
        BossFixture::TearDown();
    }
    TowerBase* Stand(plat::Vector3 at) {
        TowerBase* b = ObjectPool<TowerBase>::Get();
        b->GWSelect = false;
        b->m_LogicPosition = at;
        data->m_TowerElement->towerBases.push_back(b);
        if (!data->m_TowerElement->curTowerBase) data->m_TowerElement->curTowerBase = b;
        return b;
    }
    // One logic frame of a skill and the level's skill objects.
    void Step(BaseBossSkill* s, int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++GameController::g_CurLogicFrame;
            s->UpdateLogic();
            data->m_SkillObjectElement->UpdateLogic();
        }
    }
    int Live(SkillObjectType t) const { return data->m_SkillObjectElement->HasSkillObjectCount(t); }
    int LiveMissiles() const {
        return Live(SkillObjectType::TowerGW) + Live(SkillObjectType::TowerGW1) +
               Live(SkillObjectType::TowerGW2);
    }
    template <typename T>
    std::vector<T*> All(SkillObjectType t) const {
        std::vector<T*> out;
        for (SkillObject* o : data->m_SkillObjectElement->SkillObjects())
            if (o->type == t) out.push_back(static_cast<T*>(o));
        return out;
    }
};

TEST_F(SequencedBossSkillTest, AMissileVolleyOnOneStandFiresOnceLandsItsBuffAndEnds) {
    TowerBase* stand = Stand({0, -800, 0});
    BaseBoss* boss = Make(8, 1);
    auto* gw = static_cast<BossSkillGW*>(boss->GetSkill(10));
    ASSERT_NE(gw, nullptr);
    gw->OnEnter();
    ASSERT_EQ(gw->skillBuffId, (std::vector<int>{11, 14}));
    EXPECT_EQ(gw->skillIndex, gw->skillBuffId[static_cast<size_t>(boss->SkillIndex)]);
    EXPECT_EQ(gw->GWCount, 0);  // no skeleton: the volley starts as the shoot animation ends
    Step(gw);
    EXPECT_EQ(LiveMissiles(), 1);
    EXPECT_TRUE(stand->GWSelect);
    // 76 frames later the only stand is still targeted: the volley ends, the boss is idle.
    Step(gw, 76);
    EXPECT_EQ(LiveMissiles(), 1);
    EXPECT_GT(gw->GWCount, gw->skillConfig.value1);
    EXPECT_TRUE(boss->StateMachine("idle"));
    // The missile lands after 3 s on the stand the shooter stands on: the buff, and the mark goes;
    // its smoke fades until 4 s on its clock, and only then is it gone.
    Step(gw, 80);
    EXPECT_EQ(LiveMissiles(), 1);
    EXPECT_FALSE(stand->GWSelect);
    EXPECT_TRUE(data->m_BuffElement->HasBuff(gw->skillIndex == 11 ? BuffType::BossShootSpeed
                                                                  : BuffType::BallSpeedPriority));
    Step(gw, 50);
    EXPECT_EQ(LiveMissiles(), 0);
    gw->Release();
}

TEST_F(SequencedBossSkillTest, AMissileRowWithoutABuffIsRefusedAndAHurtStopsAVolley) {
    Stand({0, -800, 0});
    Stand({300, -800, 0});
    BaseBoss* boss = Make(8, 1);
    auto* none = static_cast<BossSkillGW*>(boss->GetSkill(11));
    none->OnEnter();
    Step(none, 200);
    EXPECT_EQ(LiveMissiles(), 0);
    EXPECT_EQ(none->GWCount, BossSkillGW::kIdle);
    none->Release();

    auto* gw = static_cast<BossSkillGW*>(boss->GetSkill(10));
    gw->OnEnter();
    Step(gw);
    ASSERT_EQ(LiveMissiles(), 1);
    gw->Reset();  // the boss is hurt
    Step(gw, 210);
    EXPECT_EQ(LiveMissiles(), 0);  // the one in the air landed; no second one
    for (TowerBase* b : data->m_TowerElement->towerBases) EXPECT_FALSE(b->GWSelect);
    gw->Release();
}

TEST_F(SequencedBossSkillTest, TheGunShootsSeventeenFramesApartAndEndsWithoutAStand) {
    BaseBoss* boss = Make(9, 1);
    auto* gun = static_cast<BossSkillGun*>(boss->GetSkill(12));
    ASSERT_NE(gun, nullptr);
    // No stand: one shot, no bullet, back to idle.
    gun->OnEnter();
    Step(gun, 40);
    EXPECT_EQ(Live(SkillObjectType::BossBulletFly), 0);
    EXPECT_GT(gun->GWCount, gun->skillConfig.value1);
    EXPECT_TRUE(boss->StateMachine("idle"));

    // A stand: three bullets on frames 1, 18 and 35 of the volley, each gone 7 frames later.
    Stand({100, -800, 0});
    gun->OnEnter();
    std::vector<int> fired;
    for (int f = 1; f <= 60; ++f) {
        const int before = Live(SkillObjectType::BossBulletFly);
        Step(gun);
        if (Live(SkillObjectType::BossBulletFly) > before) fired.push_back(f);
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 18, 35}));
    EXPECT_EQ(Live(SkillObjectType::BossBulletFly), 0);
    EXPECT_FALSE(data->m_TowerElement->towerBases[0]->GWSelect);  // the gun marks no stand
    gun->Release();
}

TEST_F(SequencedBossSkillTest, TheChefCooksThenThrowsRottenFoodNeverAtTheFirstBallWhileOthersAreThere) {
    BaseBoss* boss = Make(10, 1);
    auto* chef = static_cast<BossCookingFood*>(boss->GetSkill(13));
    ASSERT_NE(chef, nullptr);
    // No chain balls: three cooking steps, the burst, nothing thrown, idle again.
    chef->OnEnter();
    Step(chef, 200);
    EXPECT_EQ(Live(SkillObjectType::BadFoodFly), 0);
    EXPECT_GT(chef->cookingNum, chef->skillConfig.value1);
    EXPECT_TRUE(boss->StateMachine("idle"));

    Path* p = Track({1500, 1418, 1336});
    const float first = p->GetChain()->Head()->progress;
    for (int cast = 0; cast < 6; ++cast) {
        chef->OnEnter();
        const int start = GameController::g_CurLogicFrame;
        int thrownAt = -1;
        for (int f = 1; f <= 200 && thrownAt < 0; ++f) {
            Step(chef);
            if (Live(SkillObjectType::BadFoodFly) > 0) thrownAt = GameController::g_CurLogicFrame - start;
        }
        // Steps on frames 1, 41 and 81, the burst on 121, the throw 14 frames later.
        EXPECT_EQ(thrownAt, 135);
        auto flights = All<BallMakeFly>(SkillObjectType::BadFoodFly);
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_NE(flights[0]->m_TargetInfo.progress, first);
        EXPECT_EQ(static_cast<int>(flights[0]->m_TargetStyle),
                  static_cast<int>(BallStyle::BadDonutBall) + boss->SkillIndex);
        data->m_SkillObjectElement->Release();
    }
    chef->Release();
}

TEST_F(SequencedBossSkillTest, TheJokerThrowsThreeBallsLeftmostTargetFromTheLeftHand) {
    BaseBoss* boss = Make(11, 1);
    auto* joker = static_cast<BossSkillBall*>(boss->GetSkill(14));
    ASSERT_NE(joker, nullptr);
    // Nothing hittable: no throw.
    joker->OnEnter();
    EXPECT_EQ(Live(SkillObjectType::JokerBallFly), 0);

    // One candidate: all three at it.
    Path* p = Track({1000});
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) b->SetLayer(5);
    joker->OnEnter();
    auto flights = All<JokerBallFly>(SkillObjectType::JokerBallFly);
    ASSERT_EQ(flights.size(), 3u);
    for (JokerBallFly* f : flights) EXPECT_FLOAT_EQ(f->m_TargetInfo.progress, 1000);
    data->m_SkillObjectElement->Release();

    // Several: sorted by x, each from its hand.
    data->m_PathElement->m_Paths.clear();
    p = Track({2000, 1500, 1000, 500});
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) b->SetLayer(5);
    joker->OnEnter();
    ASSERT_EQ(joker->infoList.size(), 3u);
    EXPECT_LE(joker->infoList[0].position.x, joker->infoList[1].position.x);
    EXPECT_LE(joker->infoList[1].position.x, joker->infoList[2].position.x);
    flights = All<JokerBallFly>(SkillObjectType::JokerBallFly);
    ASSERT_EQ(flights.size(), 3u);
    const plat::Vector3 at = boss->LogicPosition();
    EXPECT_FLOAT_EQ(flights[0]->StartPosition.x, at.x - 140);
    EXPECT_FLOAT_EQ(flights[0]->m_TargetInfo.position.x, joker->infoList[0].position.x);
    joker->Release();
}

}  // namespace
