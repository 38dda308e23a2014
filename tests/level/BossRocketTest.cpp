// The mechanical boss's rockets as drawn: one kind per skill with its own impact, the climb and
// dive of the arc, the turning frames and the trail's sorting orders.
#include <algorithm>

#include "ShooterLevelFixture.h"
#include "core/ObjectPool.h"
#include "level/elements/SkillObjectElement.h"
#include "level/elements/TowerElement.h"
#include "level/scene/TowerBase.h"
#include "platform/anim/AnimComponents.h"
#include "shooter/skills/GWFly.h"

namespace {
class BossRocket : public ShooterLevel {
protected:
    void SetUp() override {
        // The rocket's picture and smoke layers come from its template.
        plat::RegisterAnimComponents();
        ShooterLevel::SetUp();
    }
    void TearDown() override {
        data->m_SkillObjectElement->Release();
        for (TowerBase* b : data->m_TowerElement->towerBases) b->Release();
        data->m_TowerElement->towerBases.clear();
        data->m_TowerElement->curTowerBase = nullptr;
        tower->Release();
        ShooterLevel::TearDown();
    }
};

TEST_F(BossRocket, EachSkillFiresItsOwnRocketThatTurnsThroughItsFramesAndLayers) {
    auto* stand = ObjectPool<TowerBase>::Get();
    stand->m_LogicPosition = {0, -800, 0};
    data->m_TowerElement->towerBases.push_back(stand);
    struct Case {
        SkillObjectType type;
        int impact;
    };
    for (Case c : {Case{SkillObjectType::TowerGW, 10357}, Case{SkillObjectType::TowerGW1, 10358},
                   Case{SkillObjectType::TowerGW2, 10359}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* rocket = dynamic_cast<GWFly*>(data->m_SkillObjectElement->Create(c.type, SkillArgs{0, 0}));
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(rocket->ImpactEffect(), c.impact);
        EXPECT_EQ(rocket->Look().ShownFrame(), 0);
        EXPECT_EQ(rocket->Look().SpriteOrder(), 79);
        // It rises from 220 above the boss (no boss here: the origin) before it falls on the stand.
        float highest = rocket->m_LogicPosition.y;
        int frames = 0;
        while (rocket->t <= rocket->time && frames < 400) {
            ++GameController::g_CurLogicFrame;
            rocket->UpdateLogic();
            highest = std::max(highest, rocket->m_LogicPosition.y);
            ++frames;
            if (rocket->t < 0.6f) {
                EXPECT_EQ(rocket->Look().ShownFrame(), 0);
            }
        }
        EXPECT_NEAR(frames, 150, 1);
        EXPECT_GT(highest, 220 + 100);
        EXPECT_NEAR(rocket->m_LogicPosition.y, -800, 1);
        EXPECT_EQ(rocket->Look().ShownFrame(), 29);
        EXPECT_EQ(rocket->Look().SpriteOrder(), 102);
        // "point", "474", "ParticleSystem", "yan" around layer 106.
        EXPECT_EQ(rocket->Look().LayerOrder(0), 104);
        EXPECT_EQ(rocket->Look().LayerOrder(1), 105);
        EXPECT_EQ(rocket->Look().LayerOrder(2), 105);
        EXPECT_EQ(rocket->Look().LayerOrder(3), 103);
        data->m_SkillObjectElement->Release();
    }
}
}  // namespace
