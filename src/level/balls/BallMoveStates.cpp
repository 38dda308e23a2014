/*
 * Moves a riding ball through the changes of its place in the chain: settling in after a hit,
 * closing up on the ball behind, and growing in as a new ball. The early pass sets progress from
 * the next ball, which lies behind, and passes it on to the balls ahead; the stay pass puts the
 * ball on the track; the late pass returns it to "normal". Durations are held as logic frames, and
 * these states end 5 frames before their target. isBreak on a ball means a gap between it and its
 * next, which stops progress from being tied across it.
 */
#include "level/balls/BallMoveStates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Log.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"

namespace {
// Types must match exactly: a growth step passed to the insert state as int 1 is read as 0.0f, and
// the ball would not grow.
template <typename T>
T ArgOr(const StateArgs& args, size_t i, T fallback) {
    if (i >= args.size()) return fallback;
    if (const T* v = std::any_cast<T>(&args[i])) return *v;
    return fallback;
}
int Now() {
    return GameController::g_CurLogicFrame;
}
bool IsOneOf(BallStyle s, std::initializer_list<BallStyle> list) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
// Signed angle in degrees from up (0, 1) to d about z, positive counter-clockwise.
float SignedAngleFromUp(plat::Vector3 d) {
    // Examples: (1, 0, 0) gives -90 and (-1, 0, 0) gives 90. A vector of almost no length returns
    // 0 before the division.
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float c = std::clamp(d.y / len, -1.0f, 1.0f);
    float a = std::acos(c) * plat::Mathf::Rad2Deg;
    return -d.x >= 0 ? a : -a;
}
// The old position has to be recorded before the refresh overwrites it, or the step would have no
// length.
void FollowTrack(BaseBall* b) {
    b->RecordLastPos();
    b->RefreshPositionAndRotation();
    b->Rotate();
}
}  // namespace

// ------------------------------------------------------------------ normal

void StateMoveNormal::OnEnter(const StateArgs&) {
    Log::I("<color=#6622ff>状态进入</color> 球体移动状态-普通");
}

void StateMoveNormal::OnExit(const StateArgs&) {
    Log::I("<color=#6622ff>状态退出</color> 球体移动状态-普通");
}

// ------------------------------------------------------------------ insert

void StateMoveInsert::OnEnter(const StateArgs& args) {
    using S = BallStyle;
    Log::I("<color=#ff00ff>进入插入状态</color>");
    // The layer the ball gets on leaving the state; until then it stays on the Shooting or Insert
    // layer.
    layer = ArgOr(args, 1, 0);
    // Set again on each entry, since an earlier insert may have left it false and a short argument
    // list does not mention it.
    insertClear = true;
    owner->SetLayer(BallLayer::Shooting);
    if (args.size() >= 3) isInsertAfter = ArgOr(args, 2, false);
    if (args.size() >= 4) insertClear = ArgOr(args, 3, true);
    if (args.size() >= 5) scale = ArgOr(args, 4, 0.0f);
    // The Insert layer needs an explicit true as fourth argument; the default true of a shorter
    // list keeps Shooting.
    if (args.size() >= 4 && insertClear) owner->SetLayer(BallLayer::Insert);

    owner->m_IsTween = true;
    owner->StopAnimation();
    if (owner->Style() == S::DiglettEliteBall) owner->PlayGenerateAnimation(1);
    EffPlay = true;

    const bool slow = IsOneOf(owner->Style(), {S::DonutBall, S::BreadBall, S::CakeBall, S::BadDonutBall,
                                               S::BadBreadBall, S::BadCakeBall, S::JokerBall, S::Diamonds});
    // Milliseconds, used twice: turned into logic frames for the state and into seconds for the
    // drawn tween.
    delayTime = static_cast<int>(slow ? FeelController::InsertFoodSpeed() : FeelController::InsertSpeed());
    startFrames = Now();
    targetFrames = Now() + UtilsTime::MilliSecond2Frame(delayTime);

    // The scene object is put on the hit point first, as the tween starts from there while the
    // logic position moves on to the track.
    owner->SetLocalPosition(owner->m_LogicPosition);
    insertPosition = owner->m_LogicPosition;
    insertAngle = SignedAngleFromUp(owner->modelDirction);
    owner->progress = ArgOr(args, 0, owner->progress);
    _insertProgress = 0;
    StartInsertTween();

    if (owner->IsNormal(false)) SoundManager::PlayAudioEffect("TouchBall");
    if (owner->Style() == S::Diamonds) {
        SoundManager::PlayAudioEffect("MagicDiamondIn");
        // Colours 0 to 6 have effects 10520 to 10526, so colour 3 plays 10523; a style outside
        // that range plays none.
        if (int colour = static_cast<int>(owner->ClearStyle()); colour >= 0 && colour <= 6)
            EffectManager::Instance().Play(10520 + colour, owner->m_LogicPosition);
    }
}

// The drawn ball eases from the hit point to its place on the track over the insert time, on the
// engine's frame time. It only moves the scene object and the model's turn: the logic position and
// progress are the track's alone.
void StateMoveInsert::StartInsertTween() {
    using S = BallStyle;
    // The state object is reused, so a tween from an earlier insert must not go on writing to the
    // same ball.
    m_InsertTween.Kill();
    plat::Transform* t = owner->GetTransform();
    if (!t) return;
    // These kinds only slide into place; their model keeps the turn it has.
    m_TurnsModel =
        !IsOneOf(owner->Style(), {S::DonutBall, S::BreadBall, S::CakeBall, S::BadDonutBall, S::BadBreadBall,
                                  S::BadCakeBall, S::DinosaurEgg, S::NinjaDogBall});
    // The callback holds this state, so the tween must not outlive it; OnExit kills it.
    m_InsertTween = plat::Tween::Value(0.0f, 1.0f, static_cast<float>(delayTime) / 1000.0f,
                                       [this](float f) { ApplyInsertTween(f); })
                        .SetEase(plat::Ease::OutSine)
                        .SetTarget(t);
}

// The goal is read anew on each call because the chain keeps moving. From x = 100 towards a logic
// x of 200, f = 0.5 draws 150; if the goal has reached 220 by f = 0.75, it draws 190.
void StateMoveInsert::ApplyInsertTween(float factor) {
    plat::Transform* t = owner->GetTransform();
    if (!t) return;
    const float f = std::clamp(factor, 0.0f, 1.0f);
    t->SetLocalPosition(insertPosition + (owner->m_LogicPosition - insertPosition) * f);
    const float c = SignedAngleFromUp(owner->modelDirction);
    // Keep the turn the short way round when the track's direction wraps past half a turn.
    if (insertAngle - c >= 180)
        insertAngle -= 180;
    else if (insertAngle - c <= -180)
        insertAngle += 180;
    if (!m_TurnsModel) return;
    if (plat::Transform* model = owner->modelTrans.Get())
        model->SetLocalEulerAngles({0, 0, insertAngle + (c - insertAngle) * f});
}

// Ties the ball to the one behind: with next at 500 and its size() at 82, progress becomes 582.
// Then the balls ahead are pushed on from prev, unless a gap lies between, so the order here runs
// from tail to head.
void StateMoveInsert::OnEarlyStay(const StateArgs&) {
    if (owner->next && !owner->isBreak) owner->progress = owner->next->progress + owner->next->size();
    if (owner->prev && !owner->prev->isBreak && owner->ownerPath)
        owner->ownerPath->RefreshProgressFromTail(owner->prev, false);
}

void StateMoveInsert::OnStay(const StateArgs&) {
    if (owner->progress < 0) Log::E("进度错误 m_Style = ", static_cast<int>(owner->Style()));
    // Grows a ball that came in small. With scale 0.3 a ball at 0.5 goes to 0.8, then 1.1 is cut
    // to 1. The axes grow together, so x stands for all three.
    if (owner->m_LogicScale.x < 1 && scale > 0) {
        plat::Vector3& s = owner->m_LogicScale;
        s = {s.x + scale, s.y + scale, s.z + scale};
        if (s.x > 1) s = {1, 1, 1};
        owner->SetLocalScale(s);
    }
    FollowTrack(owner);
}

void StateMoveInsert::OnLateStay(const StateArgs&) {
    using S = BallStyle;
    // With a start at frame 100 and a target of 120, the ball settles at 115. The transition comes
    // first, so OnExit has restored scale and layer before any clear check looks at the ball.
    if (Now() >= targetFrames - 5) {
        owner->TransitionMoveState("normal");
        GameData* data = owner->playerData;
        if (insertClear) {
            if (data) data->m_ClearElement->ClearCheck(owner, false, false);
        } else {
            if (owner->Style() == S::JokerBall && data) {
                // The joker turns into a colour its neighbours do not have.
                static std::vector<BallStyle> around = [] {
                    std::vector<BallStyle> v;
                    v.reserve(2);
                    return v;
                }();
                // The list is kept between calls to avoid allocating, so the last joker's
                // neighbours must go. Two entries are the most it can get.
                around.clear();
                if (owner->next && owner->next->IsNormal(false)) around.push_back(owner->next->Style());
                if (owner->prev && owner->prev->IsNormal(false)) around.push_back(owner->prev->Style());
                std::optional<BallStyle> style =
                    data->m_BallElement->RandomBallStyleByInit(std::nullopt, &around);
                SoundManager::PlayAudioEffect("Boss_Clown_Impact");
                EffectManager::Instance().Play(10371, owner->m_LogicPosition);
                // Orange is the fallback when no colour could be drawn.
                BallStyle s = style.value_or(S::Orange);
                BaseBall::GenerateAndReplaceBall(s, s, owner);
            } else if (owner->Style() == S::DinosaurEgg) {
                SoundManager::PlayAudioEffect("Boss_Clown_Impact");
                EffectManager::Instance().Play(10372, owner->m_LogicPosition);
            }
            // The joker has just been replaced, so the code below must not go on with the old
            // ball.
            return;
        }
    }
    // Plays once, from two frames before the ball settles: at a target of 120 that is frame 113,
    // against 115.
    if (EffPlay && Now() >= targetFrames - 7 &&
        IsOneOf(owner->Style(), {S::DonutBall, S::BreadBall, S::CakeBall, S::JellyBall, S::BadDonutBall,
                                 S::BadBreadBall, S::BadCakeBall})) {
        EffPlay = false;
        EffectManager::Instance().Play(10097, owner->m_LogicPosition);
        SoundManager::PlayAudioEffect("FoodIn");
    }
}

void StateMoveInsert::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>退出插入状态</color>");
    // Full size is forced here, also for a ball that had not finished growing.
    owner->m_LogicScale = {1, 1, 1};
    owner->SetLocalScale(owner->m_LogicScale);
    owner->SetLayer(layer);
    owner->m_IsTween = false;
    // From here the ball is drawn at its interpolated logic position again.
    m_InsertTween.Kill();
    owner->SetTailActive(false);
    if (!insertClear) return;
    // Covers and kinds that react to a ball settling next to them. The level's state is read only
    // for a neighbour that reacts: a ball released out of its chain has none.
    BaseBall* n = owner->next;
    BaseBall* p = owner->prev;
    BaseBall* reacting = nullptr;
    // Only the neighbour on the insert side can react. The gap flag belongs to the front ball of a
    // pair, so towards next it is read from this ball and towards prev from prev.
    if (isInsertAfter) {
        if (!owner->isBreak && n && owner->IsNormal(false) && n->IsInsertClear(owner->Style())) reacting = n;
    } else {
        if (p && !p->isBreak && owner->IsNormal(false) && p->IsInsertClear(owner->Style())) reacting = p;
    }
    if (reacting && owner->playerData)
        owner->playerData->m_ClearElement->SingleClear(reacting, ClearType::Normal, ClearAudioType::Normal);
}

// Tells how far the ball's place has opened, 1 being fully open. It takes the larger of elapsed
// time and the room already there, and the value does not fall back during one insert.
float StateMoveInsert::insertProgress() {
    BaseBall* b = owner;
    // The same 5 frames as in OnLateStay: from 100 to 120 the span is 15, so frame 110 gives 0.67
    // and frame 115 gives 1.
    const int span = targetFrames - startFrames - 5;
    // A settle time of five frames or less would divide by zero: the place is open at once.
    float r = span > 0 ? static_cast<float>(Now() - startFrames) / static_cast<float>(span) : 1.0f;
    r = std::max(_insertProgress, r);
    float result;
    // With nothing ahead there is no ball to push away.
    if (!b->prev) {
        result = 1;
    } else if (!b->next && !b->prev->isBreak) {
        // At the tail, the place is open once prev is a full ball spacing of 82 ahead; before
        // that, time alone decides.
        if (b->prev->progress - b->progress >= 82) {
            result = 1;
        } else {
            return r;
        }
    } else if (!b->next) {
        result = 1;
    } else {
        // The room between the neighbours beyond one spacing: 123 apart gives 0.5, and 164 apart
        // gives 1, room for a whole ball.
        float c = std::max((std::fabs(b->prev->progress - b->next->progress) - 82) / 82, 0.0f);
        // Wide neighbours mean an open place, except when the gap lies behind this ball and prev
        // is still joined to it: then the distance to prev counts.
        if (c < 1)
            result = std::max(r, c);
        else if (!b->isBreak || b->prev->isBreak)
            result = 1;
        else
            result = std::max(r, std::fabs(b->prev->progress - b->progress) / 82);
    }
    _insertProgress = result;
    return result;
}

// ------------------------------------------------------------------ squash

void StateMoveSquash::OnEnter(const StateArgs& args) {
    Log::I("进入挤压状态");
    // Both frames come from whoever starts the squash, so it can end together with the ball that
    // caused it.
    startFrames = ArgOr(args, 0, Now());
    targetFrames = ArgOr(args, 1, Now());
    owner->RefreshPositionAndRotation();
    owner->Rotate();
}

void StateMoveSquash::OnEarlyStay(const StateArgs&) {
    if (BaseBall* n = owner->next) {
        const int span = targetFrames - startFrames;
        float k = span > 0 ? static_cast<float>(Now() - startFrames) / static_cast<float>(span) : 1.0f;
        k = std::clamp(k, 0.0f, 1.0f);
        // Takes the share k of the distance still left, not of the one at the start. Halfway
        // through, with 40 to go, the ball moves 20 in that step, so it closes faster than a
        // straight line would.
        owner->progress += (n->progress + 82 - owner->progress) * k;
    }
    if (owner->prev && owner->ownerPath) owner->ownerPath->RefreshProgressFromTail(owner->prev, false);
}

void StateMoveSquash::OnStay(const StateArgs&) {
    FollowTrack(owner);
}

void StateMoveSquash::OnLateStay(const StateArgs&) {
    if (Now() >= targetFrames - 5) owner->TransitionMoveState("normal");
}

// ------------------------------------------------------------------ generate

void StateMoveGenerate::OnEnter(const StateArgs& args) {
    Log::I("<color=#ff00ff>进入生成状态</color>");
    owner->StopAnimation();
    const float seconds = ArgOr(args, 0, 0.0f);
    startFrames = Now();
    targetFrames = Now() + UtilsTime::Seconds2Frame(seconds);
    // Progress is turned into a position and given to the scene object at once, so the new ball
    // does not show at an old place first.
    owner->RefreshPosition();
    owner->SetLocalPosition(owner->m_LogicPosition);
    owner->PlayGenerateAnimation(seconds);
}

// The new ball sits 82 in front of next, and a joined ball ahead is asked to squash with this
// ball's target frame, so both settle at the same time.
void StateMoveGenerate::OnEarlyStay(const StateArgs&) {
    if (owner->next && !owner->isBreak) owner->progress = owner->next->progress + 82;
    if (owner->prev && !owner->prev->isBreak)
        owner->prev->TransitionMoveState("squash", BallArgs::Two(Now(), targetFrames));
}

void StateMoveGenerate::OnStay(const StateArgs&) {
    FollowTrack(owner);
}

void StateMoveGenerate::OnLateStay(const StateArgs&) {
    if (Now() >= targetFrames - 5) owner->TransitionMoveState("normal");
}

void StateMoveGenerate::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>退出生成状态</color>");
    // Takes up the normal animation that OnEnter stopped for the growing one.
    owner->PlayAnimation();
}
