#pragma once
// The bread oven: collects balls of colour `param2` up to a goal of half its `param3`, bakes in
// three stages as the count reaches each third of the goal (each stage only after the last one's
// animation), and after the third throws one food ball of style `param1` at a chain ball.
#include <string>
#include <vector>

#include "actors/adornments/BallCollector.h"

class BreadMake final : public BallCollector {
public:
    BreadMake() : BallCollector("BreadMake") {}
    void UpdateLogic() override;

    // "donut", "cake" or "bread" by the food baked.
    const char* GetAnimName() const;
    // The logic frame the stage just started ends at.
    int GetAnimFrame() const;
    // The spot of the chain ball the food goes to: a seeded pick among the first 20 balls of each
    // track, never the very first while another is there; false without balls.
    bool SelectTargetBall(BaseBallInfo& spot);

protected:
    void InitData() override;

private:
    void ShowModel(bool on);
    void PlayStage();
    void StageEffect();
    std::string m_Stage;  // the stage animation's name (kept: built at every stage)
    std::vector<BaseBallInfo> m_Candidates;
};
