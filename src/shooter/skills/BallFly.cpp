/*
 * Moves a collected ball along a three-point curve, first counting down a delay, then flying for
 * one second, then reporting the landing. Two arcs run side by side: UpdateLogic computes the
 * logic position, while UpdateRender steps the eased arc that is drawn. Objects are pooled, so
 * InitData resets the flight state for each use, and the skin is drawn from whichever of InitData
 * and Awake finds both a style and a loaded object.
 */
#include "shooter/skills/BallFly.h"

#include "app/AssetPreload.h"
#include "level/balls/NormalBall.h"
#include "level/balls/kinds/BallSheet.h"
#include "platform/anim/SpriteRenderer.h"

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "fx/SimpleFlyStarAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/FlightArc.h"
#include "ui/SmallComponents.h"

void BallFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/BallFly");
    m_IsTween = true;  // drawn by its own flight, not interpolated from logic positions
}

void BallFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    targetPosition = args.Get<plat::Vector3>(1);
    ballStyle = args.Get<BallStyle>(2);
    ballIndex = args.Get<int>(3);
    // The order index becomes seconds: index 3 waits 0.3 s, which is about 15 logic steps of 0.02
    // s.
    delay = static_cast<float>(args.Get<int>(4)) * 0.1f;
    kneePoint = args.Get<plat::Vector2>(5);
    // Rotation and collector are optional arguments; shorter argument lists get 0 for both.
    const float rotation = args.size() > 6 ? args.Get<float>(6) : 0.0f;
    collectorId = args.size() > 7 ? args.Get<int>(7) : 0;
    flightId = 0;
    isFlyStart = false;
    flyTime = 1;
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    SetLocalEulerAngles(plat::Vector3{0, 0, rotation});
    DrawBallSkin();
}

void BallFly::DrawBallSkin() {
    // The ball skin of (ballStyle, ballStyle) at ballIndex on "ball"; a style without a sheet
    // flies as the white ball in its colour.
    // Loaded before its flight is set up, it has no style yet and draws nothing.
    if (ballStyle == BallStyle::None) return;
    plat::GameObject* ball = IsLoaded() ? GetGameObject("ball") : nullptr;
    auto* r = ball ? ball->GetComponent<plat::SpriteRenderer>() : nullptr;
    if (!r) return;
    const int s = static_cast<int>(ballStyle);
    m_SkinName.assign(AssetPreload::SkinName(s, s));
    if (ShowBallSheet(r, m_SkinName, ballIndex)) return;
    // A renderer still holding a multi-frame sheet must go back to the single-frame white ball, or
    // the tint below would colour a frame of the old sheet.
    if (r->frameCount > 1) {
        r->sprite.assign(NormalBall::kWhiteBall);
        r->frameIndex = 0;
        r->frameCount = 1;
    }
    r->color = IsColourStyle(ballStyle) ? NormalBall::StyleColor(ballStyle) : plat::Color::white();
}

// Takes a shorter list than InitData: the delay index, then the knee. The delay counts only until
// the flight starts, and the drawn arc takes its knee at that moment.
void BallFly::UpdateInitData(const SkillArgs& newArgs) {
    delay = static_cast<float>(newArgs.Get<int>(0)) * 0.1f;
    kneePoint = newArgs.Get<plat::Vector2>(1);
}

void BallFly::UpdateLogic() {
    if (!isFlyStart) {
        if (delay > 0) {
            delay -= 0.02f;
            return;
        }
        // A flight whose delay is over still waits here until its object is loaded, so flyTime
        // does not run down unseen.
        if (!IsLoaded()) return;
        m_LogicPosition = startPosition;
        SetLocalPosition(startPosition);
        // The drawn flight is the fly-star animation's eased arc through the knee; the logic
        // position follows the plain arc.
        if (plat::Transform* t = GetTransform(); t && m_FlyAnimation)
            m_Arc = SimpleFlyStarAnimation::BeginArc(t, kneePoint, targetPosition, 1);
        isFlyStart = true;
    }
    // Tested before the move, so the landing is reported on the step after the last move. The
    // event is sent before Release, while the style and collector still belong to this flight.
    if (flyTime <= 0) {
        TypeEventSystem::Send(EventType::BallFlyEnd{ballStyle, collectorId});
        Release();
        return;
    }
    if (m_FlyAnimation)
        if (plat::GameObject* shadow = GetGameObject("ball_shadow"))
            if (auto* s = shadow->GetComponent<MyShadow>())
                s->SetHigh(m_FlyAnimation->shadowCurve.Evaluate(1 - flyTime));
    const plat::Vector2 ps[3] = {
        {startPosition.x, startPosition.y}, kneePoint, {targetPosition.x, targetPosition.y}};
    // flyTime runs from 1 down to 0, so 1 - flyTime is the curve parameter: at flyTime 0.75 the
    // ball is a quarter of the way through.
    const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 3, 1 - flyTime);
    m_LogicPosition.x = p.x;
    m_LogicPosition.y = p.y;
    flyTime -= 0.02f;
}

void BallFly::Awake() {
    plat::GameObject* fly = GetGameObject("FlyXinXin");
    if (!fly) return;
    m_FlyAnimation = fly->GetComponent<SimpleFlyStarAnimation>();
    if (!m_FlyAnimation) m_FlyAnimation = fly->AddComponent<SimpleFlyStarAnimation>();
    DrawBallSkin();
}

void BallFly::UpdateRender() {
    // Drawn frames before the start or after Release have no active arc and leave the transform
    // alone.
    if (!m_Arc.active) return;
    plat::Transform* t = IsLoaded() ? GetTransform() : nullptr;
    if (!t || !m_FlyAnimation) {
        m_Arc.active = false;
        return;
    }
    m_FlyAnimation->StepArc(t, m_Arc);
}

void BallFly::Release() {
    m_Arc.active = false;
    SkillObject::Release();
    ObjectPool<BallFly>::Release(this);
}
