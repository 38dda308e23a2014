// The mole race's strip over a level: a collected mole's picture flies to the strip's icon and
// only its landing raises the shown score; a rival the score reaches slides onto the player and
// plays out before it goes.
#include "HomeFixture.h"
#include "app/AssetLoader.h"
#include "core/BallVo.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "hud/FlyTargetAnimation.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/races/GameRaceStrips.h"

namespace {
class RaceStripFlight : public HomeFixture {
protected:
    void TearDown() override {
        FlyTargetAnimation::DropAll();
        DataMgrBase<MoleRankingDataMgr>::ReloadData();
        HomeFixture::TearDown();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            TimerManager::Instance().Update();
        }
    }
    GameMoleRanking* Strip() {
        plat::GameObject* go = AssetLoader::InstantiateSync(
            "Assets/Arts/Textures/Mole/GameMoleRanking.prefab", UIRoot::Instance()->ViewRoot());
        if (!go) return nullptr;
        go->SetActive(true);
        auto* strip = go->AddComponent<GameMoleRanking>();
        strip->OnOpen();
        return strip;
    }
    static void Collect(BallStyle kind) {
        EventType::TargetValueChange e;
        e.subType = static_cast<int>(kind);
        e.position = {0, -300};
        TypeEventSystem::Send(e);
    }
};
}  // namespace

TEST_F(RaceStripFlight, TheScoreRisesAsEachPictureLandsAndAReachedRivalPlaysOutBeforeItGoes) {
    MinerRankingInfoAndId rival;
    rival.playerId = "rival";
    rival.info.goldCount = 40;
    rival.info.name = "Rival";
    MoleRankingDataMgr::Instance()->_allInfo = {rival};
    GameMoleRanking* strip = Strip();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->Items().size(), 1u);
    Item_GameChristmasRanking* row = strip->Items()[0].Get();
    ASSERT_TRUE(row && row->gameObject()->activeSelf());

    // An elite mole is worth 30, a small one 10; a plain ball nothing.
    Collect(BallStyle::DiglettEliteBall);
    Collect(BallStyle::DiglettBall);
    Collect(BallStyle::Red);
    EXPECT_EQ(strip->FlightsInAir(), 2);
    EXPECT_EQ(strip->GoldCount(), 0) << "nothing counts before its picture lands";
    EXPECT_EQ(strip->ScoreText(), "0");
    for (int i = 0; i < 600 && strip->FlightsInAir() > 0; ++i) Run(1);
    EXPECT_EQ(strip->FlightsInAir(), 0);
    EXPECT_EQ(strip->GoldCount(), 40);
    // The counter counts up to the score; the rival slides onto the player and plays out.
    bool playedOut = false;
    for (int i = 0; i < 120; ++i) {
        Run(1);
        if (strip->Items().empty() && row->gameObject()->activeSelf()) playedOut = true;
    }
    EXPECT_EQ(strip->ScoreText(), "40");
    EXPECT_TRUE(strip->Items().empty()) << "the reached rival is overtaken";
    EXPECT_TRUE(playedOut) << "the overtaken row stays while its out animation plays";
    EXPECT_FALSE(row->gameObject()->activeSelf());

    // A new level's strip counts from 0 again, and a flight of the old level never lands in it.
    Collect(BallStyle::DiglettBall);
    strip->OnOpen();
    for (int i = 0; i < 600 && FlyTargetAnimation::FlightsInAir() > 0; ++i) Run(1);
    Run(60);
    EXPECT_EQ(strip->GoldCount(), 0);
    EXPECT_EQ(strip->ScoreText(), "0");
}
