/*
 * Holds what running moles share: helmet layers, animation states, the blink and the push along
 * the path. A derived class decides when to call Run, Hit and ChangeState, and ChangeState calls
 * its OnDied when the mole dies. Blink and start delay are counted in logic frames from Now().
 */
#include "level/balls/kinds/MoleRunnerBall.h"

#include <memory>
#include <vector>

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/BuffElement.h"
#include "level/track/Path.h"

namespace {
constexpr int kSlowBuff = 10001, kStopBuff = 10002, kFreezeBuff = 10005;
constexpr int kBlinkFrames = 10;  // one 0.2 s blink: 5 frames hidden, 5 shown
}  // namespace

void MoleRunnerBall::Awake() {
    SpecialBall::Awake();
    // A delay given before the object woke is applied again, so the wait counts from this moment.
    if (generateDelay) PlayGenerateAnimation(*generateDelay);
    StopColorShake();
}

void MoleRunnerBall::StartColorShake() {
    StopColorShake();
    m_BlinkFrom = Now();
}

void MoleRunnerBall::StopColorShake() {
    // -1 means no blink, as 0 would be a valid starting frame.
    m_BlinkFrom = -1;
    if (IsLoaded()) SetColor(plat::Color::FromName(ClassName()));
    m_Skeleton.SetAlpha(1);
}

void MoleRunnerBall::UpdateRenderPosition(float interpolation) {
    SpecialBall::UpdateRenderPosition(interpolation);
    Rotate();
    if (m_BlinkFrom < 0 || !IsLoaded()) return;
    plat::Color c = plat::Color::FromName(ClassName());
    // Three frames into the blink the mole is hidden, at seven it is shown, and at thirteen the
    // remainder is 3 and it is hidden again.
    c.a = (Now() - m_BlinkFrom) % kBlinkFrames >= kBlinkFrames / 2 ? 1.0f : 0.0f;
    SetColor(c);
    m_Skeleton.SetAlpha(c.a);
}

int MoleRunnerBall::SurplusClear() const {
    const int left = isDied ? 0 : moleType;
    const_cast<MoleRunnerBall*>(this)->surplusClear = left;
    return left;
}

void MoleRunnerBall::OnInitData() {
    SoundManager::PlayAudioEffect("TargetCollect2");
    if (IsLoaded()) StopColorShake();
    const BallParams& p = ExtraParams();
    // A shorter list leaves both fields as they are.
    if (p && p->size() >= 2) {
        moleType = (*p)[0];
        moleSpeedScale = (*p)[1];
    }
}

void MoleRunnerBall::DrawBall() {
    SpecialBall::DrawBall();
    RefreshSkin(false);
}

void MoleRunnerBall::RefreshVo() {
    m_VoParams.Write(vo.extraParams, {moleType, moleSpeedScale});
}

void MoleRunnerBall::PlayGenerateAnimation(float delay) {
    generateDelay = delay;
    // Seconds become frames of 0.02 s, so a delay of 1.5 gives 75 frames.
    pushStartTargetFrame = Now() + static_cast<int>(delay / 0.02f);
    ChangeState(State::In);
}

void MoleRunnerBall::ChangeState(State s) {
    // Callers may ask for the same state on every frame; without this test a looping "push" would
    // start over each time.
    if (s == state) return;
    state = s;
    switch (s) {
        case State::In:
            EffectManager::Instance().Play(10009, m_LogicPosition);
            PlayAnim("In", false);
            break;
        case State::Push:
            PlayAnim("push", true);
            break;
        case State::Back:
            PlayAnim("back", true);
            break;
        case State::Hurt:
            PlayAnim("shake", false);
            break;
        case State::Died:
            OnDied();
            break;
        default:
            break;
    }
}

void MoleRunnerBall::RefreshSkin(bool isHit) {
    if (!IsLoaded()) return;
    m_Skin = moleType == 1 || moleType == 2 ? "toukui" : BareSkin();
    m_Skeleton.SetSkin(m_Skin);
    // The helmet has just broken.
    if (isHit && moleType == 0) EffectManager::Instance().Play(10113, m_LogicPosition);
}

// Returns true on the killing hit. From moleType 2 the hits give 1, then 0 with the helmet broken,
// then -1 and death, so a mole takes its layers plus one.
bool MoleRunnerBall::Hit() {
    --moleType;
    RefreshSkin(true);
    if (moleType < 0) return true;
    ChangeState(State::Hurt);
    return false;
}

bool MoleRunnerBall::TrackRuns() const {
    return ownerPath && (ownerPath->StateEquals("going") || ownerPath->StateEquals("neardeath"));
}

bool MoleRunnerBall::TrackBacks() const {
    return ownerPath && (ownerPath->StateEquals("back") || ownerPath->StateEquals("reset"));
}

bool MoleRunnerBall::Slowed() const {
    const BuffElement* buffs = playerData ? playerData->m_BuffElement.get() : nullptr;
    return buffs && (buffs->HasBuff(kSlowBuff) || buffs->HasBuff(kStopBuff) || buffs->HasBuff(kFreezeBuff));
}

// Moves the mole itself, then has the path update the balls ahead, starting from prev. The caller
// must have checked ownerPath.
void MoleRunnerBall::Run(float step) {
    // Opens the gap behind the mole, so it can run ahead of the ball at next.
    if (!isBreak) SetIsBreak(true);
    progress += step;
    // Keeps the mole at least 82 ahead of the ball behind: with next at 500, a progress of 570 is
    // raised to 582.
    if (next && next->progress > progress - 82) progress = next->progress + 82;
    if (prev) ownerPath->RefreshProgressFromTail(prev);
}

void MoleRunnerBall::Release() {
    isDied = false;
    moleType = 0;
    moleSpeedScale = 0;
    // Back to None, or a reused mole released during In would have its next In ignored by
    // ChangeState.
    state = State::None;
    generateDelay.reset();
    pushStartTargetFrame = 0;
    deidTargetFrame = 0;
    m_Skin = "";
    StopColorShake();
    SpecialBall::Release();
}
