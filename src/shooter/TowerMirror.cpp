/*
 * Runs a second shooter that fires the player's shots in reflection until its stock of balls is
 * used up. The Camera opening stage fills a queue of two, Rotate or AimAlong sets the up axis, and
 * DoShootAction fires the front ball along that state, refills the queue and lowers the stock. At
 * zero, UpdateLogic takes over and steps through the break effect and the release by logic frame
 * numbers. Aim, count and queue are held in fields, so the logic also runs while the template is
 * not loaded.
 */
#include "shooter/TowerMirror.h"

#include <cmath>
#include <string>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/PlayerRoot.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/BallElement.h"
#include "level/elements/BeforeElement.h"
#include "level/track/FeelController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "shooter/Tower.h"

using plat::Vector2;
using plat::Vector3;

namespace {
// The break effect where the mirror stood.
constexpr int kBreakEffect = 10050;

// Gives 0 when there is no usable player root; shot points then keep their plain world y.
float PlayerRootY() {
    GameRoot* root = GameRoot::Instance();
    if (!root || root->PlayerRoots.empty()) return 0;
    PlayerRoot* pr = root->PlayerRoots[0].Get();
    if (!pr || !pr->transform()) return 0;
    return pr->transform()->position().y;
}
}  // namespace

TowerMirror::TowerMirror() {
    balls.reserve(2);
    // One slot, overwritten with the shot speed on each shot.
    m_ShootArgs.resize(1);
}

TowerMirror::~TowerMirror() = default;

void TowerMirror::OnInit() {
    SetAssetAddress("Scene/Tower/Tower_pirate");
}

// Count text, body angle and ball seats set before loading had no template to act on, so they are
// applied again here.
void TowerMirror::Awake() {
    ShowCount();
    ApplyBodyUp();
    SetReadyBallPos();
}

void TowerMirror::InitData(GameData* playerData, int ballCount, int type) {
    m_MirrorType = MirrorType::None;
    // Clears a break sequence left from an earlier run, which UpdateLogic would otherwise carry
    // on.
    nextFrame = 0;
    m_Type = type;
    m_Opening =
        TypeEventSystem::Register<EventType::OpeningStageChange>(this, &TowerMirror::OpeningStageChange);
    m_BallCount = ballCount;
    ShowCount();
    // Each level draws afresh, so a replay draws what the recorded run drew.
    preBallInfo = {-1, 0};
    lastBallStyle = BallStyle::Orange;
    isGenerated = false;
    PlayerData = playerData;
    m_Shaking = false;
    if (IsLoaded())
        if (plat::Transform* body = GetTransform()->Find("body"))
            if (auto* shake = body->gameObject()->GetComponent<plat::Animator>()) shake->SetEnabled(false);
    // The aim-line booster speeds the mirror's shots as it does the player's.
    const bool aimLine = playerData && playerData->m_BeforeElement->ContainsOffSite(
                                           static_cast<int>(OffSitePropType::AimLine));
    // The booster's value is added to the normal speed of 1: 0.5 gives 1.5. The floor of 1 keeps a
    // negative value from slowing the shots.
    shootSpeed = aimLine ? std::max(FeelController::AimLineShootSpeed() + 1, 1.0f) : 1.0f;
    m_BodyUp = {0, 1};
    ApplyBodyUp();
}

void TowerMirror::OpeningStageChange(const EventType::OpeningStageChange& e) {
    // A repeated Camera stage must not fill the queue again; Release clears the flag for the next
    // level.
    if (e.stage != OpeningStage::Camera || isGenerated) return;
    GenerateBall();
    isGenerated = true;
}

// Draws a style and tracks the current run in preBallInfo, which is handed to the next draw. Two
// equal draws give {style, 2}, and a different one then gives {new style, 1}. When no style can be
// drawn, the last one is repeated and the run stays unchanged.
std::optional<BallStyle> TowerMirror::RandomBallStyle(bool isTower) {
    if (!PlayerData || !PlayerData->m_BallElement) return lastBallStyle;
    std::optional<BallStyle> style =
        PlayerData->m_BallElement->RandomBallStyle(isTower, std::nullopt, preBallInfo);
    if (!style) return lastBallStyle;
    if (static_cast<int>(*style) == preBallInfo.first)
        ++preBallInfo.second;
    else
        preBallInfo = {static_cast<int>(*style), 1};
    lastBallStyle = *style;
    return style;
}

void TowerMirror::GenerateBall() {
    if (!PlayerData || !PlayerData->m_BallElement) return;
    BallElement& be = *PlayerData->m_BallElement;
    // Adds two balls at the start and one after a shot. Type 1 uses up the backup pool first, and
    // those balls do not touch the run in preBallInfo.
    while (balls.size() < 2) {
        BallStyle style;
        if (m_Type == 1 && be.BackupMirrorPoolCount() > 0)
            style = be.GetMirrorBackupBallVo().style;
        else
            style = RandomBallStyle(true).value_or(lastBallStyle);
        BaseBall* ball = UtilsCore::GetBallObj(style);
        if (!ball) {
            plat::Debug::LogError("镜像炮台生成球失败");
            return;
        }
        ball->Init(PlayerData, nullptr, 0);
        ball->InitData(style, style, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                       BallStyle::None, BallStyle::None, nullptr);
        ball->TransitionState("backup");
        balls.push_back(ball);
        // Called after each push because seats are given out only once two balls are queued; on
        // the first pass it just prepares the model.
        SetReadyBallPos();
    }
}

void TowerMirror::SetReadyBallPos() {
    for (size_t i = 0; i < balls.size(); ++i) {
        BaseBall* b = balls[i];
        b->InitModel();
        b->m_LogicPosition = Vector3{};
        // Both positions are set alike, so no movement remains between the last frame and this
        // one.
        b->m_LastPosition = Vector3{};
        if (b->Style() == BallStyle::Bomb) b->SetLocalEulerAngles(Vector3{});
        plat::Transform* root = IsLoaded() ? GetTransform() : nullptr;
        // With one ball or no template the ball keeps its parent; the next refill or Awake seats
        // it.
        if (!root || balls.size() < 2) continue;
        if (plat::Transform* seat = root->Find(i == 0 ? "body/shoot_trans" : "body/body_0"))
            b->SetParent(seat, false);
        b->SetLocalPosition(Vector3{});
        // The ready ball is shown at full size, the next one at half size.
        b->SetLocalScale(i == 0 ? Vector3{1, 1, 1} : Vector3{0.5f, 0.5f, 1});
    }
}

// The fallback adds the logic position to the tower root, so aiming works before the template is
// loaded.
Vector3 TowerMirror::WorldPosition() const {
    if (IsLoaded() && GetTransform()) return GetTransform()->position();
    if (PlayerData && PlayerData->TowerRoot()) return PlayerData->TowerRoot()->position() + m_LogicPosition;
    return m_LogicPosition;
}

void TowerMirror::Rotate(Vector2 screenPoint) {
    const Vector2 T = TowerWorld();
    Vector3 p3{screenPoint.x, screenPoint.y, 0};
    if (plat::Camera* cam = plat::Camera::main())
        p3 = cam->ScreenToWorldPoint(Vector3{screenPoint.x, screenPoint.y, 0});
    // The direction is taken from the player's shooter, not from the mirror; AimAlong does the
    // reflecting. Without a camera the screen point is used as a world point.
    AimAlong((Vector2{p3.x, p3.y} - T).Normalized());
}

Vector2 TowerMirror::TowerWorld() const {
    Tower* tower = PlayerData ? PlayerData->MyTower() : nullptr;
    if (!tower) return {};
    Vector3 t3 = tower->m_LogicPosition;
    if (tower->IsLoaded() && tower->GetTransform())
        t3 = tower->GetTransform()->position();
    else if (PlayerData->TowerRoot())
        t3 = PlayerData->TowerRoot()->position() + tower->m_LogicPosition;
    return {t3.x, t3.y};
}

// Takes the player's aim as a unit vector. With the player at (0,0), the mirror at (4,0) and u =
// (0.6,0.8), the axis is (1,0), the part along it is (0.6,0) and up becomes (0.6,-0.8). The shot
// leaves against that, towards (-0.6,0.8), which is the player's shot turned over about x = 2.
void TowerMirror::AimAlong(Vector2 u) {
    const Vector2 T = TowerWorld();
    const Vector3 m3 = WorldPosition();
    // Reflect the player's line of fire about the line through both shooters: the part along it
    // stays, the part across it turns over. The mirror fires against its up axis, so its shot is
    // the player's shot reflected about the line halfway between the two.
    Vector2 axis = Vector2{m3.x, m3.y} - T;
    Vector2 up = u;
    const float len = axis.Magnitude();
    // Two shooters on the same spot define no axis to divide by; the mirror then copies the
    // player's aim.
    if (len > 1e-5f) {
        axis = axis / len;
        const float along = u.x * axis.x + u.y * axis.y;
        const Vector2 a{axis.x * along, axis.y * along};
        up = a - (u - a);
    }
    m_BodyUp = up.Magnitude() < 1e-5f ? Vector2{0, 0} : up;
    ApplyBodyUp();
}

void TowerMirror::ApplyBodyUp() {
    if (!IsLoaded()) return;
    if (plat::Transform* body = GetTransform()->Find("body")) {
        // The z angle whose rotated up axis equals m_BodyUp: (0,1) gives 0 degrees and (1,0) gives
        // -90.
        float deg = std::atan2(-m_BodyUp.x, m_BodyUp.y) * plat::Mathf::Rad2Deg;
        body->SetLocalEulerAngles(Vector3{0, 0, deg});
    }
}

// Uses the seat of the ready ball, which turns with the body, so the aim must be applied before
// this is read. With a seat at world y 5 and a root at y -3, the recorded y is 8.
Vector2 TowerMirror::ShootPoint() const {
    Vector3 world = WorldPosition();
    if (IsLoaded())
        if (plat::Transform* t = GetTransform()->Find("body/shoot_trans")) world = t->position();
    return {world.x, world.y - PlayerRootY()};
}

void TowerMirror::PlayAnim(const char* name, bool applyNow) {
    if (!IsLoaded()) return;
    if (auto* animator = GetGameObjectRaw()->GetComponent<plat::Animator>();
        animator && animator->HasState(name)) {
        animator->Play(name);
        // Puts the pose in place within this call, which Release needs because the object is
        // recycled right after.
        if (applyNow) animator->Evaluate(0);
    }
}

void TowerMirror::ShowCount() {
    if (!IsLoaded()) return;
    if (plat::Transform* t = GetTransform()->Find("body/body_simple/num"))
        if (auto* text = t->gameObject()->GetComponent<plat::Text>())
            text->SetText(std::to_string(m_BallCount));
}

void TowerMirror::DoShootAction() {
    if (m_BallCount < 1) return;
    PlayAnim("tower_pirate_shoot");
    if (!balls.empty()) {
        BaseBall* ball = balls[0];
        // The ball leaves the queue before the refill, since GenerateBall adds only while fewer
        // than two are held; the waiting ball moves up to the ready seat there.
        balls.erase(balls.begin());
        GenerateBall();
        const Vector2 at = ShootPoint();
        ball->m_LogicPosition = Vector3{at.x, at.y, 0};
        ball->m_LastPosition = ball->m_LogicPosition;
        ball->shootDirction = m_BodyUp;
        // The ball changes from its seat to the level's ball root, so scale and local position are
        // written after the new parent is set.
        if (PlayerData && PlayerData->BallRoot()) ball->SetParent(PlayerData->BallRoot(), false);
        ball->SetLocalScale(Vector3{1, 1, 1});
        ball->SetLocalPosition(ball->m_LogicPosition);
        m_ShootArgs[0] = shootSpeed;
        // No ShootBall event: the mirror's shots take no step.
        ball->TransitionState("shooting", m_ShootArgs);
    }
    --m_BallCount;
    ShowCount();
    // The flag lets the shake start once, at the first shot that brings the stock down to the
    // threshold.
    if (m_BallCount <= kShakeFrom && !m_Shaking) {
        m_Shaking = true;
        if (IsLoaded())
            if (plat::Transform* body = GetTransform()->Find("body"))
                if (auto* shake = body->gameObject()->GetComponent<plat::Animator>()) {
                    shake->SetEnabled(true);
                    if (shake->HasState("tower_pirate_shake")) {
                        shake->Play("tower_pirate_shake");
                        shake->Evaluate(0);
                    }
                }
    }
    if (m_BallCount == 0) {
        // The last shot has still refilled the queue; Release dismisses those two balls after the
        // break.
        m_MirrorType = MirrorType::PlayAnim;
        nextFrame = GameController::g_CurLogicFrame + kBreakDelayFrames;
    }
}

void TowerMirror::UpdateLogic() {
    // Only the ready ball is stepped; the one behind it waits.
    if (!balls.empty()) balls[0]->UpdateLogic();
    const int now = GameController::g_CurLogicFrame;
    // The comparison is strict, so a stage begins on the first step whose frame number is above
    // nextFrame. The else branch keeps the two stages from running in the same step.
    if (m_MirrorType == MirrorType::PlayAnim && now > nextFrame) {
        m_MirrorType = MirrorType::EndAnim;
        nextFrame = now + kEndDelayFrames;
        EffectManager::Instance().Play(kBreakEffect, m_LogicPosition);
        SoundManager::PlayAudioEffect("PirateCannonBreak");
    } else if (m_MirrorType == MirrorType::EndAnim && now > nextFrame) {
        m_MirrorType = MirrorType::End;
        Release();
    }
}

void TowerMirror::PlaySwitchAnim(bool isFirst) {
    // The first switch plays no jump.
    if (isFirst || !IsLoaded()) return;
    PlayAnim("body_simple_jump", true);
}

void TowerMirror::Release() {
    PlayAnim("idle", true);
    // The queued balls may be seated under this object, so they are sent to "died" and forgotten
    // before it is recycled.
    for (size_t i = balls.size(); i-- > 0;) balls[i]->TransitionState("died");
    balls.clear();
    m_Opening.Dispose();
    isGenerated = false;
    Recycle();
}

void TowerMirror::OnDestry() {
    // The methods that read PlayerData test it for null, so a late call falls back to defaults.
    PlayerData = nullptr;
    Destroy();
}
