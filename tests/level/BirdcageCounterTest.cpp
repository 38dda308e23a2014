// The save-the-birds counter of the HUD after the last cage breaks: the break wins the level and
// stops its logic frames, yet the shown bird count goes down as each drawn bird lands, ending in the
// check mark, while the level's own figures stay as the break left them.
#include <functional>
#include <string>
#include <vector>

#include "CageBreak.h"
#include "LevelRunFixture.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/ResultElement.h"
#include "level/scene/Birdcage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "rankings/RankingLevelScore.h"

using BirdcageCounter = LevelRun;

namespace {
const std::string kBirds = "UIRoot/ViewRoot/GameWindow/top/target/targetRoot/savebird/";

std::string ShownBirds() {
    plat::GameObject* go = plat::SceneManager::ActiveScene().Find(kBirds + "num");
    auto* t = go ? go->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : std::string("<none>");
}
}  // namespace

TEST_F(BirdcageCounter, TheShownBirdsCountDownAsTheyLandAfterTheWinWithoutTouchingTheLevelsFigures) {
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(43, error)) << error;
    ASSERT_TRUE(
        TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
    Birdcage* cage = LevelCage();
    ASSERT_NE(cage, nullptr) << "level 43 saves the birds of a cage";
    plat::Transform* birds = cage->View()->transform()->Find("birdTrans");
    ASSERT_NE(birds, nullptr);
    ASSERT_EQ(ShownBirds(), "4");

    // The cage breaks and the level is won at once.
    BreakCageAndEndLevel(*cage);
    ASSERT_TRUE(cage->IsBroken());
    const ResultElement* result = Data()->m_ResultElement.get();
    const int current = result->currentValue, shown = result->showValue, rewards = result->rewards;
    const int score = RankingLevelScore::Score();
    int targetChanges = 0;
    auto onChange = TypeEventSystem::Register<EventType::TargetValueChange>(
        this, std::function<void(const EventType::TargetValueChange&)>(
                  [&](const EventType::TargetValueChange&) { ++targetChanges; }));

    // The shown number changes once per landing bird, each change as a bird disappears.
    std::vector<std::string> seen{ShownBirds()};
    auto flying = [&] {
        int n = 0;
        for (size_t i = 0; i < Birdcage::BirdCount; ++i) n += birds->children()[i]->gameObject()->activeSelf();
        return n;
    };
    std::vector<int> flyingAtChange;
    ASSERT_TRUE(TickUntil(
        [&] {
            if (ShownBirds() != seen.back()) {
                seen.push_back(ShownBirds());
                flyingAtChange.push_back(flying());
            }
            return flying() == 0;
        },
        60 * 10));
    for (int i = 0; i < 10; ++i) plat::Engine::Tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1", ""}));
    EXPECT_EQ(flyingAtChange, (std::vector<int>{3, 2, 1, 0}));
    plat::GameObject* mark = plat::SceneManager::ActiveScene().Find(kBirds + "bingo");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeInHierarchy()) << "no bird left: the check mark shows";

    // The drawing counted the birds; the level's figures and the rankings' score saw none of it.
    EXPECT_EQ(targetChanges, 0);
    EXPECT_EQ(result->currentValue, current);
    EXPECT_EQ(result->showValue, shown);
    EXPECT_EQ(result->rewards, rewards);
    EXPECT_EQ(RankingLevelScore::Score(), score);
}
