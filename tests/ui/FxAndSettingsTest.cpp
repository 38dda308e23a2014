#include <gtest/gtest.h>

#include "UIFixture.h"
#include "core/BallVo.h"
#include "core/Tool.h"
#include "core/Utils.h"
#include "fx/ClearEffectQueue.h"
#include "fx/OwnedEffect.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/balls/BaseBall.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Input.h"
#include "ui/QVAdaptation.h"
#include "ui/SpriteAnimation.h"
#include "ui/TaskManager.h"
#include "ui/UtilsTween.h"

namespace {

using FxTest = UIFixture;

TEST_F(FxTest, SettingsStartOnAndPersistAcrossRestarts) {
    SettingManager::Instance().Init();
    EXPECT_TRUE(SettingManager::Instance().IsMusic());
    SettingManager::Instance().SetSound();
    SettingManager::Instance().SetVibrate();
    // A new run reads the same file.
    plat::KeyValueStore::Unload();
    SettingManager::ResetInstance();
    SettingManager::Instance().Init();
    EXPECT_FALSE(SettingManager::Instance().IsSound());
    EXPECT_FALSE(SettingManager::Instance().IsVibrate());
    EXPECT_TRUE(SettingManager::Instance().IsMusic());
    // Initialised with no switch stored reads all off.
    plat::KeyValueStore::DeleteAll();
    plat::KeyValueStore::SetInt("Setting_Init", 1);
    SettingManager::Instance().Init();
    EXPECT_FALSE(SettingManager::Instance().IsMusic());
}

TEST_F(FxTest, PulsesWithinTheVibrationCoolDownAreDroppedAndTheSwitchStopsThemAll) {
    SettingManager::Instance().Init();
    ASSERT_TRUE(SettingManager::Instance().IsVibrate());
    plat::GameObject::Create("TaskManager", nullptr)->AddComponent<TaskManager>();
    Utils::ResetForTests();
    const int before = plat::PublisherSdk::vibrations();
    Utils::Vibrate(1);
    Utils::Vibrate(1);  // same frame: inside the cool-down
    EXPECT_EQ(plat::PublisherSdk::vibrations(), before + 1);
    EXPECT_FLOAT_EQ(Utils::VibrateCoolDown(), 0.05f);
    Frames(1);  // one 60 Hz frame is well inside 0.05 s
    Utils::Vibrate(1);
    EXPECT_EQ(plat::PublisherSdk::vibrations(), before + 1);
    Frames(5);
    EXPECT_LE(Utils::VibrateCoolDown(), 0);
    Utils::Vibrate(1);
    EXPECT_EQ(plat::PublisherSdk::vibrations(), before + 2);
    Frames(5);
    SettingManager::Instance().SetVibrate();  // switched off
    Utils::Vibrate(1);
    EXPECT_EQ(plat::PublisherSdk::vibrations(), before + 2);
    EXPECT_LE(Utils::VibrateCoolDown(), 0);
}

TEST_F(FxTest, ACoolDownWhoseCountdownWasStoppedNoLongerKeepsVibrationOff) {
    SettingManager::Instance().Init();
    plat::GameObject::Create("TaskManager", nullptr)->AddComponent<TaskManager>();
    Utils::ResetForTests();
    const int before = plat::PublisherSdk::vibrations();
    Utils::Vibrate(1);
    EXPECT_EQ(plat::PublisherSdk::vibrations(), before + 1);
    // Restoring the cloud copy stops every task, the countdown among them, within the cool-down.
    TaskManager::StopAllTask();
    Frames(5);
    Utils::Vibrate(1);
    EXPECT_EQ(plat::PublisherSdk::vibrations(), before + 2);
    EXPECT_FLOAT_EQ(Utils::VibrateCoolDown(), 0.05f) << "the new pulse counts its own cool-down";
    Utils::ResetForTests();
}

TEST_F(FxTest, ReleasingAPooledEffectCancelsItsTimerAndCachingTwiceIsRefused) {
    auto& em = EffectManager::Instance();
    auto h = em.Play(10001, {0, 0, 0}, {}, nullptr, false);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->HasLifeTimer());
    h->Release();
    EXPECT_FALSE(h->HasLifeTimer());
    EXPECT_EQ(em.PooledCount(10001), 1u);
    EXPECT_FALSE(em.Cache(h.Get()));
    EXPECT_EQ(em.PooledCount(10001), 1u);
    // Handed out again and played, the old timer must not release it early.
    auto again = em.Play(10001, {0, 0, 0}, {}, nullptr, false);
    EXPECT_EQ(again.Get(), h.Get());
    EXPECT_EQ(em.PooledCount(10001), 0u);
    EXPECT_FALSE(em.Load(424242));
    EXPECT_EQ(EffectManager::ClearEffectId(BallStyle::White), 10006);
    EXPECT_EQ(EffectManager::ClearEffectId(static_cast<BallStyle>(100)), 0);
}

// An owner keeps an effect that goes back to its pool by itself (10044 does not loop, 800 ms) and
// may then play for someone else: the owner's later release must leave it alone.
TEST_F(FxTest, AnOwnerNeverReleasesAnEffectThatWentBackToItsPoolOrPlaysForAnother) {
    std::vector<std::string> errors;
    plat::Debug::SetSink([&](plat::LogLevel level, const std::string& line) {
        if (level == plat::LogLevel::Error) errors.push_back(line);
    });
    auto& em = EffectManager::Instance();
    plat::GameObject* holder = plat::GameObject::Create("holder", nullptr);
    OwnedEffect first = em.Play(10044, holder->transform(), {}, false);
    ASSERT_TRUE(first);
    BaseEffect* e = first.Get();
    Frames(60);  // its time is up: back in the pool
    EXPECT_TRUE(e->IsReleased());
    EXPECT_EQ(em.PooledCount(10044), 1u);
    EXPECT_FALSE(first);
    first.Release();  // released twice before: the pool refused it with an error line
    EXPECT_EQ(em.PooledCount(10044), 1u);

    // Handed to a second owner, the first owner's old claim does not reach it.
    OwnedEffect second = em.Play(10044, holder->transform(), {}, false);
    ASSERT_EQ(second.Get(), e);
    OwnedEffect stale(plat::MakeHandle(e));
    second.Release();
    EXPECT_EQ(em.PooledCount(10044), 1u);
    OwnedEffect third = em.Play(10044, holder->transform(), {}, false);
    ASSERT_EQ(third.Get(), e);
    stale.Release();  // a claim from the second use
    EXPECT_FALSE(e->IsReleased());
    EXPECT_EQ(third.Get(), e);
    third.Release();
    EXPECT_EQ(em.PooledCount(10044), 1u);
    plat::Debug::SetSink({});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// An effect whose instance went with the parent it was left under is not pooled, nor handed out
// again from the pool.
TEST_F(FxTest, AnEffectDestroyedWithItsParentIsNotHandedOutAgain) {
    auto& em = EffectManager::Instance();
    plat::GameObject* parent = plat::GameObject::Create("parent", nullptr);
    auto h = em.Play(10044, parent->transform(), {}, false);
    ASSERT_TRUE(h);
    plat::GameObject::Destroy(parent);
    Frames(1);
    EXPECT_EQ(h->GameObject(), nullptr);
    h->Release();
    EXPECT_EQ(em.PooledCount(10044), 0u);

    // Pooled, then its instance destroyed (the root it was parked under went): the next play gets
    // an effect that shows.
    auto pooled = em.Play(10044, {0, 0, 0}, {}, nullptr, false);
    ASSERT_TRUE(pooled);
    pooled->Release();
    ASSERT_EQ(em.PooledCount(10044), 1u);
    plat::GameObject::Destroy(pooled->GameObject());
    Frames(1);
    auto again = em.Play(10044, {0, 0, 0}, {}, nullptr, false);
    ASSERT_TRUE(again);
    ASSERT_NE(again->GameObject(), nullptr);
    EXPECT_TRUE(again->GameObject()->activeSelf());
    EXPECT_EQ(em.PooledCount(10044), 0u);
    again->Release();
    EXPECT_EQ(em.PooledCount(10044), 1u);
}

TEST_F(FxTest, EffectReleasedBeforeItsLoadNeverShows) {
    auto h = EffectManager::Instance().Play(10002, {1, 2, 0});
    ASSERT_TRUE(h);
    h->Release();
    Frames(2);
    EXPECT_TRUE(h->IsLoaded());
    ASSERT_NE(h->GameObject(), nullptr);
    EXPECT_FALSE(h->GameObject()->activeSelf());
    EXPECT_EQ(EffectManager::Instance().PooledCount(10002), 1u);
}

TEST_F(FxTest, ALoopingEffectPlayedOnceEndsAfterItsLength) {
    auto& em = EffectManager::Instance();
    // 10147 loops (1500 ms): played and kept, it runs until its owner releases it.
    auto kept = em.Play(10147, {0, 0, 0}, {}, nullptr, false);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->HasLifeTimer());
    // Played once with no one to stop it, it ends after its length and goes back to the pool.
    auto once = em.PlayOnce(10147, {5, 5, 0});
    ASSERT_TRUE(once);
    ASSERT_NE(once.Get(), kept.Get());
    EXPECT_TRUE(once->HasLifeTimer());
    Frames(2);
    ASSERT_NE(once->GameObject(), nullptr);
    EXPECT_TRUE(once->GameObject()->activeSelf());
    Frames(100);
    EXPECT_TRUE(once->IsReleased());
    EXPECT_FALSE(once->GameObject()->activeSelf());
    EXPECT_EQ(em.PooledCount(10147), 1u);
    EXPECT_TRUE(kept->GameObject()->activeSelf());
    // A one-off play of an effect that does not loop keeps its own timer.
    auto burst = em.PlayOnce(10001, {0, 0, 0});
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->HasLifeTimer());
    kept->Release();
}

TEST_F(FxTest, RepeatGuardAndGapThrottleSounds) {
    SettingManager::Instance().Init();
    SoundManager* sm = SoundManager::CreateInstance();
    ASSERT_NE(sm, nullptr);
    GameController::g_CurLogicFrame = 100;
    EXPECT_NE(SoundManager::PlayAudioEffect("Match_Grass"), nullptr);
    EXPECT_NE(SoundManager::PlayAudioEffect("Match_Grass"), nullptr);
    GameController::g_CurLogicFrame = 110;
    EXPECT_EQ(SoundManager::PlayAudioEffect("Match_Grass"), nullptr);
    GameController::g_CurLogicFrame = 150;
    EXPECT_NE(SoundManager::PlayAudioEffect("Match_Grass"), nullptr);
    // Names outside the guard are never blocked by count.
    for (int i = 0; i < 4; ++i) EXPECT_NE(SoundManager::PlayAudioEffect("Btn"), nullptr);
    sm->globalDelay = 0.03f;
    EXPECT_EQ(SoundManager::PlayAudioEffect("Btn", false, 0, 50), nullptr);
    EXPECT_FLOAT_EQ(sm->globalDelay, 0.03f);
    sm->globalDelay = 0.06f;
    EXPECT_NE(SoundManager::PlayAudioEffect("Btn", false, 0, 50), nullptr);
    EXPECT_EQ(sm->globalDelay, 0.0f);
    // Sound switched off: nothing plays.
    SettingManager::Instance().SetSound();
    EXPECT_EQ(sm->soundVolumeScale, 0.0f);
    EXPECT_EQ(SoundManager::PlayAudioEffect("Btn"), nullptr);
    GameController::g_CurLogicFrame = 0;
}

TEST_F(FxTest, MusicFollowsThePathStyle) {
    std::string music, amb;
    ASSERT_TRUE(SoundManager::MusicForPathStyle(0, 0, music, amb));
    EXPECT_EQ(music, "BGM_Rainforest");
    EXPECT_EQ(amb, "AMB_Rainforest");
    ASSERT_TRUE(SoundManager::MusicForPathStyle(20, 37, music, amb));
    EXPECT_EQ(music, "BGM_JapStyleNight");
    EXPECT_EQ(amb, "");
    EXPECT_FALSE(SoundManager::MusicForPathStyle(22, 0, music, amb));
    SettingManager::Instance().Init();
    SoundManager* sm = SoundManager::CreateInstance();
    sm->PlayBgAndEnvMusic("BGM_Rainforest", "AMB_Rainforest", 4);
    EXPECT_TRUE(sm->HasPendingEnv());
    Frames(250);
    EXPECT_FALSE(sm->HasPendingEnv());
}

TEST_F(FxTest, EachPieceOfMusicGoesOnWhereItStoppedAndANewOneStartsAtTheBeginning) {
    SettingManager::Instance().Init();
    SoundManager* sm = SoundManager::CreateInstance();
    sm->PlayBgMusic("BGM_Rainforest");
    Frames(30);
    const float stopped = sm->GetBGaudioTime();
    ASSERT_GT(stopped, 0);
    sm->PlayBgMusic("BGM_Desert");
    EXPECT_EQ(sm->GetBGaudioTime(), 0);
    Frames(10);
    sm->PlayBgMusic("BGM_Rainforest");
    EXPECT_FLOAT_EQ(sm->GetBGaudioTime(), stopped);
    // Played again from the start on request, whatever was kept.
    sm->PlayBgMusic("BGM_Desert", true);
    EXPECT_EQ(sm->GetBGaudioTime(), 0);
}

TEST(UtilsTweenTest, EasesEndAtTheirEndValues) {
    EXPECT_FLOAT_EQ(UtilsTween::Quad::easeOut(2, 0, 10, 1), UtilsTween::Quad::easeOut(1, 0, 10, 1));
    EXPECT_FLOAT_EQ(UtilsTween::Back::easeOut(0.5f, 0, 1, 1, 0),
                    UtilsTween::Back::easeOut(0.5f, 0, 1, 1, 1.70158f));
    EXPECT_FLOAT_EQ(UtilsTween::Bounce::easeOut(1, 0, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(UtilsTween::Elastic::easeOut(1, 0, 1, 1, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(UtilsTween::CubicEaseOut(1.7f, 0, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(UtilsTween::CubicEaseOut(-0.5f, 0, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(UtilsTween::Linear(5, 1, 2, 2), 3.0f);
    plat::Vector3 c = UtilsTween::ArcControlPoint({0, 0, 0}, {0, 100, 0}, 0.5f, 1, 150);
    EXPECT_FLOAT_EQ(c.x, 150);
    EXPECT_FLOAT_EQ(c.y, 50);
}

// The elastic eases between their ends, with the default period and amplitude, an amplitude
// above the change (its phase from the arc sine) and one below it (taken as the change).
TEST(UtilsTweenTest, ElasticEasesSwingByTheirPeriodAndAmplitude) {
    using E = UtilsTween::Elastic;
    struct Case {
        float t, b, c, d, a, p;
        float in, out, inOut;
    };
    const Case cases[] = {
        {0.37f, 1, 2, 1, 0, 0, 1.020535f, 2.983914f, 0.854368f},
        {0.83f, 1, 2, 1, 0, 0, 0.437647f, 2.999337f, 3.010083f},
        {1.22f, 0, 1, 2, 3, 0.5f, -0.132028f, 1.028734f, 0.709980f},
        {0.45f, 0, 2, 1, 0.5f, 0.35f, -0.039818f, 2.019668f, -0.111261f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.t);
        EXPECT_NEAR(E::easeIn(k.t, k.b, k.c, k.d, k.a, k.p), k.in, 1e-4f);
        EXPECT_NEAR(E::easeOut(k.t, k.b, k.c, k.d, k.a, k.p), k.out, 1e-4f);
        EXPECT_NEAR(E::easeInOut(k.t, k.b, k.c, k.d, k.a, k.p), k.inOut, 1e-4f);
    }
    EXPECT_FLOAT_EQ(E::easeIn(0, 1, 2, 1, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(E::easeInOut(3, 1, 2, 1, 0, 0), 3.0f);
}

TEST(SpriteAnimationTest, FramesTurnOncePerBallSpacing) {
    EXPECT_EQ(SpriteAnimation::FrameFor(41, 1, 8), 4);
    EXPECT_EQ(SpriteAnimation::FrameFor(82, 1, 8), 0);
    EXPECT_EQ(SpriteAnimation::FrameFor(-1, 1, 8), -1);
    EXPECT_EQ(SpriteAnimation::FrameFor(10, 2, 8), -1);
}

TEST_F(FxTest, BannerWithoutItsOperationsItemReportsFailure) {
    // No "ad_banner" item among the remote operations items: nothing is reserved.
    EXPECT_FALSE(QV_Adaptation::ShowBannerFor(0.45f, true));
    EXPECT_FALSE(QV_Adaptation::ShowBannerFor(0.5625f, true));
    EXPECT_FALSE(QV_Adaptation::ShowBannerFor(0.45f, false));
    plat::Screen::SetSize(1080, 2400);
    root->AdaptUI();
    EXPECT_FALSE(QV_Adaptation::isBanner);
    EXPECT_FLOAT_EQ(QV_Adaptation::isIphoneX, 80);
    EXPECT_FLOAT_EQ(QV_Adaptation::GetOffsetY(), 80);
    EXPECT_FLOAT_EQ(root->GetViewRootOffsetTop(), -130);
    EXPECT_FLOAT_EQ(root->GetViewRootOffsetButton(), 50);
    plat::Screen::SetSize(1080, 1920);
    root->AdaptUI();
    EXPECT_FLOAT_EQ(root->GetViewRootOffsetButton(), 0);
    EXPECT_FLOAT_EQ(QV_Adaptation::GetOffsetY(), 0);
    // The level's interface anchor in canvas units: half the root's height per camera size.
    EXPECT_FLOAT_EQ(QV_Adaptation::OffsetYByBanner(1920, 9.6f, 0.5f), 50);
    EXPECT_FLOAT_EQ(QV_Adaptation::OffsetYByBanner(1920, 9.6f, -1), -100);
    EXPECT_FLOAT_EQ(QV_Adaptation::OffsetYByBanner(1920, 0, 1), 0) << "no camera size";
}

TEST_F(FxTest, ClearFeedbackPlaysAMomentAfterTheClear) {
    ClearEffectQueue::Schedule(100, BallStyle::Blue, {10, 20, 0}, ClearType::Normal, ClearAudioType::Normal,
                               0, 0);
    EXPECT_EQ(ClearEffectQueue::PendingCount(), 1u);
    Frames(2);
    EXPECT_EQ(ClearEffectQueue::PendingCount(), 1u);
    Frames(6);
    EXPECT_EQ(ClearEffectQueue::PendingCount(), 0u);
    EXPECT_EQ(EffectManager::Instance().LiveCount(), 1u);
    EXPECT_FLOAT_EQ(ClearEffectQueue::EnergyFlightTime(30, 1, 10), 0.5f);
    EXPECT_FLOAT_EQ(ClearEffectQueue::EnergyFlightTime(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(ClearEffectQueue::EnergyFlightTime(50, 0, 8), 1.0f);
}

TEST(AdaptationTest, NotchBannerAndCameraMaths) {
    EXPECT_FLOAT_EQ(QV_Adaptation::IsIphoneX(0, 1080, 2400), 130);
    EXPECT_FLOAT_EQ(QV_Adaptation::IsIphoneX(200, 1080, 1920), 130);
    EXPECT_FLOAT_EQ(QV_Adaptation::IsIphoneX(0, 1080, 1920), 0);
    EXPECT_FLOAT_EQ(QV_Adaptation::BaseCameraSize(1920, 2400), 960 / 1.12f);
    EXPECT_FLOAT_EQ(QV_Adaptation::BaseCameraSize(1920, 2000), 960 / (2000.0f / 1920.0f));
    EXPECT_EQ(QV_Adaptation::MatchFor(1080, 2400, {1080, 1920}), 0.0f);
    EXPECT_EQ(QV_Adaptation::MatchFor(1536, 2048, {1080, 1920}), 1.0f);
    QV_Adaptation::isIphoneX = 80;
    QV_Adaptation::isBanner = false;
    EXPECT_FLOAT_EQ(QV_Adaptation::GetOffsetY(), 80);
    QV_Adaptation::isIphoneX = 130;
    QV_Adaptation::isBanner = true;
    EXPECT_FLOAT_EQ(QV_Adaptation::GetOffsetY(), 0);
    QV_Adaptation::isIphoneX = 0;
    QV_Adaptation::isBanner = false;
}

}  // namespace

// A replayed animation cancels the first play's end action; only the last play's runs, its
// clip length plus two frames later, with the animator switched off. An inactive animator
// plays nothing and never calls back.
TEST_F(FxTest, OnlyTheLastPlayOfAnAnimatorCallsBackAfterItsClipAndTwoFrames) {
    plat::Component* hostComp = root;
    plat::GameObject* go = plat::GameObject::Create("anim", nullptr);
    auto* a = go->AddComponent<plat::Animator>();
    a->AddState("in", 0.1f);
    int first = 0, second = 0;
    EXPECT_FLOAT_EQ(Tool::PlayAnimarion(hostComp, a, "in", [&] { ++first; }), 0.1f);
    Frames(3);
    EXPECT_FLOAT_EQ(Tool::PlayAnimarion(hostComp, a, "in", [&] { ++second; }), 0.1f);
    Frames(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(a->enabled());
    EXPECT_FLOAT_EQ(Tool::GetLengthByName(a, "none"), 0);

    go->SetActive(false);
    EXPECT_FLOAT_EQ(Tool::PlayAnimarion(hostComp, a, "in", [&] { ++second; }), 0);
    go->SetActive(true);
    Frames(20);
    EXPECT_EQ(second, 1);
}

TEST_F(FxTest, LayersColoursAndTouchPhases) {
    // The aim line keeps its own layer when its shooter is lifted.
    plat::GameObject* body = plat::GameObject::Create("body", nullptr);
    plat::GameObject* aim = plat::GameObject::Create("aim_line", body->transform());
    plat::GameObject* dot = plat::GameObject::Create("dot", aim->transform());
    plat::GameObject* skin = plat::GameObject::Create("skin", body->transform());
    aim->SetLayer(9);
    dot->SetLayer(9);
    Utils::SetLayer(body, GameLayer::Guide);
    EXPECT_EQ(body->layer(), 11);
    EXPECT_EQ(skin->layer(), 11);
    EXPECT_EQ(aim->layer(), 9);
    EXPECT_EQ(dot->layer(), 9);

    struct Case {
        const char* text;
        plat::Color want;
    };
    for (const Case& c :
         {Case{"#FF8000", {1, 128 / 255.0f, 0, 1}}, Case{"#00000080", {0, 0, 0, 128 / 255.0f}},
          Case{"red", {1, 0, 0, 1}}, Case{"#12345", {0, 0, 0, 0}}, Case{"#GG0000", {0, 0, 0, 0}},
          Case{"nocolour", {0, 0, 0, 0}}, Case{"", {0, 0, 0, 0}}}) {
        const plat::Color got = Tool::ParseHtmlString(c.text);
        EXPECT_NEAR(got.r, c.want.r, 1e-4) << c.text;
        EXPECT_NEAR(got.g, c.want.g, 1e-4) << c.text;
        EXPECT_NEAR(got.b, c.want.b, 1e-4) << c.text;
        EXPECT_NEAR(got.a, c.want.a, 1e-4) << c.text;
    }

    std::string seen;
    auto record = [&](char k) { return [&seen, k](plat::Vector2) { seen += k; }; };
    Tool::InputHandle(record('s'), record('m'), record('e'));
    EXPECT_EQ(seen, "") << "no touch";
    plat::Input::QueuePointer(plat::PointerAction::Down, {10, 10});
    Frames(1);
    Tool::InputHandle(record('s'), record('m'), record('e'));
    plat::Input::QueuePointer(plat::PointerAction::Move, {30, 10});
    Frames(1);
    Tool::InputHandle(record('s'), record('m'), record('e'));
    plat::Input::QueuePointer(plat::PointerAction::Up, {30, 10});
    Frames(1);
    Tool::InputHandle(record('s'), record('m'), record('e'));
    EXPECT_EQ(seen, "smme");
}
