/*
 * Drives the claw as a state machine stepped once per logic frame. Tower or MinerTime puts it into
 * In, Idle, HookOut or Out; UpdateLogic then moves the rope and changes to HookPull, Grab and
 * Loosen by itself. The rope's local y is the value all positions come from: GetEndPos turns it
 * into the tip, and UpdateHeldBall hangs the catch on that tip. InitData must run first because
 * aim and centre come from the shooter, and Release must run before OnDestry, which forgets the
 * shooter.
 */
#include "shooter/MinerBase.h"

#include <cmath>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/input/TouchView.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/Tower.h"

using plat::Vector2;
using plat::Vector3;

namespace {
// The effect of the claw arriving.
constexpr int kInEffect = 10360;
// Rope speed while the hook comes back empty.
constexpr float kEmptyPull = 1.5f;
}  // namespace

MinerBase::~MinerBase() = default;

float MinerBase::RopeSpeed() {
    // From the raw tuning value (40 by default: 16 units per logic frame).
    return static_cast<float>(FeelController::shootSpeed) * 0.02f * 20.0f;
}

plat::Transform* MinerBase::RopeTransform() const {
    return IsLoaded() && GetTransform() ? GetTransform()->Find("rope") : nullptr;
}

// The state is set directly, not through TransitionState, so set-up plays no animation. GetEndPos
// comes last since it needs both the shooter and the rest length.
void MinerBase::InitData(Tower* tower_) {
    tower = tower_;
    m_State = MinerState::Idle;
    m_GrabFrames = -1;
    // The screen's half size in level units: the hook turns back at its edge.
    maxX = 540;
    maxY = 960;
    SetRopeToRest();
    Activate();
    GetEndPos();
}

void MinerBase::SetRopeToRest() {
    ropeY = RestY();
    ropeLength = 50;
    if (plat::Transform* rope = RopeTransform()) rope->SetLocalPosition(Vector3{0, ropeY, 0});
}

// The rope runs against the up axis. With the centre at (0, 0), up (0, 1) and a rope y of -50, the
// tip is (0, -50); turned to up (1, 0), it is (-50, 0). Without a shooter the result is the zero
// vector.
Vector3 MinerBase::GetEndPos1(float ropeLocalY) const {
    if (!tower) return {};
    // The claw hangs along the aim: its down axis points where the shooter fires.
    const Vector2 c = tower->BallSpaceCenter();
    const Vector2 up = tower->MinerUp();
    return Vector3{c.x - up.x * -ropeLocalY, c.y - up.y * -ropeLocalY, 0};
}

void MinerBase::GetEndPos() {
    ropeVector3 = GetEndPos1(ropeY);
}

plat::SkeletonAnimation* MinerBase::Figure() const {
    plat::Transform* figure = IsLoaded() && GetTransform() ? GetTransform()->Find("figure") : nullptr;
    return figure ? figure->gameObject()->GetComponent<plat::SkeletonAnimation>() : nullptr;
}

void MinerBase::SetFigureSkin(const char* skin) {
    m_FigureSkin = skin;
    if (plat::SkeletonAnimation* s = Figure(); s && s->skeleton().skinName() != skin) s->skeleton().SetSkin(skin);
}

// Does nothing without a figure or when its skeleton lacks the animation, so a missing pose never
// holds up the claw's states.
void MinerBase::PlayAnim(const char* name, bool loop) {
    // The claw figure's pose on its skeleton (display only: the claw's logic runs on its states).
    plat::SkeletonAnimation* s = Figure();
    if (!s || !s->HasAnimation(name)) return;
    // The skeleton's pictures stand in for the figure's flat one.
    if (auto* flat = s->gameObject()->GetComponent<plat::SpriteRenderer>(); flat && flat->enabled())
        flat->SetEnabled(false);
    // The skin may have been chosen before the figure was loaded, when SetFigureSkin could only
    // remember it, so it is applied again here before the pose starts.
    if (s->skeleton().skinName() != m_FigureSkin) s->skeleton().SetSkin(m_FigureSkin);
    s->Initialize(true);
    s->state().SetAnimation(0, name, loop);
}

// Sets the state first and then runs what entering it needs. Loosen does not last: CashIn runs
// inside this call and itself ends by entering Idle. In and Out have no step in UpdateLogic, so
// the claw rests in them until someone else moves it on.
void MinerBase::TransitionState(MinerState state) {
    m_State = state;
    switch (state) {
        case MinerState::In:
            if (tower) EffectManager::Instance().Play(kInEffect, tower->m_LogicPosition);
            break;
        case MinerState::Idle:
            if (TouchView* touch = TouchView::Instance()) touch->ClearSpaceCount();
            PlayAnim("idle", true);
            break;
        case MinerState::HookOut:
            PlayAnim("push", false);
            // The pull loop is paused on the way back and continued on the next throw. A new one
            // is started just when the handle is empty or its sound item now plays another clip.
            if (SoundItem* s = m_SoundItem.Get(); s && s->clipName == "Pull")
                s->Continue();
            else
                m_SoundItem = plat::MakeHandle(SoundManager::PlayAudioEffect("Pull", true));
            break;
        case MinerState::HookPull:
            PlayAnim("pull", true);
            if (SoundItem* s = m_SoundItem.Get(); s && s->clipName == "Pull") s->Pause(true);
            break;
        case MinerState::Grab:
            m_GrabFrames = 0;
            if (m_goldBall) {
                // The offset from tip to ball is stored along the claw's own right and up axes.
                // UpdateHeldBall can then rebuild the place from the current aim, so the ball
                // turns with the claw.
                const Vector2 up = tower ? tower->MinerUp() : Vector2{0, 1};
                const Vector2 right{up.y, -up.x};
                const Vector3 d = m_goldBall->m_LogicPosition - ropeVector3;
                m_GrabOffset = {d.x * right.x + d.y * right.y, d.x * up.x + d.y * up.y, 0};
                PlayGrabSound(m_goldBall);
            }
            OnHookAnim(true);
            break;
        case MinerState::Loosen:
            CashIn();
            break;
        default:
            break;
    }
}

void MinerBase::Grab(BaseBall* ball, bool inChain) {
    // Accepts a ball only while the hook runs out, so a second ball met in the same throw is
    // refused once the first has changed the state.
    if (!ball || m_State != MinerState::HookOut) return;
    m_goldBall = ball;
    m_DetachPending = inChain;
    // A ball still in its chain keeps its path for now, because Detach needs it to find that
    // chain.
    if (!inChain) ball->ownerPath = nullptr;
    if (plat::Transform* rope = RopeTransform()) ball->SetParent(rope, true);
    TransitionState(MinerState::Grab);
}

void MinerBase::UpdateHeldBall() {
    if (!m_goldBall || !tower) return;
    const Vector2 up = tower->MinerUp();
    const Vector2 right{up.y, -up.x};
    Vector3 local = m_GrabOffset;
    // For the gold miner the delay is 5 frames and the pull-in 7. At frame 8, t is 3/7 and e about
    // 0.62, so an offset of -10 heading for -50 stands near -35.
    if (m_State == MinerState::Grab && m_GrabFrames >= PullInDelay()) {
        // Sine ease-out from the grab point to the kind's hanging point.
        float t = static_cast<float>(m_GrabFrames - PullInDelay()) / static_cast<float>(kPullInFrames);
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const float e = std::sin(t * 1.5707963f);
        const Vector3 target = PullInTarget(m_goldBall->Style());
        local = {m_GrabOffset.x + (target.x - m_GrabOffset.x) * e,
                 m_GrabOffset.y + (target.y - m_GrabOffset.y) * e, 0};
    } else if (m_State != MinerState::Grab) {
        // Once pulled in, the ball sits exactly at its hanging point while the rope shortens.
        local = PullInTarget(m_goldBall->Style());
    }
    // The old place is recorded before the new one is written, so that rendering can interpolate
    // between the two.
    m_goldBall->RecordLastPos();
    m_goldBall->m_LogicPosition = {ropeVector3.x + right.x * local.x + up.x * local.y,
                                   ropeVector3.y + right.y * local.x + up.y * local.y, 0};
}

void MinerBase::Detach() {
    // The flag makes this a one-time step: a second call, or a call for a ball that was in no
    // chain, does nothing.
    if (!m_DetachPending || !m_goldBall) return;
    m_DetachPending = false;
    if (Path* path = m_goldBall->ownerPath) path->GetChain()->ClearBall(m_goldBall);
    m_goldBall->ownerPath = nullptr;
}

void MinerBase::UpdateLogic() {
    // Comes before any movement, so a ball grabbed while the track was stepping leaves its chain
    // at the next claw step. CashIn and DropBall call it too, in case the ball has to go earlier.
    Detach();
    const float unit = RopeSpeed();
    switch (m_State) {
        case MinerState::HookOut:
            ropeLength += unit;
            ropeY -= unit;
            GetEndPos();
            if (ropeVector3.x >= maxX || ropeVector3.x <= -maxX || ropeVector3.y >= maxY ||
                ropeVector3.y <= -maxY)
                TransitionState(MinerState::HookPull);
            break;
        case MinerState::HookPull: {
            // At a rope speed of 16 an empty hook returns at 24 units per frame, a normal catch at
            // 16 and a stone at 3.2.
            const float f = m_goldBall ? PullFactor(m_goldBall->Style()) : kEmptyPull;
            ropeLength -= unit * f;
            ropeY += unit * f;
            GetEndPos();
            UpdateHeldBall();
            // The last step can overshoot, so the rope is set to its exact rest length and the tip
            // and catch are placed again before the cash-in uses them.
            if (ropeY >= RestY()) {
                SetRopeToRest();
                GetEndPos();
                UpdateHeldBall();
                TransitionState(m_goldBall ? MinerState::Loosen : MinerState::Idle);
            }
            break;
        }
        case MinerState::Grab:
            // The rope stays put while the catch is pulled in.
            UpdateHeldBall();
            // The frame count has just grown, so the second placing is what brings the ball to the
            // end of its pull-in: after 12 frames for the gold miner, 9 for the cat.
            if (++m_GrabFrames >= PullInDelay() + kPullInFrames) {
                UpdateHeldBall();
                TransitionState(MinerState::HookPull);
            }
            break;
        default:
            break;
    }
    if (plat::Transform* rope = RopeTransform()) rope->SetLocalPosition(Vector3{0, ropeY, 0});
}

void MinerBase::UpdateRenderPosition(float interpolation) {
    FrameObject::UpdateRenderPosition(interpolation);
    if (m_goldBall) m_goldBall->UpdateRenderPosition(interpolation);
}

// Announces the catch as cleared, then lets the ball die and returns the claw to Idle. Extras and
// messages come first because they read the ball's style.
void MinerBase::CashIn() {
    Detach();
    BaseBall* ball = m_goldBall;
    if (!ball) {
        TransitionState(MinerState::Idle);
        return;
    }
    OnHookAnim(false);
    CashInExtras(ball);
    // The first message gives a point 50 units further down the aim than the tip; the ball itself
    // is put at the tip.
    const Vector3 at = GetEndPos1(ropeY - 50);
    TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, ball->Style(), ball->ClearStyle(),
                                               Vector2{at.x, at.y}, 0, 0});
    ball->m_LogicPosition = ropeVector3;
    // Reused for every catch, so cashing in allocates nothing.
    static std::vector<BaseBall*> one(1);
    one[0] = ball;
    TypeEventSystem::Send(UtilsCore::MakeClearBall(one, ClearType::Gold));
    // The shared list lives as long as the program, so the pointer is taken out again to leave no
    // dead ball in it.
    one[0] = nullptr;
    m_goldBall = nullptr;
    ball->TransitionState("died");
    if (tower && tower->PlayerData() && tower->PlayerData()->BallRoot())
        ball->SetParent(tower->PlayerData()->BallRoot(), true);
    TransitionState(MinerState::Idle);
}

// Gets rid of a catch without cashing it in: no clear message is sent, and the ball is marked
// killed before it dies.
void MinerBase::DropBall() {
    Detach();
    BaseBall* ball = m_goldBall;
    if (!ball) return;
    m_goldBall = nullptr;
    ball->m_IsKilled = true;
    if (tower && tower->PlayerData() && tower->PlayerData()->BallRoot())
        ball->SetParent(tower->PlayerData()->BallRoot(), true);
    ball->TransitionState("died");
}

// Undoes a level's use and can be called in any state, also with the hook out or a ball held.
// DropBall still needs the shooter to give the ball back to the ball root, which is why OnDestry
// has to follow and not precede it.
void MinerBase::Release() {
    // A pull paused by the hook coming back is stopped too, or its looping voice stays taken.
    if (SoundItem* s = m_SoundItem.Get(); s && s->clipName == "Pull" && (s->isPlaying || s->isPause))
        s->Stop(false);
    m_SoundItem.Reset();
    m_State = MinerState::Idle;
    m_GrabFrames = -1;
    SetRopeToRest();
    DropBall();
    Recycle();
}

void MinerBase::OnDestry() {
    tower = nullptr;
    Destroy();
}
