// The ball's ties to its track (position, direction, layer, node actions, leaving the track) and the
// classification queries the match rule, the pickers and the ball supply ask. The riding state's
// per-frame step is here too, beside the track functions it calls, so that they can be inlined:
// every riding ball runs it each logic frame.
#include <cmath>

#include "core/UtilsMath.h"
#include "core/UtilsPhysics.h"
#include "level/GameData.h"
#include "level/balls/BallLifeStates.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/BoomerangFly.h"
#include "shooter/skills/RocketFly.h"
#include "level/track/NodeAction.h"
#include "level/track/Path.h"

namespace {
bool IsOneOf(BallStyle s, std::initializer_list<BallStyle> list) {
    for (BallStyle x : list)
        if (x == s) return true;
    return false;
}
// Values 0 to 99 are colours: 99 passes, while 100, where the obstacle range begins, and negative
// values fail.
bool IsColour(BallStyle s) {
    return static_cast<int>(s) >= 0 && static_cast<int>(s) < 100;
}
}  // namespace

void BaseBall::RefreshPosition() {
    if (ownerPath) SetLogicPosition(ownerPath->GetPositionAtDis(progress));
}

void BaseBall::RefreshRotation() {
    // Stores the reverse of the track's direction. Rotate reads this field, so it has to be
    // refreshed first.
    if (ownerPath) modelDirction = -ownerPath->GetDirectionAtDis(progress);
}

void BaseBall::RefreshPositionAndRotation() {
    if (!ownerPath) return;
    const plat::Vector3 p = ownerPath->GetPositionAtDis(progress);
    SetLogicPosition(p);
    modelDirction = -ownerPath->GetDirectionAtDis(progress, p);
}

// Turns the model by the signed angle between straight up and modelDirction, in degrees. Direction
// (-1, 0) gives 90 and (1, 0) gives -90. Without a loaded model, or during a tween, the angle is
// left alone.
void BaseBall::Rotate() {
    plat::Transform* model = modelTrans.Get();
    if (!model || m_IsTween) return;
    // SetModelEulerAngles, with the transform already looked up.
    auto turn = [&](float angle) {
        modelEulerAngles = {0, 0, angle};
        model->SetLocalEulerAngles(modelEulerAngles);
    };
    if (m_HasRotatedDirection && modelDirction == m_RotatedDirection) {
        // Only the arc cosine is spared. The angle is still written, because SetModelEulerAngles
        // can have turned the model since without touching the remembered direction.
        turn(m_RotatedAngle);
        return;
    }
    const plat::Vector3 up{0, 1, 0};
    float lenProduct = up.Magnitude() * modelDirction.Magnitude();
    float angle = 0;
    // A direction of almost no length keeps angle 0 instead of dividing by zero.
    if (lenProduct >= 1e-15f) {
        float c = plat::Vector3::Dot(up, modelDirction) / lenProduct;
        // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        angle = std::acos(c) * plat::Mathf::Rad2Deg;
    }
    // acos gives only 0 to 180, so the side comes from the sign of x. Straight down has x = 0 and
    // becomes -180.
    if (!(modelDirction.x < 0)) angle = -angle;
    m_RotatedDirection = modelDirction;
    m_RotatedAngle = angle;
    m_HasRotatedDirection = true;
    turn(angle);
}

// Cuts the track into half-open stretches at the layer records and takes the layer of the stretch
// the ball is in. With records at 1000 and 1400, layer 5 holds below 959, the first record's layer
// from 959 up to 1441, and the second's from there to the track's end. A progress outside all
// stretches leaves the layer as it is.
void BaseBall::RefreshLayer() {
    if (!ownerPath) return;
    const auto& records = ownerPath->NodeLayerRecordList();
    const size_t n = records.size();
    float lower = 0;
    for (size_t k = 0; k <= n; ++k) {
        float upper;
        if (k < n)
            upper = records[k].progress + (k % 2 == 0 ? -41.0f : 41.0f);
        else
            upper = ownerPath->TotalDistance();
        if (lower <= progress && progress < upper) {
            // A ball being inserted keeps the layer it has.
            if (!MoveStateEquals("insert")) SetLayer(k == 0 ? 5 : records[k - 1].layer);
            return;
        }
        lower = upper;
    }
}

void BaseBall::PathNodeActionCheck() {
    if (!ownerPath) return;
    // The test covers the span after lastProgress up to and including progress, so a ball moving
    // forward fires an action once. Going from 100 to 104 fires one at 104; the next frame starts
    // at 104 and doesn't repeat it. A ball moving backward fires none.
    for (NodeAction* action : ownerPath->NodeActionList())
        if (lastProgress < action->progress && action->progress <= progress) action->DoAction();
    PathIsChangeCheck();
}

// Masks the ball around each group head. For a head at 1000 the window runs from 918 to 1164, and
// past 1082 the isMask field is false again, so CollisionCheck lets shots hit the ball there.
void BaseBall::PathIsChangeCheck() {
    if (!ownerPath) return;
    for (float h : ownerPath->GroupHeadProgressList()) {
        if (h - 82 <= progress && progress <= h + 164) {
            isEnterWormhole = true;
            SetMask(true);
            // Only the field goes back: the renderers stay masked until something re-applies it.
            if (progress > h + 82) isMask = false;
            // Replaces the layer RefreshLayer has just chosen, which is why this check must run
            // after it.
            SetLayer(5);
            return;
        }
    }
    // The flag makes the unmasking run once, on the first check outside every window.
    if (isEnterWormhole) {
        isEnterWormhole = false;
        SetLayer(5);
        SetMask(false);
    }
}

// After true the caller must stop its step, since the ball may already have died. A progress
// exactly at the total distance still counts as on the track.
bool BaseBall::ProgressChecking() {
    if (progress < 0) {
        // Rolled back past the start: the ball's description goes back to the supply under its
        // track's index. RefreshVo comes first so that a kind can bring vo up to date before it is
        // pushed.
        RefreshVo();
        if (playerData && ownerPath) playerData->m_BallElement->PushBallVo(vo, ownerPath->Index());
        // The ball leaves the chain before it dies, because the died state hands it to its pool
        // and neighbours must not keep links to it.
        if (ownerPath) ownerPath->GetChain()->DeleteNode(this);
        TransitionState("died");
        return true;
    }
    if (!ownerPath) return false;
    if (progress <= ownerPath->TotalDistance()) return false;
    // Past the end, the ball is removed only in the "result" state. Otherwise it stays in the
    // chain, and the true below merely skips the rest of its riding step.
    if (playerData && playerData->StateEquals("result")) {
        ownerPath->GetChain()->DeleteNode(this);
        TransitionState("died");
    }
    return true;
}

void BaseBall::SetModelEulerAngles(plat::Vector3 angles) {
    modelEulerAngles = angles;
    if (plat::Transform* m = modelTrans.Get()) m->SetLocalEulerAngles(angles);
}

// ------------------------------------------------------------------ riding step

// Flattened: the track functions it calls are inlined into this one step.
[[gnu::flatten]] void StateGoing::OnStay(const StateArgs&) {
    if (owner->ProgressChecking()) return;
    // Must come before the refresh below moves the ball.
    owner->RecordLastPos();
    owner->RefreshPositionAndRotation();
    owner->Rotate();
    owner->RefreshLayer();
    owner->PathNodeActionCheck();
}

// Runs after the frame's moves. lastProgress is written last, because PathNodeActionCheck needs
// the old value during the step and starts the next one from the new value.
[[gnu::flatten]] void StateGoing::OnLateStay(const StateArgs&) {
    if (owner->IsCanCollision()) {
        CollisionCheck();
        // A hit may have cleared or replaced this ball.
        if (owner->stateMachine.CurState() != this) return;
    }
    SpaceCheck();
    owner->lastProgress = owner->progress;
}

// Takes the first flying ball that touches this one, in list order and not by distance, then looks
// for a skill object touching it.
void StateGoing::CollisionCheck() {
    GameData* data = owner->playerData;
    if (!data) return;
    const auto& flying = data->m_BallElement->shootBalls;
    BaseBall* hit = nullptr;
    for (BaseBall* f : flying) {
        // A darts ball passes through every ball except a dartboard.
        if (f->Style() == BallStyle::DartsBall && owner->Style() != BallStyle::DartboardBall) continue;
        if (UtilsPhysics::CircleCircleIntersect(owner->m_LogicPosition, f->m_LogicPosition, owner->Radius(),
                                                f->Radius())) {
            hit = f;
            break;
        }
    }
    // A masked ball ignores shots, but the skill objects below can still clear it.
    if (hit && !owner->isMask) {
        // Back along the flying ball's last step to where it first touched this ball.
        const plat::Vector3 c = owner->m_LogicPosition;
        // The circle's radius is the sum of both radii, 82 for two plain balls. A shot that went
        // from 100 above this ball's centre to 70 above is set back to 82.
        plat::Vector2 at = UtilsMath::BetweenLineAndCircle({c.x, c.y}, owner->Radius() + hit->Radius(),
                                                           {hit->m_LastPosition.x, hit->m_LastPosition.y},
                                                           {hit->m_LogicPosition.x, hit->m_LogicPosition.y});
        // A step of no length (or one starting inside the circle) has no entry point: stay put.
        if (std::isfinite(at.x) && std::isfinite(at.y))
            hit->m_LogicPosition = {at.x, at.y, 0};
        else
            hit->m_LogicPosition.z = 0;
        // Copied before OnShooted, so OnCollision gets the style the shot had on contact, whatever
        // that call does to the shot.
        const BallStyle shotStyle = hit->Style();
        hit->OnShooted(owner);
        if (!owner->m_IsKilled) owner->OnCollision(shotStyle);
    }
    // Still riding: this going state is the ball's current one.
    if (owner->m_IsKilled || owner->stateMachine.CurState() != this) return;
    // Streak rockets in flight and boomerangs clear the chain balls they touch.
    if (data->m_SkillObjectElement->BallClearingFlightCount() == 0) return;
    for (SkillObject* s : data->m_SkillObjectElement->SkillObjects()) {
        float radius;
        if (s->type == SkillObjectType::RocketFly) {
            // A rocket that isn't flying yet touches nothing.
            if (!static_cast<const RocketFly*>(s)->IsFly()) continue;
            radius = RocketFly::kRadius;
        } else if (s->type == SkillObjectType::BoomerangFly) {
            radius = BoomerangFly::kRadius;
        } else {
            continue;
        }
        if (!UtilsPhysics::CircleCircleIntersect(owner->m_LogicPosition, s->m_LogicPosition, owner->Radius(),
                                                 radius))
            continue;
        if (!ClearElement::IsGuardedCrown(owner))
            data->m_ClearElement->SingleClear(owner, ClearType::Normal, ClearAudioType::Normal);
        // The first touch ends the search even when a guarded crown was spared, so a ball takes at
        // most one clear here per frame.
        return;
    }
}

// Notes on each shot that it crosses the gap between this ball and the next one toward the tail.
// Gaps over 820, ten ball lengths, are skipped.
void StateGoing::SpaceCheck() {
    BaseBall* n = owner->next;
    if (!owner->isBreak || !n || !owner->ownerPath || !owner->playerData) return;
    float p = owner->progress;
    const float q = n->progress;
    if (p - q > 820 || p <= q) return;
    const auto& flying = owner->playerData->m_BallElement->shootBalls;
    do {
        // Probes the gap one ball length at a time. From 500 with the next ball at 300 it tests
        // 418, 336 and 254: the loop condition is checked after the probe, so the last one can lie
        // beyond the next ball. The first hit stays, as a shot with spaceProgress set is not
        // tested again.
        p -= 82;
        if (p <= 0) break;
        const plat::Vector3 at = owner->ownerPath->GetPositionAtDis(p);
        for (BaseBall* f : flying)
            if (!f->spaceProgress &&
                UtilsPhysics::CircleCircleIntersect(at, f->m_LogicPosition, 8.2f, f->Radius()))
                f->spaceProgress = p;
    } while (p > q);
}

// An open temporary end counts as reached one radius early, at 2959 for 3000; the real end only
// 8.2 early, at 4991.8 for 5000.
bool BaseBall::IsToEnd() const {
    if (!ownerPath) return false;
    if (ownerPath->isOpenTempTotalD) return progress >= ownerPath->tempTotalDistance - 41;
    return progress >= ownerPath->TotalDistance() - 8.2f;
}

bool BaseBall::IsToTempEnd() const {
    return ownerPath && ownerPath->isOpenTempTotalD && progress >= ownerPath->tempTotalDistance - 41;
}

// Grows with the insertion: at insertProgress 0.5 the ball takes 41 of its full 82. Outside the
// insert state the cast yields null and the full size is returned.
float BaseBall::InsertingSize() {
    if (auto* insert = dynamic_cast<StateMoveInsert*>(GetMoveState("insert")))
        return insert->insertProgress() * 82;
    return 82;
}

bool BaseBall::IsNormal(bool isClearStyle) const {
    return IsColour(isClearStyle ? ClearStyle() : Style());
}

bool BaseBall::IsButterflyNormal(bool isClearStyle) const {
    return IsNormal(isClearStyle) && !IsHasExtraObstacle();
}

bool BaseBall::IsObstacle() const {
    int s = static_cast<int>(Style());
    return s >= 100 && s <= 199;
}

// True for every style not listed here, whatever its cover or clear style.
bool BaseBall::IsClear() const {
    using S = BallStyle;
    return !IsOneOf(Style(), {S::CupidBow, S::CupidLove, S::MagnetBlue, S::MagnetRed, S::DonutBall,
                              S::BreadBall, S::CakeBall, S::OreoBall, S::OreoOneBall, S::DesertStone,
                              S::FishBall0, S::FishBall1, S::FishBall2, S::SpineStone, S::Stone});
}

// The clear style must be a colour, the cover must not be snow, ice or butterfly, and the ball's
// own style must not be one of those refused below. A style can be refused although its clear
// style is a colour.
bool BaseBall::IsCanClear() const {
    using S = BallStyle;
    if (!IsColour(ClearStyle())) return false;
    switch (GetExtraObstacleType()) {
        case ExtraObstacleType::Snow:
        case ExtraObstacleType::Ice:
        case ExtraObstacleType::Butterfly:
            return false;
        default:
            break;
    }
    if (IsOneOf(Style(), {S::Diamonds, S::Barrel, S::Barrel2, S::Sky, S::GunBall, S::DinosaurEgg,
                          S::BottleBall, S::DragonEyes, S::ChristmasBox, S::GemDiscolour, S::FlyKnife}))
        return false;
    // This kind can be cleared only while it is marked as the first target.
    if (Style() == S::ChomperBall && !isFirstTarget) return false;
    return true;
}

bool BaseBall::IsFoodBall() const {
    using S = BallStyle;
    return IsOneOf(Style(), {S::DonutBall, S::BreadBall, S::CakeBall, S::JellyBall, S::OreoBall,
                             S::BadDonutBall, S::BadBreadBall, S::BadCakeBall, S::BadJellyBall});
}

bool BaseBall::IsRollBall() const {
    using S = BallStyle;
    if (IsOneOf(Style(), {S::Stone, S::DonutBall, S::BreadBall, S::CakeBall, S::JellyBall, S::OreoBall,
                          S::BadDonutBall, S::BadBreadBall, S::BadCakeBall, S::BadJellyBall, S::DesertStone}))
        return true;
    // In a run of these balls only the one nearest the tail counts: of three in a row, the first
    // two answer false.
    return Style() == S::OreoOneBall && (!next || next->Style() != S::OreoOneBall);
}

bool BaseBall::IsGainBall() const {
    using S = BallStyle;
    return IsOneOf(Style(), {S::Boomerang, S::GainBomb, S::GainRocket, S::ColoursBall});
}

bool BaseBall::IsSprite() const {
    return Style() == BallStyle::Sprite;
}

bool BaseBall::IsHasExtraObstacle() const {
    return GetExtraObstacleType() != ExtraObstacleType::None;
}

bool BaseBall::IsNoneObstacle() const {
    return GetExtraObstacleType() == ExtraObstacleType::None;
}

// Covers not named in the switch don't settle the answer; the ball's own style is still asked.
bool BaseBall::IsHasOneExtraObstacle() const {
    using S = BallStyle;
    switch (GetExtraObstacleType()) {
        case ExtraObstacleType::VineOneLayer:
        case ExtraObstacleType::ChainOneLayer:
        case ExtraObstacleType::CandyPaper:
        case ExtraObstacleType::Cobweb:
            return true;
        default:
            break;
    }
    return IsOneOf(Style(), {S::Lava, S::Barrel, S::WhiteCloud, S::Owl1, S::EggBox});
}

bool BaseBall::IsHasExtraProp() const {
    return GetExtraPropType() != ExtraPropType::None;
}

bool BaseBall::IsNoneProp() const {
    return GetExtraPropType() == ExtraPropType::None;
}

bool BaseBall::IsCanAddProp() const {
    return IsNormal(false) && IsNoneProp() && IsNoneObstacle();
}

bool BaseBall::IsTail() const {
    return ownerPath && ownerPath->GetChain()->Tail() == this;
}

bool BaseBall::IsReduce() const {
    using S = BallStyle;
    // True when one clear is left after the locked ones: 3 remaining with 2 locked gives 1.
    // SurplusClear is asked only for the listed styles.
    return IsOneOf(Style(), {S::Shell, S::Ghost, S::MagicHatBall, S::ChomperBall, S::DragonEyes}) &&
           SurplusClear() - clearLockCount == 1;
}

bool BaseBall::stoneIndexAdded() const {
    using S = BallStyle;
    return IsOneOf(Style(), {S::Stone, S::CupidBow, S::CupidLove, S::MagnetBlue, S::MagnetRed, S::DonutBall,
                             S::BreadBall, S::CakeBall, S::OreoBall, S::DesertStone, S::FishBall0,
                             S::FishBall1, S::FishBall2});
}

// Not the opposite of stoneIndexAdded: JellyBall, OreoOneBall and SpineStone answer false to both.
bool BaseBall::stoneIndexAddedSelsect() const {
    using S = BallStyle;
    return !IsOneOf(Style(),
                    {S::CupidBow, S::CupidLove, S::MagnetBlue, S::MagnetRed, S::DonutBall, S::BreadBall,
                     S::CakeBall, S::JellyBall, S::OreoBall, S::OreoOneBall, S::DesertStone, S::FishBall0,
                     S::FishBall1, S::FishBall2, S::SpineStone, S::Stone});
}

bool BaseBall::IsInsertClear(BallStyle style) const {
    using S = BallStyle;
    if (IsOneOf(Style(), {S::Cloud, S::Sand, S::Bubble, S::Ghost, S::Boomerang, S::GainBomb, S::GainRocket,
                          S::Grass, S::JellyBall, S::Peekaboo}))
        return true;
    if (GetExtraObstacleType() == ExtraObstacleType::Snow) return true;
    // Snow accepts any style, ice only one equal to the ball's own Style, not its clear style.
    return GetExtraObstacleType() == ExtraObstacleType::Ice && Style() == style;
}
