// The adornment kinds a level makes: which class a style becomes and how it is drawn, the sand
// streak heights, the end hole's near-death warning, the snowman and the landmine.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "LevelRunFixture.h"
#include "actors/AdornmentFactory.h"
#include "actors/BaseAdornment.h"
#include "actors/adornments/Adornment.h"
#include "actors/adornments/EnterHole.h"
#include "actors/adornments/EnterTarget.h"
#include "actors/adornments/ExitHole.h"
#include "actors/adornments/Landmine.h"
#include "actors/adornments/SceneSnow.h"
#include "actors/adornments/ScreenEffectSand.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
// Puts adornments into a running level, or takes the holes from its track, and checks their class,
// pictures, counters and events. Tests on level 1 call Playing first, because Data() and the paths
// are there only once a level has loaded; the food tests load a level file written by FoodLevel
// instead. Time moves on either by ticking the engine or by writing the logic frame counter, and
// some methods are called directly to test a single step. The frame counter, the adornment pool
// and the engine random are shared state, so the tests set them or measure them around a call.
class AdornmentKinds : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        // Registered before any test loads a level, since the templates carry sprite renderers and
        // particle systems.
        plat::RegisterAnimComponents();
    }
    // Level 1 loaded and playing.
    void Playing() {
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
        // The game data may not exist yet in the first frames, so its presence is tested before
        // Data() is used. The limit is 20 seconds at 60 frames.
        ASSERT_TRUE(
            TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
    }
    AdornmentElement* Adornments() { return Data()->m_AdornmentElement.get(); }
    // The fixed 7 and 30 come back in the checks as the sprite's sorting order and the view's
    // rotation in degrees.
    BaseAdornment* Place(int style, bool overturn = false, float x = 10, float y = 20) {
        return Adornments()->CreateAdornment(style, 7, 30, 0, 0, overturn, nullptr, x, y, 0, 0, nullptr);
    }
    Path* FirstPath() { return Data()->m_PathElement->Paths()[0]; }
    // Logic frames until pred holds (false when it did not within maxFrames engine frames).
    bool Until(const std::function<bool()>& pred, int maxFrames = 60 * 120) {
        return TickUntil(pred, maxFrames);
    }
};

// Gives null both when there is no "model" child and when that child has no sprite renderer, so
// callers assert on the result first.
plat::SpriteRenderer* ModelSprite(BaseAdornment* a) {
    plat::GameObject* model = a->Child("model");
    return model ? model->GetComponent<plat::SpriteRenderer>() : nullptr;
}
}  // namespace

TEST_F(AdornmentKinds, EachStyleBecomesItsClassAndTheirPlainPicturesFollowTheStyle) {
    Playing();
    struct Case {
        int style;
        const char* cls;
        int objectLayer;  // -1: not a plain picture
    } cases[] = {{3, "ExitHole", -1},         {4, "EnterHole", -1},          {204, "EnterHole", -1},
                 {103, "Adornment", 10},      {5, "Adornment", 9},           {1, "Adornment", 10},
                 {135, "Adornment", 9},       {141, "Adornment", 9},         {99, "Landmine", -1},
                 {1012, "SceneSnow", -1},     {490, "SeaGrass", -1},         {493, "Bubble3", -1},
                 {390, "LavaLava", -1},       {199, "ScreenEffectSand", -1}, {799, "SceneEffect7", -1},
                 {2099, "SceneEffect10", -1}, {92, "MapGrass3", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        BaseAdornment* a = Place(c.style);
        // Several styles may share a class: 4 and 204 both make an EnterHole, and five of the
        // styles here make a plain Adornment.
        EXPECT_EQ(a->ClassName(), c.cls);
        ASSERT_NE(a->View(), nullptr) << "every kind here has a template";
        EXPECT_EQ(a->View()->transform()->parent(), Data()->AdornmentRoot());
        EXPECT_FLOAT_EQ(a->View()->transform()->localEulerAngles().z, 30);
        // The remaining checks hold only for plain pictures, whose sprite path is built from the
        // style number.
        if (c.objectLayer < 0) continue;
        EXPECT_EQ(a->View()->layer(), c.objectLayer);
        plat::SpriteRenderer* sprite = ModelSprite(a);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->sprite, Adornment::SpritePath(std::to_string(c.style)));
        EXPECT_EQ(sprite->sortingOrder, 7);
    }
    // Mirrored decoration (the map table's flag) and the never-mirrored level-file entries.
    EXPECT_FLOAT_EQ(Place(5, true)->View()->transform()->localScale().x, -1);
    AdornmentInfo fromFile;
    fromFile.style = 5;
    fromFile.x = 500;
    EXPECT_FLOAT_EQ(Adornments()->CreateAdornment(fromFile)->View()->transform()->localScale().x, 1);
}

TEST_F(AdornmentKinds, APooledAdornmentIsPlacedAfreshAndReleasedOnce) {
    Playing();
    BaseAdornment* a = Place(5);
    // A handle reads as null once its object is destroyed, whereas a raw pointer could not be
    // checked after the tick.
    plat::Handle<plat::GameObject> first = plat::MakeHandle(a->View());
    const int pooled = AdornmentFactory::Instance().PooledCount("Adornment");
    a->Release();
    a->Release();  // harmless: the pool keeps it once
    EXPECT_TRUE(a->m_IsKilled);
    EXPECT_EQ(AdornmentFactory::Instance().PooledCount("Adornment"), pooled + 1);
    // The destroyed view is looked for only after a tick of the engine.
    plat::Engine::Tick();
    EXPECT_EQ(first.Get(), nullptr);
    // Style 103 is another picture of the same class, so it takes the released object from the
    // pool: the same address, no longer killed, with a new view on layer 10 where style 5 had
    // layer 9.
    BaseAdornment* again = Place(103);
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->m_IsKilled);
    EXPECT_EQ(again->View()->layer(), 10);
}

TEST(ScreenEffectSandTest, AHeightNearTheLastOneMovesAway) {
    // A drawn height within 299 of the last one is shifted by 300. 500 after 400 goes down to 200,
    // -100 after 150 goes up to 200, and 299 after 0 becomes -1. 700 after 0 is far enough away
    // and stays. With equal heights, as in 0 after 0, the shift goes up.
    struct Case {
        int drawn, last, expected;
    } cases[] = {{0, 0, 300},   {500, 400, 200},    {-100, 150, 200},
                 {700, 0, 700}, {-800, -501, -500}, {299, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ScreenEffectSand::NextHeight(c.drawn, c.last), c.expected)
            << c.drawn << " after " << c.last;
}

TEST_F(AdornmentKinds, TheStartHolePictureFollowsTheTrackTheme) {
    // The usual number is the path style times 100 plus 3, so 2 gives 203 and 13 gives 1303. Style
    // 10 is an exception: it gives 953, not 1003.
    struct Case {
        int pathStyle, number;
    } cases[] = {{0, 3}, {2, 203}, {10, 953}, {13, 1303}};
    for (const Case& c : cases) EXPECT_EQ(ExitHole::SpriteNumber(c.pathStyle), c.number);
    Playing();
    plat::SpriteRenderer* sprite = ModelSprite(FirstPath()->getExitHole());
    ASSERT_NE(sprite, nullptr);
    // Level 1 shows picture 3, the number that belongs to path style 0.
    EXPECT_EQ(sprite->sprite, "Assets/Arts/Textures/Scene/Adornment/3.png");
    EXPECT_EQ(sprite->sortingOrder, 80);
}

TEST_F(AdornmentKinds, TheEndHoleWarnsAtMostOncePerSevenSeconds) {
    Playing();
    // The path hands out its end hole as a more general type, so the cast also proves that this
    // track has a real EnterHole.
    auto* hole = dynamic_cast<EnterHole*>(FirstPath()->EnterHole());
    ASSERT_NE(hole, nullptr);
    ASSERT_NE(hole->LightEffect(), nullptr);
    plat::Transform* lz = hole->LightEffect()->GameObject()->transform()->Find("lz");
    ASSERT_NE(lz, nullptr);
    auto* particles = lz->gameObject()->GetComponent<plat::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(hole->WarningShown());

    const int f0 = GameController::g_CurLogicFrame;
    hole->NearDeath(true);
    EXPECT_TRUE(hole->WarningShown());
    // nextFrame is the first logic frame at which another warning may start.
    EXPECT_EQ(hole->nextFrame, f0 + EnterHole::WarningFrames);
    // While it warns, the light runs at speed 3 with a lifetime of 5; at rest the values are 1 and
    // 3.
    EXPECT_FLOAT_EQ(particles->simulationSpeed, 3);
    EXPECT_FLOAT_EQ(particles->startLifetime, 5);

    // The end of the danger takes the mark away and calms the light but leaves nextFrame alone, so
    // the waiting time goes on. The next step depends on that.
    hole->NearDeath(false);
    EXPECT_FALSE(hole->WarningShown());
    EXPECT_FLOAT_EQ(particles->simulationSpeed, 1);
    EXPECT_FLOAT_EQ(particles->startLifetime, 3);

    // Again within 7 s: no new warning, no fast light.
    GameController::g_CurLogicFrame = f0 + EnterHole::WarningFrames - 1;
    hole->NearDeath(true);
    EXPECT_FALSE(hole->WarningShown());
    EXPECT_FLOAT_EQ(particles->simulationSpeed, 1);
    GameController::g_CurLogicFrame = f0 + EnterHole::WarningFrames;
    hole->NearDeath(true);
    EXPECT_TRUE(hole->WarningShown());
    EXPECT_EQ(hole->nextFrame, f0 + 2 * EnterHole::WarningFrames);

    // The mark goes after 3 s even while the chain stays close.
    for (int i = 0; i < 60 * 4; ++i) plat::Engine::Tick();
    // NearDeath(false) was not called after the last warning, so the mark went by its own timer.
    EXPECT_FALSE(hole->WarningShown());
    // A released hole warns afresh next level.
    hole->Release();
    // A frame number kept from this level would hold back warnings in the next one until its
    // counter had caught up.
    EXPECT_EQ(hole->nextFrame, 0);
    EXPECT_EQ(hole->LightEffect(), nullptr);
}

TEST_F(AdornmentKinds, AChainNearItsEndWarnsThroughTheHole) {
    Playing();  // nobody shoots: the chain rolls on towards the end hole
    Path* path = FirstPath();
    auto* hole = dynamic_cast<EnterHole*>(path->EnterHole());
    ASSERT_NE(hole, nullptr);
    // The wait is generous, ten minutes of frames, because the chain has to roll most of the way
    // along the track by itself.
    ASSERT_TRUE(Until([&] { return path->StateEquals("neardeath"); }, 60 * 600));
    // The hole was never called from here, so both the mark and the new nextFrame come from the
    // path entering its "neardeath" state.
    EXPECT_TRUE(hole->WarningShown());
    EXPECT_GT(hole->nextFrame, GameController::g_CurLogicFrame);
}

TEST_F(AdornmentKinds, TheSnowmanGrowsEveryThreePiecesAndCountsAtTheTwelfth) {
    Playing();
    auto* snowman = static_cast<SceneSnow*>(Place(1012));
    int counted = 0;
    auto reg = TypeEventSystem::Register<EventType::ClearBall>(
        this, std::function<void(const EventType::ClearBall&)>([&](const EventType::ClearBall& e) {
            // Both style fields must name the snowman, so other balls cleared in the meantime do
            // not count.
            if (e.ballStyle == BallStyle::SceneSnow && e.ballClearStyle == BallStyle::SceneSnow) ++counted;
        }));
    // Indexed by the number of pieces, so entry 0 is not read. The stage is 1 + n / 3 in whole
    // numbers: 2 pieces give stage 1, 3 give 2, 11 give 4 and 12 give 5.
    const char* stageAfter[] = {"1", "1", "1", "2", "2", "2", "3", "3", "3", "4", "4", "4", "5", "5"};
    for (int n = 1; n <= 13; ++n) {
        snowman->AddShowCount();
        SCOPED_TRACE(n);
        EXPECT_STREQ(snowman->StageAnimation(), stageAfter[n]);
        // The count must stay at 1 after the twelfth piece; a second event would credit the same
        // snowman twice.
        EXPECT_EQ(counted, n >= 12 ? 1 : 0);  // the thirteenth piece changes nothing
    }
    // All three counters go back to 0, so a reused snowman does not start half built.
    snowman->Release();
    EXPECT_EQ(snowman->showSnowCount, 0);
    EXPECT_EQ(snowman->snowCount, 0);
    EXPECT_EQ(snowman->m_aniIndex, 0);
}

TEST_F(AdornmentKinds, SnowFillsTheFirstSnowmanThenTheNextAndOneFlakePerCoverCounts) {
    Playing();
    auto* first = static_cast<SceneSnow*>(Place(1012, false, -200, 300));
    // Both snowmen are equally far from the point where the snow starts, so it is the order of
    // placing, not nearness, that decides which one fills first.
    auto* second = static_cast<SceneSnow*>(Place(1012, false, 200, 300));
    ASSERT_EQ(Adornments()->m_SceneSnow.size(), 2u);
    SkillObjectElement* flights = Data()->m_SkillObjectElement.get();
    // Counted before the call, so that only the flights it adds are measured.
    const int before = static_cast<int>(flights->SkillObjects().size());
    SceneSnow::ClearSceneSnow(Data(), {0, -400, 0});
    const int made = static_cast<int>(flights->SkillObjects().size()) - before;
    EXPECT_GE(made, 3);
    EXPECT_LE(made, 5);
    // snowCount goes up as soon as the flakes take off, showSnowCount only when the counting one
    // arrives. Of the 3 to 5 flakes in a cover, one counts.
    EXPECT_EQ(first->snowCount, 1);
    ASSERT_TRUE(Until([&] { return !flights->HasSkillObject(SkillObjectType::SnowFly); }, 60 * 5));
    EXPECT_EQ(first->showSnowCount, 1) << "only the flake that starts nearest counts";

    // Starts at 1 because one cover has already been cleared, which makes FullCount calls in all.
    for (int i = 1; i < SceneSnow::FullCount; ++i) SceneSnow::ClearSceneSnow(Data(), {0, -400, 0});
    EXPECT_EQ(first->snowCount, SceneSnow::FullCount);
    EXPECT_EQ(second->snowCount, 0);
    // The first snowman has all its pieces promised, so this cover goes to the second even though
    // flakes may still be in the air.
    SceneSnow::ClearSceneSnow(Data(), {0, -400, 0});
    EXPECT_EQ(second->snowCount, 1);
    for (int i = 1; i < SceneSnow::FullCount; ++i) SceneSnow::ClearSceneSnow(Data(), {0, -400, 0});
    // Every piece is promised: no more flights.
    ASSERT_TRUE(Until([&] { return !flights->HasSkillObject(SkillObjectType::SnowFly); }, 60 * 5));
    SceneSnow::ClearSceneSnow(Data(), {0, -400, 0});
    // Checked right after the call with no tick between, so an empty list means that nothing was
    // launched, not that it has already landed.
    EXPECT_FALSE(flights->HasSkillObject(SkillObjectType::SnowFly));
    EXPECT_EQ(first->showSnowCount, SceneSnow::FullCount);
    EXPECT_EQ(second->showSnowCount, SceneSnow::FullCount);
}

TEST_F(AdornmentKinds, ALandmineGoesOffOnlyForAChainFrontNearTheTrackEnd) {
    Playing();
    Path* path = FirstPath();
    ASSERT_TRUE(Until([&] { return path->GetChain()->Head() != nullptr; }));
    BaseBall* head = path->GetChain()->Head();
    // Without this distance the next step would not show that a mine under a far-off chain front
    // stays quiet.
    ASSERT_GT(path->GetDisHeadBallToEnd(), Landmine::EndReach);
    // Right on a chain front far from the end: nothing.
    auto* far = static_cast<Landmine*>(
        Place(AdornmentElement::LandmineStyle, false, head->m_LogicPosition.x, head->m_LogicPosition.y));
    // Called directly, so the mine is judged at this very position before the chain can move on.
    far->UpdateLogic();
    EXPECT_FALSE(far->m_IsKilled);
    // Taken out before the long wait below, in which the chain would come near the end with this
    // mine still in the level.
    far->Release();
    Adornments()->DeleteAdornment(far);

    // Near the end: a mine out of reach (71 away) stays, one in reach blows up.
    ASSERT_TRUE(Until([&] { return path->GetDisHeadBallToEnd() <= Landmine::EndReach - 50; }, 60 * 600));
    // The front ball is fetched again, since the chain has moved a long way and its head may be
    // another ball.
    head = path->GetChain()->Head();
    const plat::Vector3 at = head->m_LogicPosition;
    // Offsets of 71 and 69 lie just outside and just inside the mine's reach.
    auto* outOfReach = static_cast<Landmine*>(Place(AdornmentElement::LandmineStyle, false, at.x + 71, at.y));
    outOfReach->UpdateLogic();
    EXPECT_FALSE(outOfReach->m_IsKilled);
    auto* mine = static_cast<Landmine*>(Place(AdornmentElement::LandmineStyle, false, at.x + 69, at.y));
    mine->UpdateLogic();
    EXPECT_TRUE(mine->m_IsKilled);
    const auto& list = Adornments()->m_Adornments;
    // A mine that has gone off leaves the adornment list, while the one out of reach stays in it.
    EXPECT_EQ(std::find(list.begin(), list.end(), mine), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), outOfReach), list.end());
    EXPECT_TRUE(Data()->m_BuffElement->HasBuff(Landmine::BuffId));
    // The head may be at any stage of being cleared, so each of the three signs is accepted.
    EXPECT_TRUE(head->StateEquals("clearing") || head->StateEquals("died") || head->m_IsKilled);
}

TEST_F(AdornmentKinds, ALandmineRemovesLooseRottenFoodNearItButNotWhatTheClawHolds) {
    Playing();
    Path* path = FirstPath();
    ASSERT_TRUE(Until([&] { return path->GetChain()->Head() != nullptr; }));
    const plat::Vector3 end = path->GetPositionAtEndHowfar(100);
    auto* mine = static_cast<Landmine*>(Place(AdornmentElement::LandmineStyle, false, end.x, end.y));
    auto& loose = Data()->m_BallElement->otherBalls;
    // Offsets of 286 and 288 lie on the two sides of the blast's edge. The third ball is well
    // inside it and is spared only because it is grabbed.
    struct Case {
        float dx;
        bool grabbed;
        bool removed;
    } cases[] = {{286, false, true}, {288, false, false}, {10, true, false}};
    std::vector<BaseBall*> balls;
    for (const Case& c : cases) {
        BaseBall* b = UtilsCore::GetBallObj(BallStyle::BadCakeBall);
        b->Init(Data(), path, 0);
        BallVo vo;
        vo.style = vo.clearStyle = BallStyle::BadCakeBall;
        b->InitData(vo);
        b->progress = path->TotalDistance() - 1000;  // far from the end: it does not set the mine off
        b->m_LogicPosition = {end.x + c.dx, end.y, 0};
        b->isGrab = c.grabbed;
        // All three start in "going", so having left that state is the sign of removal checked
        // below.
        b->TransitionState("going");
        // The balls join the list of loose balls and not the chain, as the blast treats the two
        // separately.
        loose.push_back(b);
        balls.push_back(b);
    }
    mine->UpdateLogic();
    EXPECT_FALSE(mine->m_IsKilled);
    // Set off by hand, since the update just before rightly found no reason to explode.
    mine->Boom();
    for (size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(!balls[i]->StateEquals("going"), cases[i].removed);
    }
    // No claw really holds the third ball, so the mark is cleared before the level is taken down.
    for (BaseBall* b : balls) b->isGrab = false;
}

namespace {
// A food-theme copy of the collect level: its end hole carries a creature wanting donut, donut
// and cake; `anger` makes it refuse rotten food.
std::string FoodLevel(bool anger) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/levels/Authored/Collect_1.json");
    nlohmann::json level = nlohmann::json::parse(in);
    level["pathStyle"] = EnterHole::FoodPathStyle;
    // The two sub types differ only in the creature's temper: 10009 makes it refuse rotten food,
    // 10008 does not.
    level["levelTargetInfos"] = {{{"type", 3}, {"subType", anger ? 10009 : 10008}, {"value", 3}}};
    nlohmann::json entries = nlohmann::json::array();
    // Sub type 0 is the donut and 2 the cake, so two of the three entries want the same food.
    for (int sub : {0, 0, 2}) entries.push_back({{"type", 3}, {"subType", sub}, {"value", 1}});
    level["pathInfos"][0]["enterTargetInfo"] = {{"style", 0}, {"x", 0},     {"y", 12000},
                                                {"r", 0},     {"layer", 0}, {"enterTargetInfos", entries}};
    // Each variant has a file name of its own, so one cannot overwrite the other.
    const std::string path =
        (std::filesystem::path(TEST_TMP_DIR) / (anger ? "AngryFood.json" : "FoodTarget.json")).string();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned for loading.
    std::ofstream(path) << level.dump();
    return path;
}
}  // namespace

TEST_F(AdornmentKinds, TheFoodThemeHoleCarriesACreatureThatCountsWantedFood) {
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadFile(FoodLevel(false), error)) << error;
    ASSERT_TRUE(
        TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
    auto* hole = dynamic_cast<EnterHole*>(FirstPath()->EnterHole());
    ASSERT_NE(hole, nullptr);
    EnterTarget* target = hole->GetEnterTargetObj();
    ASSERT_NE(target, nullptr);
    // The food hole has the creature in place of the light, and without a light NearDeath has no
    // warning to show.
    EXPECT_EQ(hole->LightEffect(), nullptr);
    hole->NearDeath(true);  // no light: no warning in the food theme
    EXPECT_FALSE(hole->WarningShown());
    EXPECT_TRUE(target->enterTargetOpen);
    EXPECT_FALSE(target->angerOpen);

    // Three entries: items at -92, 0 and 92 on a board 304 wide.
    plat::GameObject* board = target->Child("targetTrans/target");
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->GetComponent<plat::SpriteRenderer>()->size.x, 304);
    std::vector<float> xs;
    // Hidden children and the one named "Red" are not entries, so they are left out of the
    // positions.
    for (plat::Transform* ch : board->transform()->children())
        if (ch->gameObject()->activeSelf() && ch->gameObject()->name() != "Red")
            xs.push_back(ch->localPosition().x);
    // Items stand 92 apart around the middle, so three of them start at -92.
    EXPECT_EQ(xs, (std::vector<float>{-92, 0, 92}));

    int praise = 0;
    auto reg = TypeEventSystem::Register<EventType::ClearBall>(
        this, std::function<void(const EventType::ClearBall&)>([&](const EventType::ClearBall& e) {
            if (e.ballStyle == BallStyle::Praise) ++praise;
        }));
    struct Case {
        BallStyle food;
        int counted;
    } cases[] = {{BallStyle::DonutBall, 2}, {BallStyle::CakeBall, 1}, {BallStyle::BreadBall, 0}};
    // One donut answers both donut entries and is praised twice, the cake once, and bread, which
    // nobody asked for, not at all.
    for (const Case& c : cases) {
        praise = 0;
        EXPECT_EQ(target->IsClearBall(static_cast<int>(c.food)), c.counted > 0);
        target->ClearBallCallbackPath(static_cast<int>(c.food));
        EXPECT_EQ(praise, c.counted) << static_cast<int>(c.food);
    }
    EXPECT_FALSE(target->isNoLikeFood(static_cast<int>(BallStyle::BadCakeBall), true));  // not angry
}

TEST_F(AdornmentKinds, AnAngryCreatureRefusesRottenFoodWithOneRefusalPer45Frames) {
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadFile(FoodLevel(true), error)) << error;
    ASSERT_TRUE(
        TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
    EnterTarget* target = dynamic_cast<EnterHole*>(FirstPath()->EnterHole())->GetEnterTargetObj();
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->angerOpen);
    ResultElement* result = Data()->m_ResultElement.get();
    const int f0 = GameController::g_CurLogicFrame;
    EXPECT_FALSE(target->isNoLikeFood(static_cast<int>(BallStyle::CakeBall), true));
    // A refusal sets m_AnimTime to the frame at which it ends. The good cake just before must not
    // have started one.
    EXPECT_TRUE(target->isNoLikeFood(static_cast<int>(BallStyle::BadCakeBall), true));
    EXPECT_EQ(result->m_AnimTime, f0 + EnterTarget::RefusalFrames);
    GameController::g_CurLogicFrame = f0 + 10;  // within the refusal: no new one
    // The food is still refused within the 45 frames, but the end time stays: the answer does not
    // depend on whether a new refusal starts.
    EXPECT_TRUE(target->isNoLikeFood(static_cast<int>(BallStyle::BadDonutBall), true));
    EXPECT_EQ(result->m_AnimTime, f0 + EnterTarget::RefusalFrames);
    EXPECT_TRUE(target->isNoLikeFood(static_cast<int>(BallStyle::BadJellyBall), false));
}

TEST_F(AdornmentKinds, LoopsThatOnlyChangeTheLookLeaveTheLevelsRandomDrawsAlone) {
    // The sand streaks and the blinking bubbles and lava loop on frame time. Drawing their pauses
    // and places from the level's engine random made a level play differently with the frame
    // rate or a longer opening: the storm bird's fight turned on it.
    Playing();
    GameController::GamePause();  // no logic frames: only the looks' loops run
    BaseAdornment* sand = Place(199);
    Place(493);
    Place(390);
    // Eight numbers serve as a fingerprint of the random state: a single draw made elsewhere after
    // seeding would shift the sequence.
    auto draws = [] {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(EngineRandom::Range(0, 1 << 30));
        return v;
    };
    EngineRandom::InitState(77);
    const std::vector<int> untouched = draws();
    // Seeded again with the same value, because taking the reference has used up eight draws.
    EngineRandom::InitState(77);
    // Proves that the loop really ran; a sand effect that did nothing would leave the random draws
    // alone as well.
    bool streak = false;
    for (int i = 0; i < 60 * 40; ++i) {
        plat::Engine::Tick();
        for (const char* s : {"sand_1", "sand_2", "sand_3", "sand_4"})
            if (plat::GameObject* g = sand->Child(s); g && g->activeSelf()) streak = true;
    }
    EXPECT_TRUE(streak) << "the sand loop drew a streak in 40 s";
    // Any draw by the three looks during the 2400 frames would make this sequence differ from the
    // reference.
    EXPECT_EQ(draws(), untouched);
}
