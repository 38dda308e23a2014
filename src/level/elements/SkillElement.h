#pragma once
// The four in-level props the player uses from the game window (paint bucket, colour bomb,
// hammer, drill): the "skill" state for a prop that needs a target or a confirmation, spending
// the prop, and its effect. The effect runs in the level's logic frames (a logic-frame timer
// steps it), so a recorded prop use replays on the same frames. Also the level's live target
// picker for flights that go for one chain ball.
#include <string>
#include <string_view>

#include "core/EventEnums.h"
#include "core/Timer.h"
#include "level/elements/BaseElement.h"
#include "level/elements/TargetPicker.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class BaseBall;
class BaseEffect;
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
    // Where a finger on the screen hits the level (the hammer's blow): the game camera's screen to
    // world point, lowered by the game-UI anchor's world y, in the level's ball space. Touches
    // are converted with it as they come in; records and replays carry the result.
    static plat::Vector3 ScreenToHitPoint(plat::Vector2 screen, const GameData* level);
    // Starts the prop's effect at the touch point (level coordinates). False when nothing
    // started: a prop already releasing, no target in reach, or no prop to pay with.
    bool ReleaseSkill(SkillType skillType, plat::Vector3 touchPos, bool isFree);
    // The player's use of a prop, as the game window and the prop panel make it: released and,
    // when it started, written into the shot record (ActionType::UseProp).
    static bool UseProp(SkillType skillType, plat::Vector3 touchPos, bool isFree);
    // A recorded prop use performed again: the drills are placed and the "skill" state entered
    // as the player's taps did, then the prop is released.
    bool ReplayUseProp(SkillType skillType, plat::Vector3 touchPos, bool isFree);
    // The record text of a prop use ("type,x,y,free") and its reading; false on broken text.
    static std::string PropArgs(SkillType skillType, plat::Vector3 touchPos, bool isFree);
    static bool ParsePropArgs(std::string_view args, SkillType& skillType, plat::Vector3& touchPos,
                              bool& isFree);
    // The drill button: one drill per track, previewed until the player confirms.
    void PickDrill(bool isFree);
    // The prop panel closed without confirming: the previewed drills go without effect.
    void CancelDrill();
    BaseBall* NewSelectTargetBall(bool isTarget, BallStyle targetBallType);
    // The hammer's flying picture while a hammer blow runs (none otherwise).
    BaseEffect* HammerEffect() const { return m_Hammer.Get(); }

    bool isReleasing = false;
    SkillType skillType = SkillType::PaintBucket;
    plat::Vector3 touchPos{};
    bool isFree = false;
    bool moveState = true;

    static constexpr float kHammerRadius = 246;
    static constexpr int kMaxRockets = 7;
    // Logic frames of the effect's pauses: between two colour-bomb rockets, and the hammer's
    // swing (after its flight from the button) and rest.
    static constexpr int kRocketGapFrames = 5;
    static constexpr int kHammerRestFrames = 45;
    static int FramesOf(float seconds);

private:
    enum class Step { None, RocketGap, RocketsTail, RocketsFlying, HammerSwing, HammerRest };
    bool StartRelease();
    void LogicStep();
    void Wait(Step step, int frames);
    void NextRocket();
    void LaunchRocket(BaseBall* target, int index);
    void Finish();
    // The hammer's picture: it flies from its button to the blow in `seconds`, growing; swings;
    // and 0.4 s after the blow flies back, shrinking. It only shows.
    void ShowHammerFlight(plat::Vector3 to, float seconds);
    void SwingHammer();
    void HideHammer();
    // Spends one prop unless free; false when it cannot be paid.
    bool Spend();
    void Statistics();

    void GameOverCallback(const EventType::GameOver& e);

    TargetPicker m_Picker;
    plat::Handle<BaseEffect> m_Hammer;
    float m_HammerTime = 0;
    TimerHandle m_Tick;  // the logic-frame step while an effect runs
    Step m_Step = Step::None;
    int m_Wait = 0;
    int m_Rocket = 0;
    BaseBall* m_Pending = nullptr;  // picked for the next colour-bomb rocket, not launched yet
};
