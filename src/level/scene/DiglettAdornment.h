#pragma once
// The mole boss beside track 0 of the mole levels: on the timer of its skill row it winds up
// (25 logic frames) and throws an elite mole ball into track 0's chain, right behind a ball
// chosen by its distance from the head. It shows once the opening reaches its interface stage.
#include <memory>
#include <vector>

#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"

class DiglettSkillConfigData;
class BaseBall;

class DiglettAdornment final : public BaseAdornment {
public:
    static constexpr int WindUpFrames = 25;

    DiglettAdornment() : BaseAdornment("DiglettAdornment") {}

    // Takes the skill row of skillID (kept in param1); isOne also restarts the first wind-up
    // timer. An id without a row leaves the figure as it was.
    void UpdateSkill(int skillID, bool isOne);
    // The tutorial throw: four balls behind the head, 400 ms after the wind-up starts.
    void GuideSkill();
    void UpdateLogic() override;
    void Release() override;

    const DiglettSkillConfigData* skill = nullptr;
    int nextFrame = 0;
    int speed = 0;
    int scope = 0;
    bool attack = false;
    // The animation asked for last ("In", "idle", "shoot").
    const char* Animation() const { return m_Anim; }

protected:
    void InitData() override;
    void Draw() override;

private:
    void OpeningIsOverCallback(const EventType::OpeningStageChange& e);
    void PlayAnim(const char* name, bool thenIdle);
    // Track 0's ball `steps` towards the tail from its head (stopping at the tail); none when
    // the track is empty.
    BaseBall* ReferenceBall(int steps) const;
    void Throw(BaseBall* reference);

    TypeEventUnregister<EventType::OpeningStageChange> m_OpeningReg;
    std::shared_ptr<std::vector<int>> m_Params;  // [1, speed] handed to each thrown ball
    int m_GuideTimer = -1;
    const char* m_Anim = "idle";
};
