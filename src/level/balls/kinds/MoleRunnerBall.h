#pragma once
// The moles that run along their track by themselves (the mine boss's mole and the elite mole of
// mole levels): faster than the chain, pushing the balls ahead of them toward the track's end,
// with a helmet that takes extra hits. What the two share lives here; each decides how it runs,
// dies and sounds.
#include <optional>

#include "level/balls/kinds/OwnParams.h"
#include "level/balls/kinds/SpecialBall.h"

class MoleRunnerBall : public SpecialBall {
public:
    enum class State : int { None = 0, In = 1, Push = 2, Back = 3, Hurt = 4, Died = 5 };
    static constexpr int kDeathFrames = 50;  // a dead mole ball stays 1 s

    ::CollisionType CollisionType() const override { return ::CollisionType::Mole; }
    int SurplusClear() const override;
    void OnInitData() override;
    void DrawBall() override;
    void RefreshVo() override;
    void PlayGenerateAnimation(float delay) override;
    // Turns the model along its track, and shows the death blink.
    void UpdateRenderPosition(float interpolation) override;

    // Display state; nothing happens when it is unchanged.
    void ChangeState(State s);
    void RefreshSkin(bool isHit);
    const char* Skin() const { return m_Skin; }
    // The death blink: hidden for the first half, shown for the second of every 0.2 s.
    void StartColorShake();
    void StopColorShake();
    bool IsBlinking() const { return m_BlinkFrom >= 0; }

    int moleType = 0;
    int moleSpeedScale = 0;
    OwnParams m_VoParams;
    State state = State::None;
    std::optional<float> generateDelay;
    int pushStartTargetFrame = 0;
    bool isDied = false;
    int deidTargetFrame = 0;

protected:
    void Awake() override;
    void Release() override;
    // One hit: the helmet loses a layer; true when the mole is now dead.
    bool Hit();
    // The run step shared by both: a gap behind, the step forward, carried by the ball behind,
    // and the balls ahead packed in front.
    void Run(float step);
    // Whether the track's motion lets the mole run ("going"/"neardeath"), or holds it back
    // ("back"/"reset"); other states leave it alone.
    bool TrackRuns() const;
    bool TrackBacks() const;
    // Under the slow, stop or freeze buff.
    bool Slowed() const;
    // Skin of a mole without a helmet.
    virtual const char* BareSkin() const = 0;
    virtual void OnDied() = 0;

private:
    const char* m_Skin = "";
    // Logic frame the blink started on; -1 while none runs. The blink follows the level's
    // frame counter, so it needs no timer of its own.
    int m_BlinkFrom = -1;
};
