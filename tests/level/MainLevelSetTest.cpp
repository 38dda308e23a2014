// The 60 main levels as the game loads them: every goal kind and the shooter's modes, several
// bases and bird cages take part somewhere in the chapters, each starting on a level of its own.
#include <map>
#include <string>

#include "LevelRunFixture.h"
#include "level/LevelInfo.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/TowerElement.h"
#include "level/scene/Birdcage.h"

namespace {
constexpr int kMainLevels = 60;

class MainLevelSet : public LevelRun {};

// What a loaded level shows of the elements the chapters introduce one by one.
struct Seen {
    bool darts = false, mirror = false, bases = false, cages = false, claw = false;
    TargetType goal = TargetType::ClearAll;
};
}  // namespace

TEST_F(MainLevelSet, EveryGoalAndShooterModeAppearsAndStartsOnItsOwnLevel) {
    std::map<int, Seen> seen;
    for (int level = 1; level <= kMainLevels; ++level) {
        SCOPED_TRACE(level);
        Restart();
        std::string err;
        ASSERT_TRUE(LevelRunner::LoadByNumber(level, err)) << err;
        // A few frames: the chain comes in and the shooter takes its mode.
        LevelRunner::Run(30);
        const LevelInfo* info = LevelManager::Instance().PlayingLevelConfig();
        ASSERT_NE(info, nullptr);
        Seen s;
        s.goal = info->MainTargetType();
        s.darts = LevelManager::Instance().towerShootState == TowerShootState::Darts;
        s.claw = LevelManager::Instance().isMiner;
        GameData* d = Data();
        ASSERT_NE(d, nullptr);
        if (d->m_TowerElement) {
            s.mirror = d->m_TowerElement->GetTowerMirror() != nullptr;
            s.bases = d->m_TowerElement->towerBases.size() >= 2;
        }
        if (d->m_AdornmentElement)
            for (BaseAdornment* a : d->m_AdornmentElement->m_Adornments)
                s.cages |= dynamic_cast<Birdcage*>(a) != nullptr;
        // A save-the-birds goal needs a cage to open.
        if (s.goal == TargetType::SaveBird) {
            EXPECT_TRUE(s.cages);
        }
        seen[level] = s;
    }
    auto first = [&](auto has) {
        for (const auto& [level, s] : seen)
            if (has(s)) return level;
        return 0;
    };
    for (TargetType goal : {TargetType::Collect, TargetType::Living, TargetType::Boss, TargetType::SaveBird,
                            TargetType::Multiwave, TargetType::Reward})
        EXPECT_GT(first([&](const Seen& s) { return s.goal == goal; }), 0) << static_cast<int>(goal);
    const int darts = first([](const Seen& s) { return s.darts; });
    const int mirror = first([](const Seen& s) { return s.mirror; });
    const int bases = first([](const Seen& s) { return s.bases && !s.mirror; });
    const int birds = first([](const Seen& s) { return s.goal == TargetType::SaveBird; });
    const int claw = first([](const Seen& s) { return s.claw; });
    EXPECT_GT(darts, 0);
    EXPECT_GT(mirror, 0);
    EXPECT_GT(bases, 0);
    EXPECT_GT(birds, 0);
    EXPECT_GT(claw, 0);
    // Each is introduced on a level of its own, not two new things at once.
    std::map<int, int> starts;
    for (int level : {darts, mirror, bases, birds, claw}) ++starts[level];
    for (const auto& [level, count] : starts) EXPECT_EQ(count, 1) << "level " << level;
    // A boss level keeps its boss: no other goal and no shooter mode on it.
    for (const auto& [level, s] : seen)
        if (level % 10 == 0) {
            EXPECT_EQ(s.goal, TargetType::Boss) << level;
            EXPECT_FALSE(s.mirror || s.darts || s.claw) << level;
        }
}
