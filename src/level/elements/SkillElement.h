#pragma once
// The four in-level props the player uses from the game window (paint bucket, colour bomb,
// hammer, drill): the "skill" state for a prop that needs a target or a confirmation, spending
// the prop, and its effect, run as a routine across engine frames. Also the level's live target
// picker for flights that go for one chain ball.
#include "core/EventEnums.h"
#include "level/elements/BaseElement.h"
#include "level/elements/TargetPicker.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routines.h"

class BaseBall;
namespace EventType {
struct GameOver;
}

class SkillElement final : public BaseElement {
public:
    explicit SkillElement(GameData* playerData);
    ~SkillElement() override;
    void Release();
    // Only while playing: the "skill" state with the prop and whether it is free.
    void EnterSkillRelease(SkillType skillType, bool isFree);
    // Starts the prop's effect at the touch point (level coordinates).
    void ReleaseSkill(SkillType skillType, plat::Vector3 touchPos, bool isFree);
    // The drill button: one drill per track, previewed until the player confirms.
    void PickDrill(bool isFree);
    // The prop panel closed without confirming: the previewed drills go without effect.
    void CancelDrill();
    BaseBall* NewSelectTargetBall(bool isTarget, BallStyle targetBallType);

    bool isReleasing = false;
    SkillType skillType = SkillType::PaintBucket;
    plat::Vector3 touchPos{};
    bool isFree = false;
    bool moveState = true;

    static constexpr float kHammerRadius = 246;
    static constexpr int kMaxRockets = 7;

private:
    plat::Routine ReleaseRoutine();
    // Spends one prop unless free; false when it cannot be paid.
    bool Spend();
    void Statistics();

    void GameOverCallback(const EventType::GameOver& e);

    TargetPicker m_Picker;
    plat::RoutineHandle m_Routine;
    BaseBall* m_Pending = nullptr;  // picked for the next colour-bomb rocket, not launched yet
};
