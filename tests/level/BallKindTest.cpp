// The ball kind table and the shot special balls (energy, bomb, darts) on fixed chains: which
// class plays a style, what a blast reaches, what a dart passes through, and the safety rules of
// the kind contract (a missing state, a restyle off any track).
#include <gtest/gtest.h>

#include <typeinfo>

#include "SkillObjectFixture.h"
#include "core/ObjectPool.h"
#include "level/balls/BallKindTable.h"
#include "level/balls/NormalBall.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/kinds/BombBall.h"
#include "level/balls/kinds/DartsBall.h"
#include "level/balls/kinds/EnergyBall.h"
#include "level/balls/marks/BallMarkAim.h"
#include "level/balls/marks/BallMarkLight.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"

namespace {
class BallKindTest : public SkillObjectFixture {
protected:
    void SetUp() override {
        plat::RegisterAnimComponents();  // as the game does at start, so templates carry their pictures
        SkillObjectFixture::SetUp();
    }
    // A shot ball of `style` in flight at `at`, moving up the screen.
    BaseBall* Shot(BallStyle style, plat::Vector3 at) {
        BaseBall* b = UtilsCore::GetBallObj(style);
        b->Init(data, nullptr, 0);
        b->InitData(style, style, ExtraObstacleType::None, SpecialCollectType::None, nullptr, BallStyle::None,
                    BallStyle::None, nullptr);
        b->TransitionState("shooting");
        b->m_LogicPosition = at;
        b->m_LastPosition = at - plat::Vector3{0, 40, 0};
        return b;
    }
    // Lays the chain's balls out along x at the given centres (head first), away from any rounding.
    static void Place(Path* p, const std::vector<float>& xs) {
        BaseBall* b = p->GetChain()->Head();
        for (float x : xs) {
            b->m_LogicPosition = {x, 0, 0};
            b = b->next;
        }
    }
};

struct FixedHit final : ICollision {
    explicit FixedHit(::CollisionType t) : type(t) {}
    ::CollisionType CollisionType() const override { return type; }
    float Radius() const override { return 41; }
    plat::Vector3 FixPosition() const override { return {}; }
    ::CollisionType type;
};

TEST_F(BallKindTest, EachStyleIsPlayedByItsOwnClassAndUnbuiltKindsAreOrdinaryBalls) {
    struct Case {
        BallStyle style;
        const char* className;
    } cases[] = {
        {BallStyle::Red, "NormalBall"},          {BallStyle::White, "NormalBall"},
        {BallStyle::Energy, "EnergyBall"},       {BallStyle::Bomb, "BombBall"},
        {BallStyle::DartsBall, "DartsBall"},     {BallStyle::GainBomb, "GainBombBall"},
        {BallStyle::ColoursBall, "ColoursBall"}, {BallStyle::Stone, "StoneBall"},
        {BallStyle::DonutBall, "FoodBall"},      {static_cast<BallStyle>(777), "NormalBall"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(BallKindTable::ClassName(c.style), c.className) << static_cast<int>(c.style);
        BaseBall* b = UtilsCore::GetBallObj(c.style);
        ASSERT_NE(b, nullptr);
        const bool isEnergy = dynamic_cast<EnergyBall*>(b) != nullptr;
        const bool isDarts = dynamic_cast<DartsBall*>(b) != nullptr;
        EXPECT_EQ(isEnergy, c.style == BallStyle::Energy);
        EXPECT_EQ(isDarts, c.style == BallStyle::DartsBall);
        if (std::string(c.className) == "NormalBall") {
            EXPECT_EQ(typeid(*b), typeid(NormalBall));
        }
        b->Release();
    }
}

TEST_F(BallKindTest, ABallAskingForAStateItsKindLacksStaysInItsChain) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* stone = Reward(p, 0, BallStyle::GingerManBall);  // a kind not built yet
    EXPECT_FALSE(stone->HasState("toend"));
    stone->TransitionState("toend");
    EXPECT_TRUE(stone->StateEquals("going"));
    EXPECT_EQ(p->GetChain()->Head(), stone);
    EXPECT_EQ(Chain(p).size(), 3u);
    EXPECT_TRUE(stone->HasState("going"));
}

TEST_F(BallKindTest, RestylingABallOffAnyTrackTakesNothingFromAPool) {
    ObjectPool<BombBall>::Release(static_cast<BombBall*>(UtilsCore::GetBallObj(BallStyle::Bomb)));
    const size_t pooled = ObjectPool<BombBall>::PooledCount();
    ASSERT_GE(pooled, 1u);
    BaseBall* loose = UtilsCore::GetBallObj(BallStyle::Red);
    loose->Init(data, nullptr, 0);
    loose->InitData(BallStyle::Red, BallStyle::Red, ExtraObstacleType::None, SpecialCollectType::None,
                    nullptr, BallStyle::None, BallStyle::None, nullptr);
    loose->SetStyle(BallStyle::Bomb, BallStyle::Bomb);
    EXPECT_EQ(ObjectPool<BombBall>::PooledCount(), pooled);
    EXPECT_EQ(loose->Style(), BallStyle::Red);
    EXPECT_FALSE(loose->m_IsKilled);
    // Styles that share the ordinary template still restyle in place.
    loose->SetStyle(BallStyle::Blue, BallStyle::Blue);
    EXPECT_EQ(loose->Style(), BallStyle::Blue);
    loose->Release();
}

TEST_F(BallKindTest, EnergyAndBombBlastsReachTheirRadiusPlusABallsRadius) {
    struct Case {
        BallStyle style;
        float reach;
    } cases[] = {{BallStyle::Energy, 246 + 41}, {BallStyle::Bomb, 287 + 41}};
    for (const Case& c : cases) {
        const float y = 1000.0f * static_cast<float>(paths.size());
        Path* p = Track(Evenly(3000, 4), 5000, y);
        // Centres from the blast: just inside, exactly at the reach, beyond, and next to it.
        Place(p, {1000 + c.reach - 0.1f, 1000 + c.reach, 1000 - c.reach - 5, 1000 - 50});
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) b->m_LogicPosition.y = y;
        BaseBall* shot = Shot(c.style, {1000, y, 0});
        data->m_BallElement->shootBalls.push_back(shot);
        clears.clear();
        shot->OnShooted(At(p, 3));  // a chain ball was touched
        data->m_BallElement->shootBalls.clear();
        EXPECT_TRUE(shot->m_IsKilled) << static_cast<int>(c.style);
        // Left: the one exactly at the reach and the one beyond.
        ASSERT_EQ(Chain(p).size(), 2u) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(At(p, 0)->m_LogicPosition.x, 1000 + c.reach);
        EXPECT_EQ(clears.size(), 2u);
    }
}

TEST_F(BallKindTest, ABlastAtABossOrBlockerActsLikeOneOnAChainBall) {
    Path* p = Track(Evenly(3000, 2));
    Place(p, {1100, 1018});
    for (::CollisionType t : {::CollisionType::Boss, ::CollisionType::Wood}) {
        BaseBall* shot = Shot(BallStyle::Energy, {1000, 0, 0});
        FixedHit hit(t);
        shot->OnShooted(&hit);
        EXPECT_TRUE(shot->m_IsKilled);
    }
    EXPECT_TRUE(Chain(p).empty());
}

TEST_F(BallKindTest, ADartPassesOrdinaryBallsAndBreaksOnlyADartboard) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* board = Reward(p, 2, BallStyle::DartboardBall);
    // Through an ordinary ball: no hit at all.
    BaseBall* dart = Shot(BallStyle::DartsBall, At(p, 0)->m_LogicPosition + plat::Vector3{0, 10, 0});
    data->m_BallElement->shootBalls.push_back(dart);
    At(p, 0)->LateUpdateLogic();
    EXPECT_FALSE(dart->m_IsKilled);
    EXPECT_EQ(Chain(p).size(), 3u);
    // Onto the dartboard: the board breaks, the dart is gone, the other balls stay.
    dart->m_LogicPosition = board->m_LogicPosition + plat::Vector3{0, 30, 0};
    dart->m_LastPosition = dart->m_LogicPosition + plat::Vector3{0, 30, 0};
    board->LateUpdateLogic();
    data->m_BallElement->shootBalls.clear();
    EXPECT_TRUE(dart->m_IsKilled);
    EXPECT_EQ(Chain(p).size(), 2u);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0], BallStyle::DartboardBall);
}

TEST_F(BallKindTest, ADartEndsOnATreeHoleOrALogAndFliesOnPastABoss) {
    struct Case {
        ::CollisionType type;
        bool ends;
    } cases[] = {{::CollisionType::TreeHole, true},
                 {::CollisionType::Wood, true},
                 {::CollisionType::Boss, false},
                 {::CollisionType::Octopus, false}};
    for (const Case& c : cases) {
        BaseBall* dart = Shot(BallStyle::DartsBall, {0, 0, 0});
        FixedHit hit(c.type);
        dart->OnShooted(&hit);
        EXPECT_EQ(dart->m_IsKilled, c.ends) << static_cast<int>(c.type);
        if (!c.ends) {
            EXPECT_TRUE(dart->StateEquals("shooting"));
            dart->TransitionState("died");
        }
    }
}
TEST_F(BallKindTest, AMarkStaysUntilTakenOffFollowsItsBallsLayerAndGoesWithIt) {
    Path* p = Track(Evenly(2000, 2));
    BaseBall* ball = At(p, 0);
    ball->SetMark(BallMarkType::Aim);
    auto* aim = dynamic_cast<BallMarkAim*>(ball->BallMark());
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(ball->GetBallMarkType(), BallMarkType::Aim);
    EXPECT_EQ(aim->layer, 7);
    EXPECT_EQ(aim->GetTransform()->parent(), ball->GetTransform());
    // A second mark does not replace the first.
    ball->SetMark(BallMarkType::Light);
    EXPECT_EQ(ball->BallMark(), aim);
    ball->SetLayer(90);
    EXPECT_EQ(aim->layer, 92);
    ASSERT_NE(aim->spriteRenderer.Get(), nullptr);
    EXPECT_EQ(aim->spriteRenderer->sortingOrder, 92);
    // Taken off, the mark goes back to its pool; then the ball may take another kind.
    const size_t pooled = ObjectPool<BallMarkAim>::PooledCount();
    ball->SetMark(BallMarkType::None);
    EXPECT_EQ(ball->BallMark(), nullptr);
    EXPECT_EQ(ObjectPool<BallMarkAim>::PooledCount(), pooled + 1);
    EXPECT_EQ(aim->owner, nullptr);
    ball->SetMark(BallMarkType::Light);
    EXPECT_EQ(ball->GetBallMarkType(), BallMarkType::Light);
    // A released ball releases its mark.
    const size_t lights = ObjectPool<BallMarkLight>::PooledCount();
    At(p, 1)->TransitionState("died");
    ball->TransitionState("died");
    EXPECT_EQ(ObjectPool<BallMarkLight>::PooledCount(), lights + 1);
}

// A riding ball asks for its layer every frame and only a change reaches its renderers; a renderer
// the ball takes later gets the layer even when the layer itself is unchanged.
TEST_F(BallKindTest, ALayerReachesTheBallsRenderersOnceAndANewRendererTakesIt) {
    Path* p = Track(Evenly(2000, 2));
    BaseBall* ball = At(p, 0);
    ASSERT_TRUE(ball->IsLoaded());
    const plat::Handle<plat::SpriteRenderer> ownSprite = ball->spriteRenderer, ownShadow = ball->shadowRenderer;
    plat::GameObject* model = plat::GameObject::Create("Model");
    plat::SpriteRenderer* r[4];
    for (auto*& x : r) {
        x = model->AddComponent<plat::SpriteRenderer>();
        x->sortingOrder = -7;
    }
    ball->spriteRenderer = plat::MakeHandle(r[0]);
    ball->shadowRenderer = plat::MakeHandle(r[1]);
    ball->SetLayer(33);
    EXPECT_EQ(r[0]->sortingOrder, 33);
    EXPECT_EQ(r[1]->sortingOrder, 32);
    ball->SetLayer(20);
    ball->SetLayer(20);
    EXPECT_EQ(r[0]->sortingOrder, 20);
    EXPECT_EQ(r[1]->sortingOrder, 19);
    // New renderers, the same layer.
    ball->spriteRenderer = plat::MakeHandle(r[2]);
    ball->SetLayer(20);
    EXPECT_EQ(r[2]->sortingOrder, 20);
    ball->shadowRenderer = plat::MakeHandle(r[3]);
    ball->SetLayer(20);
    EXPECT_EQ(r[3]->sortingOrder, 19);
    // The ball's own renderers back (it goes on to its pool), with the layer set again.
    ball->spriteRenderer = ownSprite;
    ball->shadowRenderer = ownShadow;
    ball->SetLayer(20);
    if (ownSprite) EXPECT_EQ(ownSprite->sortingOrder, 20);
    plat::GameObject::DestroyImmediate(model);
}

TEST_F(BallKindTest, AMarkTakesItsBallsColourAndColoursBeyondWhiteUseWhitesReticle) {
    struct Case {
        BallStyle clear;
        const char* sprite;
        bool tinted;
        plat::Color colour;
    } cases[] = {
        {BallStyle::Red, "aim_3.png", true, {1, 0.4f, 0.3254902f, 1}},
        {BallStyle::Yellow, "aim_1.png", true, {1, 0.81960785f, 0.44705883f, 1}},
        {BallStyle::White, "aim_6.png", true, {0.44313726f, 0.83137256f, 1, 1}},
        {static_cast<BallStyle>(7), "aim_6.png", false, {}},
    };
    for (const Case& c : cases) {
        Path* p = Track({2000}, 5000, 1000.0f * static_cast<float>(paths.size()));
        BaseBall* ball = At(p, 0);
        ball->SetClearStyle(c.clear);
        ball->SetMark(BallMarkType::Aim);
        auto* aim = static_cast<BallMarkAim*>(ball->BallMark());
        const std::string address = BallMarkAim::SpriteAddress(c.clear);
        EXPECT_EQ(address.substr(address.rfind('/') + 1), c.sprite);
        plat::Color got;
        EXPECT_EQ(BallMarkBase::MarkColor(c.clear, got), c.tinted);
        ASSERT_NE(aim->particleSystem.Get(), nullptr);
        const plat::Color shown = aim->particleSystem->startColor;
        if (c.tinted) {
            EXPECT_FLOAT_EQ(shown.r, c.colour.r);
            EXPECT_FLOAT_EQ(shown.g, c.colour.g);
            EXPECT_FLOAT_EQ(shown.b, c.colour.b);
        }
        ball->SetMark(BallMarkType::None);
    }
}
TEST_F(BallKindTest, ACoverTakesClearsLayerByLayerAndTheLevelEndSweepClearsOutright) {
    struct Case {
        ExtraObstacleType cover;
        int clears;  // clears until the ball leaves its chain
        ExtraObstacleType afterFirst;
    } cases[] = {
        {ExtraObstacleType::VineTowLayer, 3, ExtraObstacleType::VineOneLayer},
        {ExtraObstacleType::ChainTowLayer, 3, ExtraObstacleType::ChainOneLayer},
        {ExtraObstacleType::VineOneLayer, 2, ExtraObstacleType::None},
        {ExtraObstacleType::Ice, 2, ExtraObstacleType::None},
        {ExtraObstacleType::Snow, 2, ExtraObstacleType::None},
        {ExtraObstacleType::CandyPaper, 2, ExtraObstacleType::None},
        {ExtraObstacleType::Cobweb, 2, ExtraObstacleType::None},
        {ExtraObstacleType::Butterfly, 1, ExtraObstacleType::None},
    };
    for (const Case& c : cases) {
        Path* p = Track(Evenly(2000, 2), 5000, 1000.0f * static_cast<float>(paths.size()));
        BaseBall* ball = Reward(p, 0, BallStyle::Green);
        ball->SetExtraObstacle(c.cover);
        ASSERT_EQ(ball->GetExtraObstacleType(), c.cover);
        // The target picker's count: a butterfly counts as a cover, though it does not absorb.
        EXPECT_EQ(ball->SurplusClear(), c.cover == ExtraObstacleType::Butterfly ? 2 : c.clears);
        for (int i = 1; i < c.clears; ++i) {
            data->m_ClearElement->SingleClear(ball, ClearType::Prop, ClearAudioType::None);
            ASSERT_EQ(At(p, 0), ball) << static_cast<int>(c.cover) << " clear " << i;
            EXPECT_TRUE(ball->StateEquals("going"));
            if (i == 1) {
                EXPECT_EQ(ball->GetExtraObstacleType(), c.afterFirst) << static_cast<int>(c.cover);
            }
        }
        data->m_ClearElement->SingleClear(ball, ClearType::Normal, ClearAudioType::Normal);
        EXPECT_EQ(Chain(p).size(), 1u) << static_cast<int>(c.cover);
        // The sweep at a won level's end takes the ball whatever covers it.
        BaseBall* last = Reward(p, 0, BallStyle::Green);
        last->SetExtraObstacle(c.cover);
        data->m_ClearElement->SingleClear(last, ClearType::Result, ClearAudioType::Normal);
        EXPECT_TRUE(Chain(p).empty()) << static_cast<int>(c.cover);
    }
}

TEST_F(BallKindTest, IceBreaksUnderAShotOfItsOwnColourAndSnowUnderAnyShot) {
    Path* p = Track(Evenly(2000, 2));
    BaseBall* iced = Reward(p, 0, BallStyle::Red);
    BaseBall* snowed = Reward(p, 1, BallStyle::Red);
    iced->SetExtraObstacle(ExtraObstacleType::Ice);
    snowed->SetExtraObstacle(ExtraObstacleType::Snow);
    iced->OnCollision(BallStyle::Blue);
    EXPECT_EQ(iced->GetExtraObstacleType(), ExtraObstacleType::Ice);
    iced->OnCollision(BallStyle::Red);
    EXPECT_EQ(iced->GetExtraObstacleType(), ExtraObstacleType::None);
    snowed->OnCollision(BallStyle::Blue);
    EXPECT_EQ(snowed->GetExtraObstacleType(), ExtraObstacleType::None);
    EXPECT_EQ(Chain(p).size(), 2u);  // the balls themselves stay
}
}  // namespace
