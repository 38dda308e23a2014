/*
 * Runs the tentacle's cycle on logic frames: m_type tells whether it is up, delayFrame when it
 * next changes, standFrame when a rise turns into a wall, and a false m_IsKilled that it blocks.
 * UpdateLogic switches the cycle first, then poses the bones, then tests the shots, so hits are
 * judged on this frame's pose. LateUpdateLogic and the ClearWood handler can end a stand early
 * through KnockDown. Hit tests go through Touches, which works out the boxes from the bones'
 * present angles.
 */
#include "level/scene/Tentacle.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/EventType.h"
#include "core/UtilsPhysics.h"
#include "core/UtilsTime.h"
#include "core/VornObject.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/SkillObject.h"

namespace {
// How far each bone, foot first, is curled while rising or sinking, how far it sways while the
// tentacle stands, and the sway's phase along the tentacle.
constexpr float kCurl[Tentacle::BoneCount] = {35, 30, 25};
constexpr float kSway[Tentacle::BoneCount] = {4, 7, 10};
// In radians: with a sway of 100 frames, the tip's 1.4 puts it about 22 frames ahead of the foot.
constexpr float kPhase[Tentacle::BoneCount] = {0, 0.7f, 1.4f};
// Each bone is a child of the one before, so turning or hiding the foot carries the rest along.
constexpr const char* kBonePaths[Tentacle::BoneCount] = {"model/bone1", "model/bone1/bone2",
                                                         "model/bone1/bone2/bone3"};

int Now() {
    return GameController::g_CurLogicFrame;
}
}  // namespace

Tentacle::Tentacle(int kind_) : BaseAdornment(ClassNameOf(kind_)), kind(kind_) {
    RegisterTentacleBox();
}

// Kind 1 and any unknown kind share the plain name. Being static, this can run before the base
// class is built.
const char* Tentacle::ClassNameOf(int k) {
    switch (k) {
        case 2:
            return "Tentacle2";
        case 3:
            return "Tentacle3";
        case 4:
            return "Tentacle4";
        default:
            return "Tentacle";
    }
}

void Tentacle::InitData() {
    // The registrations are held in members and last until Release disposes of them.
    m_ClearWood = TypeEventSystem::Register<EventType::ClearWood>(this, &Tentacle::ClearTentacle);
    m_Opening =
        TypeEventSystem::Register<EventType::OpeningStageChange>(this, &Tentacle::OpeningIsOverCallback);
    StopEffects();
    // The level file's mirror flag has no effect: the first list entry mirrors a tentacle.
    const bool mirrored = !paramList.empty() && paramList[0].style >= 1;
    // Mirroring is a negative x scale; UpdateInfo applies the same scale to the hit boxes, so
    // picture and boxes agree.
    scale = {mirrored ? -1.0f : 1.0f, 1, 1};
    if (plat::GameObject* view = View()) view->transform()->SetLocalScale(scale);
    frequency = param2 >= 1 ? static_cast<float>(param2) : 5.0f;
    // Taken before SinkExtra is added below, so the first wait never includes it. With param1 0
    // and param2 6 the first wait is 6 s and the later ones 7.833 s.
    oneFrequency = param1 >= 1 ? static_cast<float>(param1) : frequency;
    const bool halves = kind == 1;
    // For kind 1 a param3 of 7 gives 3.5 s, and 6.167 s once StandExtra is added. The fallback of
    // 8 s is not halved.
    continueTime = param3 > 0 ? (halves ? param3 * 0.5f : param3) : 8.0f;
    easterTime = param4 > 0 ? (halves ? param4 * 0.5f : param4) : 5.0f;
    // Here this flag means "not a wall": it stays true under water and during a rise, and turns
    // false only while the tentacle stands.
    m_IsKilled = true;
    ShowModel(false);
    frequency += SinkExtra;
    continueTime += StandExtra;
    m_type = TentacleType::UnderWater;
    standFrame = 0;
    riseCount = 0;
    // Kind 2 counts from now; for the others 0 means "not started", and the first UpdateLogic
    // begins the wait.
    delayFrame = kind == 2 ? Now() + UtilsTime::Seconds2Frame(oneFrequency) : 0;
    // Must come before StartPose, which turns the bones through these handles.
    BindBones();
    StartPose(Pose::None, Now());
}

// The template is shown anew for every set-up: bind its bones and hit boxes once here.
void Tentacle::BindBones() {
    // Old handles go first, so a set-up without a view ends with no bones and no boxes instead of
    // those of an earlier view.
    m_TentacleBox.clear();
    for (auto& b : m_Bones) b = {};
    m_Model = {};
    plat::GameObject* view = View();
    if (!view) return;
    plat::Transform* root = view->transform();
    for (int i = 0; i < BoneCount; ++i) m_Bones[i] = MakeTransformHandle(root->Find(kBonePaths[i]));
    m_Model = MakeTransformHandle(root->Find("model"));
    std::vector<TentacleBox*> boxes;
    view->GetComponentsInChildren<TentacleBox>(boxes, true);
    for (TentacleBox* box : boxes) {
        // The box keeps its list between set-ups. Without the clear, a second binding would list
        // each bone twice and double the angle summed in UpdateInfo.
        box->m_Transforms.clear();
        // The box's bone paths start at the view's root, not at the box.
        for (const std::string& path : box->bones)
            box->m_Transforms.push_back(MakeTransformHandle(root->Find(path)));
        m_TentacleBox.push_back(plat::MakeHandle(box));
    }
}

void Tentacle::OpeningIsOverCallback(const EventType::OpeningStageChange&) {}

void Tentacle::UpdateLogic() {
    const int now = Now();
    if (delayFrame == 0) delayFrame = now + UtilsTime::Seconds2Frame(oneFrequency);
    // Strictly less: a delayFrame of 1250 takes effect on frame 1251.
    if (delayFrame < now) {
        if (m_type == TentacleType::UnderWater)
            Rise(now);
        else
            Sink(now);
    }
    // The rise animation's event makes it a wall; only a tentacle still up takes it.
    if (standFrame != 0 && now >= standFrame) {
        standFrame = 0;
        if (m_type == TentacleType::Water) m_IsKilled = false;
    }
    // Runs under water too, since this is also what hides the bones once the sinking is over.
    ApplyPose(now);
    if (!IsBlocking() || !m_PlayerData || !m_PlayerData->m_BallElement) return;
    std::vector<BaseBall*>& shots = m_PlayerData->m_BallElement->shootBalls;
    // Goes from the newest entry back and leaves right after the first hit, so the loop does not
    // go on over a list that OnShooted may have changed.
    for (size_t i = shots.size(); i-- > 0;) {
        BaseBall* ball = shots[i];
        if (ball && Touches(ball->m_LogicPosition, ShotRadius)) {
            // One ball a frame: the rest are tested on the next frame.
            ball->OnShooted(this);
            return;
        }
    }
}

void Tentacle::LateUpdateLogic() {
    if (!IsBlocking() || !m_PlayerData || !m_PlayerData->m_SkillObjectElement) return;
    for (SkillObject* s : m_PlayerData->m_SkillObjectElement->SkillObjects()) {
        // Other skill objects pass through without effect.
        if (!s || (s->type != SkillObjectType::RocketFly && s->type != SkillObjectType::BoomerangFly))
            continue;
        if (Touches(s->m_LogicPosition, FlightRadius)) {
            KnockDown();
            return;
        }
    }
}

void Tentacle::ClearTentacle(const EventType::ClearWood& e) {
    // A blast that arrives while the tentacle is under water, rising or sinking changes nothing.
    if (!IsBlocking()) return;
    if (Touches({e.position.x, e.position.y, 0}, e.rotation)) KnockDown();
}

void Tentacle::Rise(int now) {
    m_type = TentacleType::Water;
    ++riseCount;
    // Counted from the start of the rise, so the time as a wall is shorter by StandEventFrames.
    // m_IsKilled is left true here; UpdateLogic clears it when standFrame is reached.
    delayFrame = now + UtilsTime::Seconds2Frame(continueTime);
    standFrame = now + StandEventFrames;
    // Comes first because the splash and the skeleton sit on or under the model object.
    ShowModel(true);
    PlayEffect("model/up");
    PlayModel("up", false);
    StartPose(Pose::Up, now);
}

void Tentacle::Sink(int now) {
    m_type = TentacleType::UnderWater;
    delayFrame = now + UtilsTime::Seconds2Frame(frequency);
    standFrame = 0;
    // Takes effect at once: shots pass from the first sinking frame, although the picture needs 25
    // frames to vanish. The wait set above includes those frames.
    m_IsKilled = true;
    PlayModel("down", false);
    PlayEffect("model/down");
    StartPose(Pose::Down, now);
}

// Like Sink, but with the death animation, the opposite curl and a wait of easterTime, which has
// no SinkExtra added. Clearing standFrame drops any wall event still pending.
void Tentacle::KnockDown() {
    m_type = TentacleType::UnderWater;
    delayFrame = Now() + UtilsTime::Seconds2Frame(easterTime);
    standFrame = 0;
    m_IsKilled = true;
    PlayModel("death", false);
    PlayEffect("model/down");
    StartPose(Pose::Death, Now());
}

void Tentacle::StartPose(Pose p, int now) {
    pose = p;
    poseFrame = now;
    // Poses at once instead of waiting for the next UpdateLogic, as a knock-down can come after
    // this frame's ApplyPose.
    ApplyPose(now);
}

float Tentacle::BoneAngle(Pose p, int frames, int i) {
    // A frame before the pose began counts as its first.
    const float t = static_cast<float>(std::max(frames, 0));
    switch (p) {
        case Pose::Up: {
            // Uncurls while it rises; standing from the rise's event on.
            if (frames >= StandEventFrames) return BoneAngle(Pose::Idle, frames - StandEventFrames, i);
            // The curl eases out with the square of the time left: at frame 10 of 20 the foot
            // stands at 35 * 0.25 = 8.75 degrees.
            const float k = t / static_cast<float>(StandEventFrames);
            return kCurl[i] * (1 - k) * (1 - k);
        }
        // Reached here from Up, with frames counted from the moment of standing. At frame 25 the
        // foot is at its full 4 degrees.
        case Pose::Idle:
            return kSway[i] *
                   std::sin(2 * plat::Mathf::PI * t / static_cast<float>(SwayPeriodFrames) + kPhase[i]);
        case Pose::Down:
        case Pose::Death: {
            // Sinking curls it towards the tracks, a knock-down away from them.
            const float k = std::min(t / static_cast<float>(SinkPoseFrames), 1.0f);
            // Grows evenly and then holds: 5 frames into 25 the foot is at 7 degrees, or -7 after
            // a knock-down.
            return (p == Pose::Down ? kCurl[i] : -kCurl[i]) * k;
        }
        case Pose::None:
            break;
    }
    // With no animation running, the bones rest fully curled.
    return kCurl[i];
}

void Tentacle::ApplyPose(int now) {
    const int frames = now - poseFrame;
    for (int i = 0; i < BoneCount; ++i)
        if (plat::Transform* bone = m_Bones[i].Get())
            bone->SetLocalEulerAngles({0, 0, BoneAngle(pose, frames, i)});
    // Under water once the sink is over: only the picture goes, the splash plays on.
    if (plat::Transform* foot = m_Bones[0].Get()) {
        const bool shown = pose == Pose::Up || pose == Pose::Idle ||
                           ((pose == Pose::Down || pose == Pose::Death) && frames < SinkPoseFrames);
        // Calls SetActive only when the state changes, not on every frame.
        if (foot->gameObject()->activeSelf() != shown) foot->gameObject()->SetActive(shown);
    }
}

void Tentacle::UpdateInfo(TentacleBox& box) const {
    // Up the bone chain to the tentacle's root, in its own space (the template's own place, turn
    // and scale of each part)...
    plat::Vector3 p{};
    float turn = 0;
    plat::Transform* t = box.transform();
    const plat::GameObject* view = View();
    const plat::Transform* root = view ? view->transform() : nullptr;
    // Stops short of the root, whose mirror, turn and place are applied after the loop; taking it
    // in here would count them twice.
    while (t && t != root) {
        const plat::Vector3 s = t->localScale();
        const float rad = t->localEulerAngles().z * plat::Mathf::Deg2Rad;
        const float c = std::cos(rad), sn = std::sin(rad);
        const float x = p.x * s.x, y = p.y * s.y;
        // Scale, then turn, then shift, at each level. A point at (10, 0) in an unscaled part
        // turned by 90 degrees and placed at (0, 5) comes out at (0, 15).
        p = {x * c - y * sn + t->localPosition().x, x * sn + y * c + t->localPosition().y, 0};
        t = t->parent();
    }
    for (const auto& bone : box.m_Transforms)
        if (const plat::Transform* b = bone.Get()) turn += b->localEulerAngles().z;
    // ...then its mirror, turn and place in the level.
    const float rad = static_cast<float>(r) * plat::Mathf::Deg2Rad;
    const float c = std::cos(rad), sn = std::sin(rad);
    // The mirror comes before the level turn; the other way round, a turned tentacle would have
    // its boxes on the wrong side.
    const float ox = p.x * scale.x, oy = p.y;
    box.m_Position = {logicPosition.x + ox * c - oy * sn, logicPosition.y + ox * sn + oy * c, 0};
    // Mirroring reverses the sense of the bones' turn but not of the level's: a bone sum of 30 on
    // a mirrored tentacle with r 90 gives 60.
    box.r = turn * scale.x + static_cast<float>(r);
}

// Recomputes each box just before testing it, as the bones move between calls. It stops at the
// first hit, so the boxes after that one keep their earlier position and angle.
bool Tentacle::Touches(plat::Vector3 at, float radius) {
    for (const auto& handle : m_TentacleBox) {
        TentacleBox* box = handle.Get();
        // A box whose object is gone is skipped.
        if (!box) continue;
        UpdateInfo(*box);
        plat::Vector2 u;
        if (UtilsPhysics::BoxCircleIntersect(box->m_Position, box->size.x, box->size.y, box->r, at, radius,
                                             u) > 0)
            return true;
    }
    return false;
}

// A missing skeleton or animation is passed over; the cycle and the hit boxes do not wait for the
// clip, as their timing comes from the logic frames.
void Tentacle::PlayModel(const char* animation, bool loop) {
    plat::GameObject* model = Child("model");
    auto* skeleton = model ? model->GetComponent<plat::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    skeleton->Initialize(true);
    if (skeleton->HasAnimation(animation)) skeleton->state().SetAnimation(0, animation, loop);
}

void Tentacle::ShowModel(bool shown) {
    if (plat::GameObject* model = Child("model")) model->SetActive(shown);
}

void Tentacle::PlayEffect(const char* name) {
    plat::GameObject* go = Child(name);
    if (auto* p = go ? go->GetComponent<plat::ParticleSystem>() : nullptr) p->Play();
}

void Tentacle::StopEffects() {
    for (const char* name : {"model/up", "model/down"}) {
        plat::GameObject* go = Child(name);
        if (auto* p = go ? go->GetComponent<plat::ParticleSystem>() : nullptr) p->Stop();
    }
}

void Tentacle::Release() {
    // Back to "not started", so an UpdateLogic after this would begin a fresh first wait.
    delayFrame = 0;
    standFrame = 0;
    // Disposed of before the base class releases, so no later blast reaches this tentacle.
    m_ClearWood.Dispose();
    m_Opening.Dispose();
    BaseAdornment::Release();
}
