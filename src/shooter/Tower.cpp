/*
 * Runs the player's shooter: it keeps a queue of up to two balls, turns a finger position into an
 * aim, and turns a shot into a flying ball or a thrown claw. Shoot only records an action;
 * ShootBallAction carries it out with the recorded position and direction. Buffs set `state`,
 * which picks the body picture and whether a ball leaves, while `bodyState` chooses between balls
 * and claw. InitData starts a level and Release undoes it. The template may load later than
 * either, so scene access is guarded and Awake and OnDraw repeat the placing and drawing.
 */
#include "shooter/Tower.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>

#include "actors/bosses/buffs/ReverseBuffObject.h"
#include "actors/bosses/buffs/ShootSpeedBuffObject.h"
#include "actors/bosses/buffs/SilentBuffObject.h"
#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/Utils.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/PlayerRoot.h"
#include "level/action/ActionManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/NormalBall.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/kinds/CrystalBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/TowerElement.h"
#include "level/input/TouchView.h"
#include "level/track/FeelController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Camera.h"
#include "progression/TowerSkinDataMgr.h"
#include "shooter/CatMiner.h"
#include "shooter/Miner.h"
#include "shooter/MinerTime.h"
#include "shooter/TowerDarts.h"
#include "shooter/TowerMirror.h"

using plat::Vector2;
using plat::Vector3;

namespace {
// Squared distance at which the linear move counts a position as reached.
constexpr float kReachSqr = 10.0f;
// A claw arriving is ready 330 ms (16 logic frames) later.
constexpr int kMinerInFrames = 16;

// The states in which the aim line is hidden, asked by both DrawBody and ShowAimLineFor.
// BossSilent is not among them.
bool IsSilentLike(TowerState s) {
    return s == TowerState::Silent || s == TowerState::Bee;
}
}  // namespace

// DoShootAction writes the first shot argument without checking the size, so the one slot must
// exist from the start.
Tower::Tower() : bodyState(TowerBodyState::Tower) {
    balls.reserve(2);
    m_ShootArgs.resize(1);
}

Tower::~Tower() = default;

std::string Tower::GetNewAssetAddress() {
    // The skin in use, or the golden body while the player subscribes; a change shows from the
    // next level on.
    const PlayerDataMgr* player = PlayerDataMgr::Instance();
    const TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    // Without the skin data the plain body is used. A missing player counts as subscription state
    // 0.
    if (!skins) return "Scene/Tower/Tower_0";
    return skins->ShooterAddress(player ? player->SDK_sub_state : 0);
}

void Tower::OnInit() {
    SetAssetAddress(GetNewAssetAddress());
}

// These registrations last until DestoryTower, not just until Release. The handlers can therefore
// be called between levels and have to test their data themselves. The last four kinds of event
// below, apart from the buff change, lead to the same colour check of the queue.
void Tower::OnCreate() {
    m_Events.Add(TypeEventSystem::Register<EventType::OpeningStageChange>(this, &Tower::OpeningStageChange));
    m_Events.Add(TypeEventSystem::Register<EventType::ShootBallAction>(this, &Tower::ShootBallAction));
    m_Events.Add(TypeEventSystem::Register<EventType::ClearBall>(this, &Tower::ClearBall));
    m_Events.Add(TypeEventSystem::Register<EventType::GoingBallChange>(this, &Tower::GoingBallChange));
    m_Events.Add(
        TypeEventSystem::Register<EventType::CheckTowerBallColor>(this, &Tower::CheckTowerBallColor));
    m_Events.Add(TypeEventSystem::Register<EventType::BuffChanged>(this, &Tower::BuffChanged));
    m_Events.Add(TypeEventSystem::Register<EventType::BallBreak>(this, &Tower::BallBreakChange));
}

void Tower::Awake() {
    if (plat::Transform* root = GetTransform())
        if (plat::Transform* seat = root->Find("body/shoot_trans")) {
            // The seat's place is remembered because the darts animation moves it; Release puts it
            // back from here for the next level.
            m_ShootSeatHome = seat->localPosition();
            m_HasShootSeatHome = true;
        }
    // Balls may have been queued before the template was there, and then had no seat to hang on.
    // They are seated now.
    SetReadyBallPos();
}

void Tower::OnDraw() {
    Draw();
}

void Tower::DestoryTower() {
    m_Events.Dispose();
    Destroy();
}

// ---------------------------------------------------------------- set-up

void Tower::InitData(GameData* playerData_, const std::vector<Vector3>& positions, TowerMoveType moveType_,
                     int moveSpeed_, int towerRotate_, bool towerLock_) {
    SetEnergyEff(false);
    playerData = playerData_;
    movePositions = positions;
    moveType = moveType_;
    moveSpeed = static_cast<float>(moveSpeed_);
    towerRotate = static_cast<float>(towerRotate_);
    towerLock = towerLock_;
    m_HasLinearTarget = false;
    // An empty position list puts the shooter at the origin.
    Vector3 start = movePositions.empty() ? Vector3{} : movePositions[0];
    m_LogicPosition = start;
    // Both positions start equal, so the first interpolated frame does not slide in from the place
    // of the previous level.
    m_LastPosition = start;
    SetLocalPosition(start);
    isclaw = true;
    UpdateRenderPosition(0);
    // With the template not yet loaded this is left to OnDraw.
    if (IsLoaded()) Draw();
    LevelManager& lm = LevelManager::Instance();
    plat::Transform* levelRoot = IsLoaded() ? GetTransform() : nullptr;
    // The claw is made once per level and just in miner levels; Release destroys it, so the next
    // level can choose between cat and gold miner again. The leading `::` on Miner is needed
    // because inside this class the bare name means the accessor.
    if (lm.isMiner && !m_Miner) {
        if (lm.towerBodyState == TowerBodyState::Cat)
            m_Miner = VornObject::Create<CatMiner>();
        else
            m_Miner = VornObject::Create<::Miner>();
        plat::Transform* minerBody = levelRoot ? levelRoot->Find("minerBody") : nullptr;
        m_Miner->SetParent(minerBody ? minerBody : levelRoot, false);
        m_Miner->InitData(this);
    }
    if (!m_MinerTime) {
        m_MinerTime = VornObject::Create<MinerTime>();
        plat::Transform* seat = levelRoot ? levelRoot->Find("minerTimeTrans") : nullptr;
        m_MinerTime->SetParent(seat ? seat : levelRoot, false);
    }
    // In other levels the gauge exists but is not set up, so it listens to no energy events.
    if (lm.isMiner) m_MinerTime->InitData(this);
    for (int type = 0; type < static_cast<int>(m_SpareBuffObjects.size()); ++type)
        if (!m_BuffObjects[static_cast<size_t>(type)] && !m_SpareBuffObjects[static_cast<size_t>(type)]) {
            // Builds the icon ahead of time and parks it released. CreateBuffObject later moves it
            // into use, so the first boss buff need not build one in the middle of play.
            m_SpareBuffObjects[static_cast<size_t>(type)] = MakeBuffObject(type);
            if (auto& spare = m_SpareBuffObjects[static_cast<size_t>(type)]) spare->Release();
        } else
            m_MinerTime->Recycle();
    m_MinerInFrames = 0;
    // The claw's aim starts from the same turn as the body, so a throw before the player has
    // touched the screen has a direction.
    m_MinerUp = plat::Rotate(Vector2{0, 1}, towerRotate);
    const bool darts = LevelManager::Instance().towerShootState == TowerShootState::Darts;
    if (darts && !m_TowerDarts) {
        // Here too the leading `::` is needed, since TowerDarts is also a method of this class.
        m_TowerDarts = VornObject::Create<::TowerDarts>();
        plat::Transform* root = IsLoaded() ? GetTransform() : nullptr;
        plat::Transform* minerBody = root ? root->Find("minerBody") : nullptr;
        m_TowerDarts->SetParent(minerBody ? minerBody : root, false);
        m_TowerDarts->InitData(this);
    }
    bodyState = TowerBodyState::Tower;
    // The darts hang under "minerBody", so that node has to be on for them even when there is no
    // claw.
    SetBodyActive("minerBody", darts);
    SetBodyActive("body", true);
}

void Tower::Release() {
    fireAngle = -270;
    curMoveIndex = 0;
    curMoveDir = 1;
    moveSpeed = 0;
    towerRotate = 0;
    towerLock = false;
    isGenerated = false;
    m_HasLinearTarget = false;
    state = TowerState::Normal;
    // The timer goes before the loop is stopped, or it could light the fuse again after the level
    // has ended.
    m_BombFuseTimer.Dispose();
    if (m_FuseLit) SoundManager::StopLoopAudio("BombIgnite");
    m_FuseLit = false;
    // The state has just been set to Normal, so this draws the plain body and leaves no silent or
    // burning picture for the next level.
    DrawBody();
    if (plat::Transform* root = m_HasShootSeatHome && IsLoaded() ? GetTransform() : nullptr)
        if (plat::Transform* seat = root->Find("body/shoot_trans")) seat->SetLocalPosition(m_ShootSeatHome);
    // The balls are told to die before the list is emptied, as the list holds the pointers needed
    // to reach them.
    for (size_t i = balls.size(); i-- > 0;) balls[i]->TransitionState("died");
    balls.clear();
    if (m_Miner) {
        // The order matters: Release may still hand a held ball back to the ball root through the
        // shooter, and OnDestry then clears the claw's shooter pointer.
        m_Miner->Release();
        m_Miner->OnDestry();
        m_Miner.reset();
    }
    m_MinerInFrames = 0;
    bodyState = TowerBodyState::Tower;
    if (m_TowerDarts) {
        m_TowerDarts->Release();
        m_TowerDarts->OnDestry();
        m_TowerDarts.reset();
    }
    if (m_MinerTime) m_MinerTime->Release();
    // Icons in use and icons still in reserve are both destroyed, so InitData finds empty slots
    // and builds a fresh reserve.
    for (auto* icons : {&m_BuffObjects, &m_SpareBuffObjects})
        for (auto& icon : *icons) {
            if (icon) icon->DestroyObj();
            icon.reset();
        }
    Recycle();
    // No ball has style -1, so the first pick of the next level starts a new run instead of
    // continuing the old one.
    preBallInfo.first = -1;
}

void Tower::Draw() {
    if (!playerData) return;
    // The pre-level aim-line booster shows the aim line and speeds the shots up.
    isShowAimLine = playerData->m_BeforeElement->ContainsOffSite(static_cast<int>(OffSitePropType::AimLine));
    // A tuning value of 0.5 gives shots at 1.5 times the speed; a negative one is raised to 1, so
    // the booster never slows a shot.
    shootSpeed = isShowAimLine ? std::max(FeelController::AimLineShootSpeed() + 1, 1.0f) : 1.0f;
    // Recording a video shows the aim line without its faster shots.
    if (Global::videoMake) isShowAimLine = true;
    // Back to the level's own turn. A later Rotate replaces it with the player's aim.
    m_BodyUp = plat::Rotate(Vector2{0, 1}, towerRotate);
    ApplyBodyUp();
    // The flag and the node are switched off together, and DrawBody then turns both on if the
    // booster is there and the state allows it. Were they to differ, DrawBody would take the line
    // as already shown and skip it.
    aimLineActive = false;
    SetBodyActive("body/aim_line", false);
    canShoot = true;
    DrawBody();
}

// ---------------------------------------------------------------- scene helpers

void Tower::FadeOutLight() {
    SetBodyActive("body/body_light", true);
    plat::Transform* root = IsLoaded() ? GetTransform() : nullptr;
    plat::Transform* light = root ? root->Find("body/body_light") : nullptr;
    if (auto* anim = light ? light->gameObject()->GetComponent<plat::Animator>() : nullptr) {
        anim->SetEnabled(true);
        anim->Play("towerlight_out");
    }
    // The nodes are looked up again when the timer fires, since 100 frames later the template
    // found now may be gone. The animator is switched off before the light is hidden.
    m_LightOff = TimerManager::Instance().DelayFrame(100, [this] {
        plat::Transform* r = IsLoaded() ? GetTransform() : nullptr;
        plat::Transform* l = r ? r->Find("body/body_light") : nullptr;
        if (auto* anim = l ? l->gameObject()->GetComponent<plat::Animator>() : nullptr)
            anim->SetEnabled(false);
        SetBodyActive("body/body_light", false);
    });
}

// Does nothing while the template is missing or when it has no such node. A switch made too early
// is therefore lost, not remembered, which is why Draw sets the whole body again.
void Tower::SetBodyActive(const char* path, bool on) {
    if (!IsLoaded()) return;
    if (plat::Transform* root = GetTransform()) {
        if (plat::Transform* t = root->Find(path)) t->gameObject()->SetActive(on);
    }
}

// Skins need not have every animation: a state the animator does not know is passed over.
void Tower::PlayAnim(const char* name) {
    if (!IsLoaded()) return;
    if (plat::GameObject* go = GetGameObjectRaw()) {
        if (auto* animator = go->GetComponent<plat::Animator>(); animator && animator->HasState(name))
            animator->Play(name);
    }
}

// Converts the up vector to a turn about z. Up (0, 1) gives 0 degrees, (1, 0) gives -90 and (-1,
// 0) gives 90.
void Tower::ApplyBodyUp() {
    if (!IsLoaded()) return;
    if (plat::Transform* root = GetTransform()) {
        if (plat::Transform* body = root->Find("body")) {
            float deg = std::atan2(-m_BodyUp.x, m_BodyUp.y) * plat::Mathf::Rad2Deg;
            body->SetLocalEulerAngles(Vector3{0, 0, deg});
        }
    }
}

// Takes the first player root as the base for heights, and 0 when there is none yet.
float Tower::PlayerRootY() {
    GameRoot* root = GameRoot::Instance();
    if (!root || root->PlayerRoots.empty()) return 0;
    PlayerRoot* pr = root->PlayerRoots[0].Get();
    if (!pr || !pr->transform()) return 0;
    return pr->transform()->position().y;
}

Vector2 Tower::ShootPoint() const {
    // The seat of the ready ball, "body/shoot_trans", in world space; the shooter's own place
    // while its template is not there.
    Vector3 world = m_LogicPosition;
    if (IsLoaded()) {
        if (plat::Transform* root = GetTransform()) {
            if (plat::Transform* t = root->Find("body/shoot_trans"))
                world = t->position();
            else
                world = root->position();
        }
    } else if (playerData && playerData->TowerRoot()) {
        world = playerData->TowerRoot()->position() + m_LogicPosition;
    }
    // Heights are given relative to the first player root: a seat at world y 300 with the root at
    // 100 gives 200. The x value stays in world space.
    return {world.x, world.y - PlayerRootY()};
}

// Packs the seat's position and the body's up vector into the text that a shot record carries.
std::string Tower::ShootArgsText() const {
    return ActionManager::ShootArgs(ShootPoint(), m_BodyUp);
}

// ---------------------------------------------------------------- states and bodies

void Tower::DrawBody() {
    if (!IsLoaded()) return;
    bool normal = false, silent = false, bee = false, fire = false;
    const char* idle = nullptr;
    // Exactly one of the four body pictures is chosen. States without a case of their own, such as
    // BossFire and BossSnow, show the normal body.
    switch (state) {
        case TowerState::Silent:
        case TowerState::BossSilent:
            silent = true;
            idle = "black_idle";
            break;
        case TowerState::Bee:
            bee = true;
            idle = "body_shake_idle";
            break;
        case TowerState::Fire:
            fire = true;
            idle = "body_fire_idle";
            break;
        case TowerState::FireSilent:
            // No idle animation is named here, so the one that is playing goes on under the fire
            // picture.
            fire = true;
            break;
        default:
            normal = true;
            idle = "idle";
            break;
    }
    SetBodyActive("body/body_simple", normal);
    SetBodyActive("body/body_black", silent);
    SetBodyActive("body/body_shake", bee);
    SetBodyActive("body/body_fire", fire);
    // The seat carries the ready ball, so hiding it also hides that ball while the shooter is
    // silenced or under the bee buff.
    SetBodyActive("body/shoot_trans", normal || fire);
    if (!fire) SetBodyActive("body/body_light", false);
    if (idle) PlayAnim(idle);
    // Switches the line just when its flag and the state disagree, so repeated calls change
    // nothing. In the silent-like states it goes off, and it comes back with the first other
    // state.
    if (isShowAimLine) {
        if (aimLineActive && IsSilentLike(state)) {
            aimLineActive = false;
            SetBodyActive("body/aim_line", false);
        } else if (!aimLineActive && !IsSilentLike(state)) {
            aimLineActive = true;
            SetBodyActive("body/aim_line", true);
        }
    }
}

// Switching off releases the icon but leaves it in its slot, so the next switch on sets up the
// same object again. A slot that is still empty takes the reserve icon first and builds one if
// there is none. Types outside the array are ignored.
void Tower::CreateBuffObject(int type, bool isCreate) {
    if (type < 0 || type >= static_cast<int>(m_BuffObjects.size())) return;
    std::unique_ptr<BuffObject>& icon = m_BuffObjects[static_cast<size_t>(type)];
    if (!isCreate) {
        if (icon) icon->Release();
        return;
    }
    if (!icon) {
        std::unique_ptr<BuffObject>& spare = m_SpareBuffObjects[static_cast<size_t>(type)];
        icon = spare ? std::move(spare) : MakeBuffObject(type);
        if (!icon) return;
    }
    icon->InitData(static_cast<BuffObjectType>(type));
}

std::unique_ptr<BuffObject> Tower::MakeBuffObject(int type) {
    std::unique_ptr<BuffObject> icon;
    switch (static_cast<BuffObjectType>(type)) {
        case BuffObjectType::BossFire:
            icon = VornObject::Create<ReverseBuffObject>();
            break;
        case BuffObjectType::BossSnow:
            icon = VornObject::Create<ShootSpeedBuffObject>();
            break;
        case BuffObjectType::BossSilent:
            icon = VornObject::Create<SilentBuffObject>();
            break;
    }
    // A type without a case gives null, which the callers check.
    if (!icon) return icon;
    plat::Transform* body = IsLoaded() && GetTransform() ? GetTransform()->Find("body") : nullptr;
    // Hung under the body, the icon turns with the aim; without that node it hangs on the shooter
    // itself.
    icon->SetParent(body ? body : GetTransform(), false);
    return icon;
}

BuffObject* Tower::BuffIcon(int type) const {
    if (type < 0 || type >= static_cast<int>(m_BuffObjects.size())) return nullptr;
    return m_BuffObjects[static_cast<size_t>(type)].get();
}

void Tower::BuffChanged(const EventType::BuffChanged& e) {
    if (!playerData || !playerData->m_BuffElement) return;
    BuffElement& buffs = *playerData->m_BuffElement;
    // The event names the kind of buff, and the element is asked whether it holds now, so this one
    // handler serves both its start and its end.
    bool active = buffs.HasBuff(e.type);
    switch (e.type) {
        case BuffType::Silent:
            if (active) {
                state = TowerState::Silent;
                SoundManager::PlayAudioEffect("Boss4Impact");
                Utils::Vibrate(1);
            } else {
                state = TowerState::Normal;
            }
            break;
        case BuffType::BeeBuff:
            if (active) buffs.RemoveBuffByType(BuffType::fireBuff, true);
            state = active ? TowerState::Bee : TowerState::Normal;
            break;
        case BuffType::fireBuff:
            if (active) {
                // The competing buff is removed before the state is set. Should its removal come
                // back through this handler and set Normal, the assignment below still has the
                // last word.
                buffs.RemoveBuffByType(BuffType::BeeBuff, true);
                state = TowerState::FireSilent;
            } else {
                buffs.AddBuff(fireBuff);
            }
            break;
        case BuffType::Reverse:
            if (active) {
                buffs.RemoveBuffByType(BuffType::BeeBuff, true);
                state = TowerState::Fire;
            } else {
                state = TowerState::Normal;
                // DrawBody hides the light in every state that is not burning, so it has to run
                // before FadeOutLight, which shows the light once more to fade it. That is also
                // why this case returns early: the DrawBody at the end would hide it at once.
                DrawBody();
                FadeOutLight();
                return;
            }
            break;
        case BuffType::BossShootSpeed:
            state = active ? TowerState::BossSnow : TowerState::Normal;
            CreateBuffObject(1, active);
            break;
        case BuffType::BossReverse:
            state = active ? TowerState::BossFire : TowerState::Normal;
            CreateBuffObject(0, active);
            break;
        case BuffType::BossSilent:
            state = active ? TowerState::BossSilent : TowerState::Normal;
            CreateBuffObject(2, active);
            break;
        default:
            return;
    }
    DrawBody();
}

// ---------------------------------------------------------------- aiming

void Tower::Rotate(Vector2 rotation) {
    Vector3 world = m_LogicPosition;
    if (IsLoaded() && GetTransform())
        world = GetTransform()->position();
    else if (playerData && playerData->TowerRoot())
        world = playerData->TowerRoot()->position() + m_LogicPosition;
    Vector2 screen = world;
    if (plat::Camera* cam = plat::Camera::main()) screen = cam->WorldToScreenPoint(world);
    // The up vector points from the finger to the shooter, and the line of fire is its opposite. A
    // shooter at screen (500, 900) and a finger at (500, 300) give up (0, 1), so the shot goes
    // down towards the finger.
    Vector2 aim = (screen - rotation).Normalized();
    // Stored before the reversal below, so the fire states turn the body around but not the claw.
    if (aim.SqrMagnitude() > 0) m_MinerUp = aim;
    if (state == TowerState::Fire || state == TowerState::BossFire) aim = -aim;
    // A finger exactly on the shooter gives no direction: keep the last one.
    if (aim.SqrMagnitude() > 0) m_BodyUp = aim;
    ApplyBodyUp();
}

// The claw's turn in degrees, by the same rule as in ApplyBodyUp but from its own aim.
float Tower::minerBodyRotaion() const {
    return std::atan2(-m_MinerUp.x, m_MinerUp.y) * plat::Mathf::Rad2Deg;
}

// The shooter's place in the space the balls move in, so that the claw's tip can be compared with
// ball positions. Before the template is loaded it is worked out from the tower root and the logic
// position.
Vector2 Tower::BallSpaceCenter() const {
    Vector3 world = m_LogicPosition;
    if (IsLoaded() && GetTransform())
        world = GetTransform()->position();
    else if (playerData && playerData->TowerRoot())
        world = playerData->TowerRoot()->position() + m_LogicPosition;
    if (playerData && playerData->BallRoot()) world = world - playerData->BallRoot()->position();
    return {world.x, world.y};
}

// Null without a level, without a tower element, or when the element has no mirror to give.
TowerMirror* Tower::MirrorShooter() const {
    return playerData && playerData->m_TowerElement ? playerData->m_TowerElement->GetTowerMirror() : nullptr;
}

// The aim line runs from the shooter along the line of fire to the first ball on it, or to the
// track's edge just behind that ball. It only draws: the shot speed of the booster is set in Draw.
void Tower::RefreshAimLine() {
    plat::Transform* root = GetTransform();
    if (!root) return;
    // The line is looked up by name once and then kept through a handle. When the handle comes
    // back empty, as after a new template, it is looked up again.
    plat::Transform* line = m_AimLine.Get();
    if (!line) {
        line = root->Find("body/aim_line");
        if (!line) return;
        m_AimLine = MakeTransformHandle(line);
    }
    const plat::Transform* body = line->parent();
    const Vector3 from = line->position();
    const float target =
        AimLineScale({from.x, from.y}, -m_BodyUp.Normalized(), body ? body->localScale().y : 1.0f);
    Vector3 s = line->localScale();
    // The length moves by at most one step per rendered frame and lands exactly on the target when
    // it is nearer than that. The line thus grows and shrinks smoothly instead of jumping when a
    // ball crosses it.
    s.y = std::fabs(target - s.y) <= kAimLineStep ? target
                                                  : s.y + (target > s.y ? kAimLineStep : -kAimLineStep);
    line->SetLocalScale({1, s.y, 0});
}

// Turns the free distance along the line of fire into a y scale. A line end 410 units away leaves
// 400 after the gap of 10, which is divided by the picture's length and by the body's own scale,
// since the line hangs under the body. No direction or no ball gives the free length.
float Tower::AimLineScale(Vector2 from, Vector2 fireDir, float bodyScaleY) {
    if (fireDir.SqrMagnitude() <= 0) return kAimLineFree;
    std::array<plat::RaycastHit2D, 3> hits{};
    int n = plat::Physics2D::RaycastNonAlloc(from, fireDir, hits.data(), 3, 1000);
    const plat::RaycastHit2D* ball = nullptr;
    // Just three hits are collected, so a ball behind three other colliders is not seen and the
    // line gets its free length.
    for (int i = 0; i < n && !ball; ++i)
        if (HasTag(hits[static_cast<size_t>(i)], "Ball")) ball = &hits[static_cast<size_t>(i)];
    if (!ball) return kAimLineFree;
    Vector2 end = ball->point;
    // The track's edge just behind the ball, where the shot would settle.
    n = plat::Physics2D::RaycastNonAlloc(end, fireDir, hits.data(), 3, 84);
    for (int i = 0; i < n; ++i) {
        if (!HasTag(hits[static_cast<size_t>(i)], "PathLines")) continue;
        end = hits[static_cast<size_t>(i)].point;
        break;
    }
    // A body scaled to zero would otherwise cause a division by zero.
    const float scaleY = bodyScaleY != 0 ? bodyScaleY : 1.0f;
    return ((end - from).Magnitude() - 10) / kAimLineLength / scaleY;
}

bool Tower::HasTag(const plat::RaycastHit2D& hit, std::string_view tag) {
    const plat::Transform* t = hit.transform();
    return t && t->gameObject() && t->gameObject()->tag() == tag;
}

// ---------------------------------------------------------------- frame phases

bool Tower::NextMoveTarget() {
    // Moves curMoveIndex on until it names a position that is still to be reached, and tells
    // whether there is one. Reached means a squared distance of at most 10, or about 3.2 units.
    // With fewer than two positions the shooter stays where it is.
    int n = static_cast<int>(movePositions.size());
    if (n < 2) return false;
    // Ping-pong over the list; at most one full sweep each way, so coinciding neighbours cannot
    // keep the search going for ever.
    for (int guard = 0; guard < 2 * n; ++guard) {
        if ((m_LogicPosition - movePositions[static_cast<size_t>(curMoveIndex)]).SqrMagnitude() > kReachSqr)
            return true;
        // At either end the direction flips, so three positions are visited as 0, 1, 2, 1, 0.
        int nextIndex = curMoveIndex + curMoveDir;
        if (nextIndex < 0 || nextIndex >= n) {
            curMoveDir = -curMoveDir;
            nextIndex = curMoveIndex + curMoveDir;
        }
        curMoveIndex = nextIndex;
    }
    return (m_LogicPosition - movePositions[static_cast<size_t>(curMoveIndex)]).SqrMagnitude() > kReachSqr;
}

void Tower::UpdateLogic() {
    // Just the ready ball is stepped; the one behind it waits.
    if (!balls.empty()) balls[0]->UpdateLogic();
    if (m_Miner) m_Miner->UpdateLogic();
    // Comes after the claw's step and before the gauge's. The gauge then sees the claw go Idle in
    // the same frame and starts its countdown without delay, and `isclaw` is read from the gauge's
    // newest state.
    if (m_MinerInFrames > 0 && --m_MinerInFrames == 0) MinerArrived();
    if (m_MinerTime) {
        m_MinerTime->UpdateLogic();
        isclaw = m_MinerTime->IsMinerClow();
    }
    if (m_TowerDarts) m_TowerDarts->UpdateLogic();
    if (moveType == TowerMoveType::Linear) {
        RecordLastPos();
        if (NextMoveTarget()) {
            Vector3 target = movePositions[static_cast<size_t>(curMoveIndex)];
            Vector3 d = target - m_LogicPosition;
            // A move speed of 50 gives (0.5 + 1) * 2 = 3 units per logic frame, and a speed of 0
            // still gives 2.
            float step = (moveSpeed / 100.0f + 1.0f) * 2.0f;
            float len = d.Magnitude();
            // The last step is cut to the remaining distance, so the shooter does not run past its
            // target.
            m_LogicPosition = len <= step ? target : m_LogicPosition + d * (step / len);
        }
    }
    if (state == TowerState::Fire) {
        // Starts at -270 and falls by one degree per logic frame: after 90 frames it reaches -360
        // and wraps to 0. Leaving the Fire state sets it back to -270.
        fireAngle -= 1;
        if (fireAngle <= -360) fireAngle += 360;
    } else {
        fireAngle = -270;
    }
}

void Tower::UpdateRender() {
    if (isShowAimLine) RefreshAimLine();
}

void Tower::UpdateRenderPosition(float interpolation) {
    FrameObject::UpdateRenderPosition(interpolation);
    // The balls are drawn between their last and current logic positions. This covers both balls
    // of the queue, although only the first is stepped.
    for (size_t i = balls.size(); i-- > 0;) balls[i]->UpdateRenderPosition(interpolation);
    if (m_Miner) m_Miner->UpdateRenderPosition(interpolation);
}

void Tower::PlaySwitchAnim(bool isFirst) {
    // The first showing is no switch, so it makes neither sound nor movement.
    if (!IsLoaded() || isFirst) return;
    SoundManager::PlayAudioEffect("SwitchMask");
    if (plat::GameObject* go = GetGameObjectRaw()) {
        if (auto* animator = go->GetComponent<plat::Animator>()) {
            int idle = -1;
            switch (state) {
                case TowerState::Normal:
                case TowerState::Snow:
                    idle = 0;
                    break;
                case TowerState::Silent:
                    idle = 1;
                    break;
                case TowerState::Bee:
                    idle = 2;
                    break;
                case TowerState::Fire:
                case TowerState::FireSilent:
                    idle = 3;
                    break;
                default:
                    break;
            }
            // States without a number here, the boss states among them, leave the animator's
            // parameter as it was.
            if (idle >= 0) animator->SetInteger("idle", idle);
            if (animator->HasState("body_simple_jump")) {
                animator->Play("body_simple_jump");
                animator->Evaluate(0);
            }
        }
    }
}

void Tower::PlayOutAnim() {
    PlayAnim("body_simple_Out");
}

// ---------------------------------------------------------------- queue

std::optional<BallStyle> Tower::RandomBallStyle(bool isTower) {
    // Every path that cannot pick a style falls back on the last one, and leaves the run count
    // alone.
    if (!playerData || !playerData->m_BallElement) return lastBallStyle;
    std::optional<BallStyle> style =
        playerData->m_BallElement->RandomBallStyle(isTower, std::nullopt, preBallInfo);
    if (!style) return lastBallStyle;
    // Keeps the style and length of the current run, which is handed to the next pick. Picks of 3,
    // 3, 1 leave (3, 1), (3, 2) and (1, 1).
    if (static_cast<int>(*style) == preBallInfo.first)
        ++preBallInfo.second;
    else
        preBallInfo = {static_cast<int>(*style), 1};
    lastBallStyle = *style;
    return style;
}

// Makes a ball that belongs to no path and waits in the "backup" state. The result can be null, so
// callers test it before they touch the queue.
BaseBall* Tower::MakeQueueBall(BallStyle style) {
    BaseBall* ball = UtilsCore::GetBallObj(style);
    if (!ball) return nullptr;
    ball->Init(playerData, nullptr, 0);
    ball->InitData(style, style, ExtraObstacleType::None, SpecialCollectType::None, nullptr, BallStyle::None,
                   BallStyle::None, nullptr);
    ball->TransitionState("backup");
    return ball;
}

// Fills the queue up to two balls. Styles waiting in the backup pool come first, and a random one
// is picked when the pool is empty. If a ball cannot be made it stops, leaving the queue short;
// callers must not count on two balls.
void Tower::GenerateBall() {
    if (!playerData || !playerData->m_BallElement) return;
    BallElement& be = *playerData->m_BallElement;
    while (balls.size() < 2) {
        BallStyle style;
        if (be.BackupPoolCount() > 0)
            style = be.GetBackupBallVo().style;
        else
            style = RandomBallStyle(true).value_or(lastBallStyle);
        BaseBall* ball = MakeQueueBall(style);
        if (!ball) {
            plat::Debug::LogError("炮台生成球失败");
            return;
        }
        balls.push_back(ball);
        SetReadyBallPos();
    }
}

// Places the queue by index: ball 0 on the shooting seat at full size, ball 1 on the backup seat
// at half size. It has to run after every change of the queue, because picture, aim line colour
// and bomb fuse follow from it too.
void Tower::SetReadyBallPos() {
    for (size_t i = 0; i < balls.size(); ++i) {
        BaseBall* b = balls[i];
        b->InitModel();
        b->m_LogicPosition = Vector3{};
        b->m_LastPosition = Vector3{};
        // A bomb can carry a turn of its own, so it is set upright before it takes its seat.
        if (b->Style() == BallStyle::Bomb) b->SetLocalEulerAngles(Vector3{});
        plat::Transform* root = IsLoaded() ? GetTransform() : nullptr;
        // Without a template the balls still get their models and zero positions; Awake calls
        // again once the seats exist.
        if (!root) continue;
        plat::Transform* seat = root->Find(i == 0 ? "body/shoot_trans" : "body/backup_trans");
        if (seat) b->SetParent(seat, false);
        b->SetLocalPosition(Vector3{});
        b->SetLocalScale(i == 0 ? Vector3{1, 1, 1} : Vector3{0.5f, 0.5f, 1});
    }
    if (isShowAimLine && !balls.empty()) ShowAimLineFor(balls[0]->Style());
    if (IsLoaded()) UpdateSmallBallSprite();
    ArmBombFuse();
}

// The aim line takes the ready ball's colour (white for special balls) and grows from nothing
// when it appears.
void Tower::ShowAimLineFor(BallStyle ready) {
    // The seven paths are built on the first call and then shared, so a change of colour makes no
    // new strings.
    static const std::array<std::string, 7> kLinePictures = [] {
        std::array<std::string, 7> a;
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = "Assets/Arts/Textures/Scene/TowerLine/" + std::to_string(i) + ".png";
        return a;
    }();
    plat::Transform* root = IsLoaded() ? GetTransform() : nullptr;
    if (!root) return;
    // The scale is set to nothing just at the moment the line appears; RefreshAimLine then lets it
    // grow frame by frame.
    if (!aimLineActive && !IsSilentLike(state)) {
        aimLineActive = true;
        SetBodyActive("body/aim_line", true);
        if (plat::Transform* line = root->Find("body/aim_line")) line->SetLocalScale({1, 0, 0});
    }
    const int style = static_cast<int>(ready);
    // Styles 0 to 5 have their own picture; a bomb or another special style takes picture 6.
    const int colour = style >= 0 && style <= 5 ? style : 6;
    if (colour == aimLineLastColor) return;
    if (plat::Transform* pic = root->Find("body/aim_line/line"))
        if (auto* r = pic->gameObject()->GetComponent<plat::SpriteRenderer>()) {
            r->sprite = kLinePictures[static_cast<size_t>(colour)];
            // The colour is remembered after the picture has really been set. If the node was
            // missing, the next call tries again.
            aimLineLastColor = colour;
        }
}

void Tower::UpdateSmallBallSprite() {
    static const std::array<std::string, 100> kSmallPictures = [] {
        std::array<std::string, 100> a;
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = "Assets/Arts/Textures/Scene/SmallBall/" + std::to_string(i) + ".png";
        return a;
    }();
    if (balls.size() != 2) return;
    plat::Transform* root = GetTransform();
    plat::Transform* t = root ? root->Find("body/backup_trans/smallBall") : nullptr;
    auto* r = t ? t->gameObject()->GetComponent<plat::SpriteRenderer>() : nullptr;
    if (!r) return;
    const BaseBall* next = balls[1];
    const int style = static_cast<int>(next->Style());
    // The range test protects the table of 100 paths. A special ball has no small picture, so the
    // renderer is switched off for it.
    if (next->IsNormal(false) && style >= 0 && style < 100) {
        r->sprite = kSmallPictures[static_cast<size_t>(style)];
        r->SetEnabled(true);
    } else {
        r->SetEnabled(false);
    }
}

// A bomb that stays ready for a second lights its fuse; any other ready ball puts it out.
void Tower::ArmBombFuse() {
    const bool bomb = !balls.empty() && balls[0]->Style() == BallStyle::Bomb;
    // Covers a bomb that was fired, swapped or replaced: the waiting timer is dropped, and a loop
    // already sounding is stopped.
    if (!bomb) {
        m_BombFuseTimer.Dispose();
        if (m_FuseLit) SoundManager::StopLoopAudio("BombIgnite");
        m_FuseLit = false;
        return;
    }
    m_BombFuseTimer = TimerManager::Instance().Delay(1000, [this] {
        // A fuse that is already lit is stopped first, so two loops never sound over each other.
        // The front ball is then tested again, since the queue may have changed during the second.
        if (m_FuseLit) SoundManager::StopLoopAudio("BombIgnite");
        m_FuseLit = !balls.empty() && balls[0]->Style() == BallStyle::Bomb;
        if (m_FuseLit) SoundManager::PlayAudioEffect("BombIgnite", true);
    });
}

// Swaps the two balls. A special ball in front cannot be swapped away, so a bomb or energy ball
// has to be fired. The second ball is not tested and may be special.
void Tower::Exchange() {
    if (balls.empty() || !balls[0]->IsNormal(false)) return;
    PlayAnim("tower_0_switch");
    SoundManager::PlayAudioEffect("SwitchBall");
    std::reverse(balls.begin(), balls.end());
    SetReadyBallPos();
}

bool Tower::IsEnergyBall() const {
    return !balls.empty() && balls[0]->Style() == BallStyle::Energy;
}

void Tower::SetEnergyEff(bool show) {
    SetBodyActive("body/effect_energy_Loop", show);
}

// Puts a ball of the given style in front. A queue of A, B becomes new, A, while B goes to the
// backup pool, from which GenerateBall draws before picking at random. It needs a full queue and
// does nothing without one.
void Tower::Replace(BallStyle ballStyle) {
    Log::I("替换待发射球风格 = ", ballStyle);
    if (balls.size() != 2 || !playerData || !playerData->m_BallElement) return;
    BaseBall* made = MakeQueueBall(ballStyle);
    // The new ball is made before anything is changed, so a failure here leaves the queue whole.
    if (!made) return;
    BaseBall* oldNext = balls[1];
    playerData->m_BallElement->PushBackupBallVo(
        BallVo(oldNext->Style(), oldNext->ClearStyle(), ExtraPropType::None, ExtraObstacleType::None,
               SpecialCollectType::None, oldNext->vo.extraParams, ""));
    oldNext->TransitionState("died");
    balls[1] = balls[0];
    balls[0] = made;
    SetReadyBallPos();
    if (ballStyle == BallStyle::Energy && playerData->IsPlaying())
        TypeEventSystem::Send(EventType::PlayScreenEffect{ScreenEffectType::Energy});
}

// Turns the whole queue into one style. With a count of 5, two balls are made for the queue and
// three more go to the backup pool to follow them. The balls that were queued are kept in the pool
// as well, as styles, while their objects die.
void Tower::ReplaceList(BallStyle ballStyle, int count) {
    if (count < 2) {
        Replace(ballStyle);
        return;
    }
    if (!playerData || !playerData->m_BallElement) return;
    BallElement& be = *playerData->m_BallElement;
    for (BaseBall* b : balls) {
        be.PushBackupBallVo(BallVo(b->Style(), b->ClearStyle(), ExtraPropType::None, ExtraObstacleType::None,
                                   SpecialCollectType::None, b->vo.extraParams, ""));
        b->TransitionState("died");
    }
    balls.clear();
    for (int i = 0; i < count - 2; ++i)
        be.PushBackupBallVo(BallVo(ballStyle, ballStyle, ExtraPropType::None, ExtraObstacleType::None,
                                   SpecialCollectType::None, nullptr, ""));
    for (int i = 0; i < 2; ++i)
        if (BaseBall* b = MakeQueueBall(ballStyle)) balls.push_back(b);
    SetReadyBallPos();
}

// Takes the ready ball away with a burst but without a shot: nothing flies and no ShootBall
// message is sent.
void Tower::ClearShootBall() {
    if (!balls.empty()) {
        BaseBall* ready = balls[0];
        // Taken out before GenerateBall, which adds a ball only when there is room. The pointer
        // stays in use until the ball dies below, because its style still decides the effects.
        balls.erase(balls.begin());
        GenerateBall();
        if (ready->Style() == BallStyle::Energy) {
            TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::Energy});
            SetEnergyEff(false);
        }
        // The shoot burst takes the ball's colour (a tint stands in for the per-colour texture).
        Vector2 at = ShootPoint();
        BallStyle style = ready->Style();
        EffectManager::Instance().Play(
            10146, {at.x, at.y, 0}, [style](BaseEffect* e) { e->SetColor(NormalBall::StyleColor(style)); });
        ready->TransitionState("died");
    }
    PlayAnim("shoot");
}

// Converts the queue to darts once the darts report that they are ready. DoShootAction calls it
// after each shot without the animation, which is how a conversion held back by a special ball is
// caught up.
void Tower::TowerDarts(bool isPlayAnim) {
    if (!m_TowerDarts || !m_TowerDarts->IsTowerDarts() || balls.empty()) return;
    // An energy or bomb ball in front holds the conversion back until it is fired.
    BallStyle ready = balls[0]->Style();
    if (ready == BallStyle::Energy || ready == BallStyle::Bomb) return;
    m_TowerDarts->TowerDartsPress();
    ReplaceList(BallStyle::DartsBall, ::TowerDarts::kMaxDarts);
    if (isPlayAnim) {
        m_TowerDarts->isShowEffect(true);
        PlayTowerDartsAnim();
    }
}

void Tower::PlayTowerDartsAnim() {
    if (TouchView* touch = TouchView::Instance()) touch->ClearSpaceCount();
    if (plat::Transform* root = IsLoaded() ? GetTransform() : nullptr)
        if (plat::Transform* seat = root->Find("body/shoot_trans"))
            seat->SetLocalPosition(Vector3{0, -100, 0});
    PlayAnim("tower_Darts");
    SoundManager::PlayAudioEffect("Shuriken_Ready");
}

// Any state other than Miner means the normal body. MinerTime calls this with Miner when the claw
// comes and with Tower when it has left.
void Tower::MinerTransitionState(TowerBodyState state_) {
    bodyState = state_ == TowerBodyState::Miner ? TowerBodyState::Miner : TowerBodyState::Tower;
    if (bodyState == TowerBodyState::Miner) {
        // In is not Idle, so throws are refused during the 16 frames until MinerArrived.
        if (m_Miner) m_Miner->TransitionState(MinerState::In);
        // The claw is ready a third of a second later (counted in logic frames, so a replay
        // sees it at the same frame).
        m_MinerInFrames = kMinerInFrames;
        return;
    }
    // An arrival that is still counting is cancelled, or it would switch the claw body on after
    // the shooter had gone back to normal.
    m_MinerInFrames = 0;
    if (m_Miner) m_Miner->TransitionState(MinerState::Idle);
    SetBodyActive("minerBody", m_TowerDarts != nullptr);
    SetBodyActive("body", true);
    // A main collect level that needs no more claw targets ends the claw for good.
    LevelManager& lm = LevelManager::Instance();
    LevelInfo* level = lm.PlayingLevelConfig();
    if (m_MinerTime && playerData && playerData->m_ResultElement && lm.playingLevelType == LevelType::Theme &&
        level && level->MainTargetType() == TargetType::Collect) {
        // Boxes, gold and fish are the targets asked about. When none of the three is needed any
        // more, the gauge is released and can start no further claw.
        const ResultElement& result = *playerData->m_ResultElement;
        if (!result.BallStyleIsNeed(BallStyle::ChristmasBox) &&
            !result.BallStyleIsNeed(BallStyle::GoldBall) && !result.BallStyleIsNeed(BallStyle::FishBall))
            m_MinerTime->Release();
    }
}

// Runs when the arrival count reaches zero. It swaps the two bodies and sets the claw to Idle,
// which allows throws and lets the gauge begin its countdown.
void Tower::MinerArrived() {
    const LevelManager& lm = LevelManager::Instance();
    if (lm.towerBodyState == TowerBodyState::Cat)
        SoundManager::PlayAudioEffect("FishRush");
    else if (lm.towerBodyState == TowerBodyState::Miner && lm.playingLevelType != LevelType::Christmas)
        SoundManager::PlayAudioEffect("GoldRush");
    TypeEventSystem::Send(EventType::MinerGoldLight{true});
    SetBodyActive("minerBody", true);
    SetBodyActive("body", false);
    if (m_Miner) m_Miner->TransitionState(MinerState::Idle);
}

// Gives a queued ball a new colour when its old one has died out on the track, so the player is
// not left with a ball that can match nothing. It changes nothing once the game is over.
void Tower::CheckBallStyle() {
    GameData* p0 = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    if (!p0 || p0->IsOver() || !playerData || !playerData->m_BallElement) return;
    // A collect level whose collect targets are all met keeps its queue.
    if (const ResultElement* result = playerData->m_ResultElement.get();
        result && result->targetType == TargetType::Collect && !result->HasUnfinishedCollect())
        return;
    BallElement& be = *playerData->m_BallElement;
    for (size_t i = 0; i < balls.size(); ++i) {
        BaseBall* b = balls[i];
        int style = static_cast<int>(b->Style());
        // Special balls keep their style. The range test protects the count list, which is indexed
        // by style.
        if (!b->IsNormal(false) || style < 0 || style >= static_cast<int>(be.styleCountList.size())) continue;
        if (be.styleCountList[static_cast<size_t>(style)] >= 1) continue;
        bool carried = false;
        // A count of zero is not yet the end of a colour, as special balls can still hide it. A
        // queued ball of style 3 keeps its colour while a diamond ball with clear style 3 lives.
        // Balls that are killed or dying do not count.
        be.AccessAllBalls([&](BaseBall* ball, int) {
            if (ball->m_IsKilled || ball->StateEquals("died")) return false;
            switch (ball->Style()) {
                case BallStyle::Sprite:
                case BallStyle::Discolour:
                case BallStyle::Diamonds:
                case BallStyle::FlashBall:
                case BallStyle::Sky:
                case BallStyle::DinosaurEgg:
                case BallStyle::DragonEyes:
                    carried = ball->ClearStyle() == b->Style();
                    break;
                case BallStyle::Crystall:
                    if (const auto* c = dynamic_cast<const CrystalBall*>(ball))
                        carried = c->CarriesColour(b->Style());
                    break;
                default:
                    break;
            }
            return carried;
        });
        if (carried) continue;
        // The ball is recoloured in place and stays on its seat. Just the small picture of the
        // second ball has to be brought up to date by hand.
        if (std::optional<BallStyle> s = RandomBallStyle(true)) b->SetStyle(*s, *s);
        if (i == 1) UpdateSmallBallSprite();
    }
}

// ---------------------------------------------------------------- shots

void Tower::Shoot() {
    // Records the shot and leaves the firing to ShootBallAction, so a live shot and a replayed one
    // go the same way. The tests made here keep a shot that cannot happen out of the record.
    if (!playerData) return;
    if (bodyState == TowerBodyState::Miner) {
        // The claw throws again only after it is back at rest; a press during a throw, its arrival
        // or its leaving is dropped.
        if (!m_Miner || m_Miner->State() != MinerState::Idle) return;
        Utils::Vibrate(1);
        ActionManager::Instance().RecordAndDoAction(
            ActionInfo(GameController::g_CurLogicFrame, ActionType::ShootMiner, playerData->PlayerID,
                       ActionManager::ShootArgs(ShootPoint(), m_MinerUp)));
        return;
    }
    Log::I("发射球");
    // Needs a ball to fire and at least one ball under way on the track.
    if (balls.empty() || !playerData->m_BallElement || playerData->m_BallElement->goingBallCount < 1) return;
    Utils::Vibrate(1);
    // The shot's text is built once and moved into the record.
    ActionManager::Instance().RecordAndDoAction(ActionInfo(
        GameController::g_CurLogicFrame, ActionType::ShootBall, playerData->PlayerID, ShootArgsText()));
}

// Works from the values in the event, not from the current aim, which may have moved since the
// record was made.
void Tower::ShootBallAction(const EventType::ShootBallAction& e) {
    if (!playerData || playerData->IsOver()) return;
    if (bodyState == TowerBodyState::Miner) {
        if (m_Miner && m_Miner->State() == MinerState::Idle) {
            // The recorded direction aims the claw, so a replay throws the same hook.
            if (e.shootDir.SqrMagnitude() > 0) m_MinerUp = e.shootDir;
            m_Miner->TransitionState(MinerState::HookOut);
        }
        // Returns in claw mode even if no throw was possible, so a shot never falls through and
        // fires a ball.
        return;
    }
    DoShootAction(e.shootPos, e.shootDir);
}

void Tower::PlayDelayedShotEffect(int effectId) {
    // At the ready ball (zero without one), y relative to the first player root, turned as the
    // seat of the ready ball was at the shot.
    Vector3 at{0, 0, 0};
    if (!balls.empty())
        if (auto p = balls[0]->Position()) at = *p;
    // The seat's world height is brought to the same base that ShootPoint uses.
    at.y -= PlayerRootY();
    float angle = 0;
    if (plat::Transform* root = GetTransform())
        if (plat::Transform* t = root->Find("body/shoot_trans")) angle = t->eulerAngles().z;
    // The effect waits in a small ring so the timer's action captures one index and fits the
    // callback's own storage; eight are far more than can wait 0.3 s at once.
    struct Pending {
        int effectId;
        Vector3 at;
        float angle;
    };
    static std::array<Pending, 8> s_Pending{};
    static size_t s_Next = 0;
    // The index walks round the eight places: the ninth effect, counter value 8, uses slot 0
    // again. A slot must therefore have been played before it is reused.
    const size_t slot = s_Next++ % s_Pending.size();
    s_Pending[slot] = {effectId, at, angle};
    TimerManager::Instance()
        .Delay(300,
               [slot] {
                   const Pending& p = s_Pending[slot];
                   if (auto e = EffectManager::Instance().Play(p.effectId, p.at))
                       e->SetRotation({0, 0, p.angle});
               })
        .Detach();
}

// Carries out a shot in three steps: animation and sound by state, then the mirror's answer, then
// the ball itself. Silenced states stop after the second step.
void Tower::DoShootAction(Vector2 shootPos, Vector2 shootDir) {
    switch (state) {
        case TowerState::Normal: {
            PlayAnim("shoot");
            bool darts = !balls.empty() && balls[0]->Style() == BallStyle::DartsBall;
            SoundManager::PlayAudioEffect(darts ? "ShurikenShoot" : "Shoot");
            break;
        }
        case TowerState::Silent:
        case TowerState::BossSilent:
            PlayDelayedShotEffect(10052);
            PlayAnim("black_shoot");
            SoundManager::PlayAudioEffect("Slience");
            break;
        case TowerState::Bee:
            PlayDelayedShotEffect(10123);
            PlayAnim("body_shake_shoot");
            SoundManager::PlayAudioEffect("Slience2");
            break;
        case TowerState::Fire:
            PlayAnim("body_fire_shoot");
            break;
        default:
            break;
    }
    if (TowerMirror* mirror = MirrorShooter()) {
        // The mirror answers the recorded shot, so a replay mirrors it the same way; a reversed
        // body turns the player's shot, never the mirror's aim.
        const bool reversed = state == TowerState::Fire || state == TowerState::BossFire;
        mirror->AimAlong(reversed ? shootDir : -shootDir);
        mirror->DoShootAction();
    }
    // The silenced shooter plays its failed shot but keeps its ball, so the queue is not touched.
    // The mirror has already fired by now.
    if (state == TowerState::Silent || state == TowerState::Bee || state == TowerState::FireSilent ||
        state == TowerState::BossSilent)
        return;
    if (balls.empty()) {
        Log::E("异常：炮塔内没有球");
        return;
    }
    BaseBall* ball = balls[0];
    // The screen effect goes on if another energy ball follows, and ends with the last one.
    if (ball->Style() == BallStyle::Energy && (balls.size() < 2 || balls[1]->Style() != BallStyle::Energy)) {
        TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::Energy});
        SetEnergyEff(false);
    }
    // The order of these three calls counts. With a bomb ahead of ball A and the darts ready,
    // taking the bomb out leaves A in front, TowerDarts can then replace A by two darts, and
    // GenerateBall finds the queue full. Filling up first would make a ball just to throw it into
    // the pool.
    balls.erase(balls.begin());
    TowerDarts(false);
    GenerateBall();

    ball->m_LogicPosition = Vector3{shootPos.x, shootPos.y, 0};
    // Equal positions keep the ball from being drawn on a streak between its seat and the start of
    // its flight.
    ball->m_LastPosition = ball->m_LogicPosition;
    ball->shootDirction = shootDir;
    // The ball leaves the seat for the ball root, so later turns of the shooter no longer move it.
    // Its scale is set to full size as well.
    if (playerData->BallRoot()) ball->SetParent(playerData->BallRoot(), false);
    ball->SetLocalScale(Vector3{1, 1, 1});
    ball->SetLocalPosition(ball->m_LogicPosition);
    plat::Transform* root = IsLoaded() ? GetTransform() : nullptr;
    if (root && ball->Style() == BallStyle::Bomb) {
        // A bomb takes over the body's turn and so flies pointing the way it was aimed.
        if (plat::Transform* body = root->Find("body")) ball->SetLocalEulerAngles(body->localEulerAngles());
    }
    if (ball->Style() == BallStyle::DartsBall && m_TowerDarts) m_TowerDarts->SubDarts();
    // The one-element list is reused for every shot. It carries the speed factor: 1, or more with
    // the aim line booster.
    m_ShootArgs[0] = shootSpeed;
    ball->TransitionState("shooting", m_ShootArgs);
    // Sent when the ball is already in its "shooting" state, so a listener finds the shot under
    // way and the queue refilled.
    TypeEventSystem::Send(EventType::ShootBall{ball->Style()});
}

// ---------------------------------------------------------------- events

void Tower::OpeningStageChange(const EventType::OpeningStageChange& e) {
    switch (e.stage) {
        case OpeningStage::Camera:
            // The flag keeps a repeated Camera stage from filling the queue again within a level;
            // Release clears it.
            if (!isGenerated) {
                GenerateBall();
                isGenerated = true;
            }
            break;
        case OpeningStage::PropBombEffect:
            EffectManager::Instance().Play(10058, plat::Vector3{ShootPoint().x, ShootPoint().y, 0});
            if (playerData &&
                playerData->m_BeforeElement->ContainsOffSite(static_cast<int>(OffSitePropType::ThreeBombs)))
                SoundManager::PlayAudioEffect("GetBomb");
            break;
        case OpeningStage::PropBomb:
            // Replace needs two queued balls, so the bomb can be put in front just because the
            // Camera stage has already filled the queue.
            if (playerData &&
                playerData->m_BeforeElement->ContainsOffSite(static_cast<int>(OffSitePropType::ThreeBombs)))
                Replace(BallStyle::Bomb);
            break;
        default:
            break;
    }
}

void Tower::ClearBall(const EventType::ClearBall&) {
    CheckBallStyle();
}
void Tower::GoingBallChange(const EventType::GoingBallChange&) {
    CheckBallStyle();
}
void Tower::CheckTowerBallColor(const EventType::CheckTowerBallColor&) {
    CheckBallStyle();
}
void Tower::BallBreakChange(const EventType::BallBreak&) {
    CheckBallStyle();
}
