#pragma once
// The chef's cooking: `value1` cooking animations 40 logic frames apart, 40 frames after the last
// a burst, 14 frames later a rotten donut, bread or cake (seeded) thrown at a chain ball.
#include <vector>

#include "actors/bosses/skills/BaseBossSkill.h"
#include "level/balls/BaseBallInfo.h"

class BossCookingFood final : public BaseBossSkill {
public:
    static constexpr int kIdle = 500;
    static constexpr int kFoods = 3;
    // The clip suffix of a food (donut, bread, cake): the boss plays "shoot" + suffix.
    static const char* FoodSuffix(int index);

    void OnEnter() override;
    void UpdateLogic() override;
    void Reset() override { cookingNum = kIdle; }
    void Release() override;

    int cookingNum = kIdle;
    int nextFrame = 0;

protected:
    // A boss's new skill starts with no step pending.
    void InitData() override { nextFrame = 0; }

private:
    std::vector<BaseBallInfo> m_Candidates;
};
