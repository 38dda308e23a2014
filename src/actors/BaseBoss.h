#pragma once
// Base of the level's bosses: a creature standing beside the tracks that fills an energy gauge
// on the logic frames and casts one of its skills when the gauge is full. Shot balls, ray clears,
// blasts and flying rockets or boomerangs hurt it; each hurt costs one hit point, and with none
// left a final boss dies while the others escape. The style classes (actors/bosses/) name their
// template and attack delay; the style branches of the entrance, hurt and exit live here.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Disposable.h"
#include "core/FrameObject.h"
#include "core/StateMachine.h"
#include "core/Timer.h"
#include "level/LevelInfo.h"
#include "level/balls/BaseBall.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"

namespace plat {
class SkeletonAnimation;
struct SpineEvent;
struct SpineAnimationDef;
}  // namespace plat
namespace EventType {
struct OpeningStageChange;
}

class GameData;
class BaseBossSkill;

enum class BossStyle : int {
    ForestMonster = 0,
    DesertMonster = 1,
    SnowMonster = 2,
    LavaMonster = 3,
    SeabedMonster = 4,
    MineMonster = 5,
    ForgetMonster = 6,
    SturmvogelMonster = 7,
    MechanicalMonster = 8,
    CowboyMonster = 9,
    ChefMonster = 10,
    JokerMonster = 11
};

class BaseBoss : public FrameObject, public ICollision {
public:
    static constexpr float kRadius = 100;
    static constexpr int kDefaultPerSecondFill = 10;

    ~BaseBoss() override;

    ::CollisionType CollisionType() const override { return ::CollisionType::Boss; }
    float Radius() const override { return kRadius; }
    plat::Vector3 FixPosition() const override { return m_LogicPosition; }

    // Sets the boss up for a level (from its pool, under the boss root): attributes from its
    // table row, placed at its fixed position, invisible in "idle" until its entrance.
    void InitData(GameData* playerData, const BossInfo& info);
    void InitAttribute();
    // A skill of the boss table's skill row `id`, from its class's pool; null (logged) for a row
    // that is missing or names no skill class.
    BaseBossSkill* GetSkill(int id);

    void EarlyUpdateLogic() override;
    void UpdateLogic() override;
    void LateUpdateLogic() override;

    // A clear of the level (ray, blast) reached the boss.
    void Hit();
    virtual void OnCollision();
    void TransitionState(std::string_view state, const StateArgs& args = StateMachine::NoArgs());
    // Whether the boss is in that state.
    bool StateMachine(std::string_view type) const;

    // Plays an animation (dropping the callbacks of the one playing). The boss keeps the clock
    // of its animation itself, in the level's logic frames (the clip's length and its events
    // counted in 0.02 s frames), and the skeleton only shows it, so what waits on an animation
    // (a skill's volley, the return to idle, the death, the escape) happens on the same logic
    // frame at any drawing rate, with or without a window. A boss without its skeleton, or a
    // skeleton without the animation, calls `callback` at once so that a sequence waiting on it
    // still ends.
    void PlayAnim(const std::string& animationName, bool isLoop, std::function<void()> callback = {},
                  std::function<void(const plat::SpineEvent&)> aniEvent = {});
    // One logic frame of the animation clock (the boss element steps it while the level plays).
    void StepAnimFrame();
    // One drawn frame: the hurt blink, and, while the level is halted for the boss's own leaving
    // (its last hit, its closing line), the animation clock in logic-frame steps of drawn time,
    // so that the leaving sequence ends; no logic frame passes meanwhile, so nothing of the
    // level's play depends on it.
    void StepAnim(float dt);
    // Logic frames of a clip of `seconds`, and the frame of the clip on which an event at
    // `seconds` fires (events at 0 fire on the first frame).
    static int AnimFrames(float seconds);
    static int AnimEventFrame(float seconds);
    // The name of the animation the boss plays; empty when none.
    std::string_view PlayingAnim() const;
    // The animation suffix of the mechanical boss's light colour; empty for the others.
    std::string_view GetAnimStr() const;
    void StartColorShake();
    void StopColorShake();

    virtual void FillEnergy();
    void Attack();
    void ReleaseSkill();
    // Interrupts every skill (their running work stops); the skills stay for later casts.
    void RemoveSkill();
    virtual void CollisionChecking();
    // Unregisters, forgets its values and hands its skills back; then back to its style's pool.
    // Once released, further calls do nothing.
    virtual void Release();
    // Hides the model until the entrance.
    virtual void Draw();
    // The died or escape sequence begins (the mechanical boss puts out its sparks).
    virtual void OnLeaving() {}

    // Whether the boss object is live in a level (between InitData and Release).
    bool IsLive() const { return m_Live; }
    // The real-time sequences of the entrance and the exit (tests call them directly).
    void BossIn();
    void DiedSequence();
    void EscapeSequence();

    GameData* playerData = nullptr;
    BossInfo info;
    BossStyle style = BossStyle::ForestMonster;
    bool isDied = false;
    int id = 0;
    int hp = 0;
    int maxHp = 0;
    int energy = 0;
    int maxEnergy = 0;
    bool isFinal = false;
    int perSecondFill = kDefaultPerSecondFill;
    std::vector<BaseBossSkill*> skills;
    float hurtTime = 0;
    int attackDelay = 20;
    ::StateMachine stateMachine;
    plat::Handle<plat::SkeletonAnimation> skeletonAnimation;
    float timeCount = 0;
    // The hurt blink: invisible for the first half, visible for the second of every 0.2 s.
    struct ColorShake {
        bool active = false;
        float time = 0;
        bool IsActive() const { return active; }
    } colorTweener;
    int SkillIndex = 0;

protected:
    BaseBoss();
    void Awake() override;
    // Style hook at the end of InitData.
    virtual void OnInitData() {}
    // The mechanical boss's entrance animation has ended (its sparks come on).
    virtual void OnEntranceDone() {}
    // Style hook of Release, before the boss goes back to the pool.
    virtual void OnRelease() {}
    virtual void ReturnToPool() = 0;
    virtual void InitStateMachine();
    int StyleNumber() const { return static_cast<int>(style); }

private:
    void OpeningStageChange(const EventType::OpeningStageChange& e);
    void ShowModel(bool on);
    void SetSkeletonAlpha(float a);
    plat::Vector3 StormBirdPoint(float dx, float dy) const;
    void FlyFromTo(plat::Vector3 from, plat::Vector3 to);
    void StartRealtime(plat::Routine routine);
    void FinishExit();

    friend class BossFactory;

    std::unique_ptr<IDisposable> m_OpeningReg;
    TimerHandle m_ForgetFireTimer;
    TimerHandle m_EffectTimer;
    plat::RoutineHandle m_Routine;
    plat::RoutineHandle m_FlyRoutine;
    const plat::SpineAnimationDef* m_Anim = nullptr;
    int m_AnimFrame = 0;       // logic frames played of the current cycle
    int m_AnimFrames = 0;      // logic frames of one cycle
    float m_LeavingClock = 0;  // drawn time not yet stepped while the level is halted
    bool m_AnimLoop = false;
    std::function<void()> m_AnimDone;
    std::function<void(const plat::SpineEvent&)> m_AnimEvent;
    bool m_Live = false;
};
