#pragma once
// The drill prop on one track: placed at the track's far end facing back, it waits for the
// player's confirmation; then, with the tracks paused, it runs back to the middle of the track in
// 100 equal steps, one per logic frame, clearing at most one ball per frame from the head, and
// bursts. Cancelled, it goes without effect.
#include "shooter/skills/SkillObject.h"

class Path;
class BaseBall;

class DrillSkill final : public SkillObject {
public:
    static constexpr int kSteps = 100;
    static constexpr float kReach = 60;
    static constexpr int kBurstFrames = 25;  // 0.5 s from the burst to its end

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;
    // The player confirmed: pause the tracks and start the run (only once the prop's move flag
    // is set).
    void Show();
    bool IsMoving() const { return move; }

    float satrProgress = 0;
    float endProgress = 0;
    float currentProgress = 0;
    Path* pathData = nullptr;
    bool move = false;
    float moveSpeed = 0;

protected:
    void OnInit() override;
    void InitData() override;

private:
    void Moving();
    void DrillOver();
    void Place();

    int m_DieFrame = 0;  // logic frame of the release after the burst; 0 while none is due
};
