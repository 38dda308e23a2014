#pragma once
// The shooter's claw body of miner levels: a hook on a rope that the player aims like the
// shooter and fires instead of a ball. The hook runs out along the aim until it leaves the screen
// or grabs a claw-target ball, comes back (slower with a heavy catch), and the catch is cashed in
// as a cleared ball. `Miner` (the gold miner) and `CatMiner` (the cat, which also catches
// octopus balls) differ in their rope, their catches and their sounds.
#include "core/BallVo.h"
#include "core/FrameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class Tower;
class BaseBall;
class SoundItem;

enum class MinerState : int { In = 0, Idle = 1, HookOut = 2, HookPull = 3, Grab = 4, Loosen = 5, Out = 6 };

namespace plat {
class SkeletonAnimation;
}

class MinerBase : public FrameObject {
public:
    // Hook and ball circles meet within this radius each (level units).
    static constexpr float kGrabRadius = 41;
    // Logic frames of the pull-in of a catch towards the claw (0.14 s).
    static constexpr int kPullInFrames = 7;

    ~MinerBase() override;

    virtual void InitData(Tower* tower);
    virtual void TransitionState(MinerState state);
    virtual void Release();
    void OnDestry();

    MinerState State() const { return m_State; }
    plat::Vector3 HookVector3() const { return ropeVector3; }
    plat::Transform* RopeTransform() const;
    // The figure working the claw ("figure"), its skin and its poses.
    plat::SkeletonAnimation* Figure() const;
    void SetFigureSkin(const char* skin);
    BaseBall* GoldBall() const { return m_goldBall; }
    // The rope end's local distance below the claw (negative; the rest value at rest).
    float RopeY() const { return ropeY; }
    // Whether this claw catches a ball of that style.
    virtual bool Catches(BallStyle style) const = 0;
    // Hands a caught ball to the claw (the claw-target ball calls it when the hook meets it).
    // `inChain`: the ball still rides its chain; it leaves it at the claw's next step, so the
    // track stepping its balls is not cut short.
    void Grab(BaseBall* ball, bool inChain);

    void UpdateLogic() override;
    void UpdateRenderPosition(float interpolation) override;

    // The tip of the rope at the distance `-ropeLocalY` from the shooter along the aim.
    plat::Vector3 GetEndPos1(float ropeLocalY) const;

protected:
    // --- what the kinds tell apart ---
    virtual float RestY() const = 0;
    // Rope speed units per logic frame while pulling back the held ball.
    virtual float PullFactor(BallStyle style) const = 0;
    virtual void PlayGrabSound(BaseBall* ball) = 0;
    // Logic frames between the grab and the start of the pull-in.
    virtual int PullInDelay() const = 0;
    virtual plat::Vector3 PullInTarget(BallStyle style) const = 0;
    virtual void CashInExtras(BaseBall* ball) { (void)ball; }
    virtual void OnHookAnim(bool grab) { (void)grab; }

    void PlayAnim(const char* name, bool loop);
    static float RopeSpeed();

    Tower* tower = nullptr;
    MinerState m_State = MinerState::Idle;
    plat::Vector3 ropeVector3{};
    BaseBall* m_goldBall = nullptr;
    float ropeY = 0;
    float ropeLength = 50;
    float maxX = 540, maxY = 960;
    plat::Handle<SoundItem> m_SoundItem;

private:
    const char* m_FigureSkin = "normal";
    void GetEndPos();
    void Detach();
    void SetRopeToRest();
    void CashIn();
    void DropBall();
    void UpdateHeldBall();
    // Pull-in of a catch: frames since the grab, and the ball's local offset at the grab.
    int m_GrabFrames = -1;
    bool m_DetachPending = false;
    plat::Vector3 m_GrabOffset{};
};
