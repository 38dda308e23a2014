/*
 * Runs a boss from its placement in a level to its return to the pool. InitData reads the table
 * row, fetches the skills, enters "idle" and listens for the opening stage that triggers the
 * entrance. From then on the logic phases drive the state machine and the skills, and hits end in
 * a change to the "hurt" state. Animations run on a frame counter kept here, and their callbacks
 * chain the entrance and exit steps. The exit sequences resume the halted level, send BossDied and
 * release the boss, which must first stop the timers, routines and callbacks that hold a pointer
 * to it.
 */
#include "actors/BaseBoss.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "actors/BossFactory.h"
#include "actors/bosses/BossStates.h"
#include "actors/bosses/skills/BaseBossSkill.h"
#include "actors/bosses/skills/BossSkillFactory.h"
#include "app/configs/BossConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/FlyRocket.h"
#include "fx/SoundManager.h"
#include "hud/GameWindow.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/SkillObject.h"

namespace {
constexpr int kStormBird = 7;
constexpr int kMechanical = 8;
constexpr int kCowboy = 9;
constexpr int kJoker = 11;
constexpr float kBallRadius = 41;
constexpr float kFlightRadius = 20.5f;
constexpr float kHalfUiWidth = 540;
constexpr float kLogicFrameSeconds = 0.02f;  // one logic frame

// The blast of a dying boss scatters where it likes: a generator of its own, never the level's.
std::minstd_rand& BlastRandom() {
    // The fixed seed is set once, on first use, so later blasts carry on the same sequence instead
    // of repeating the first one.
    static std::minstd_rand r{20251};
    return r;
}

// Fifteen bursts 0.2 s apart take about 3 s, with each offset between -120 and 119 on both axes,
// and then the closing effect plays. Release comes last because it stops this very routine and
// gives the boss back to its pool.
plat::Routine BlastRoutine(BaseBoss* boss) {
    const plat::Vector3 at = boss->LogicPosition();
    std::uniform_int_distribution<int> spread(-120, 119);
    for (int i = 0; i < 15; ++i) {
        const float a = static_cast<float>(spread(BlastRandom()));
        const float b = static_cast<float>(spread(BlastRandom()));
        EffectManager::Instance().Play(10049, at + plat::Vector3{a, b, 0});
        co_await plat::WaitSecondsRealtime(0.2f);
    }
    EffectManager::Instance().Play(10050, at);
    GameController::GameContinue();
    TypeEventSystem::Send(EventType::BossDied{});
    boss->Release();
}

// `then` is taken by value so that the coroutine keeps its own copy. The lambdas passed in are
// locals of EscapeSequence and are gone by the time the wait ends.
plat::Routine WaitThen(float seconds, std::function<void()> then) {
    co_await plat::WaitSecondsRealtime(seconds);
    then();
}
}  // namespace

BaseBoss::BaseBoss() {
    skills.reserve(3);
}

BaseBoss::~BaseBoss() = default;

void BaseBoss::Awake() {
    if (plat::GameObject* model = GetGameObject("model"))
        skeletonAnimation = plat::MakeHandle(model->GetComponent<plat::SkeletonAnimation>());
    Draw();
}

void BaseBoss::InitStateMachine() {
    stateMachine.AddState<StateBossIdle>(this);
    stateMachine.AddState<StateBossNoDefense>(this);
    stateMachine.AddState<StateBossAttack>(this);
    stateMachine.AddState<StateBossHurt>(this);
    stateMachine.AddState<StateBossEscape>(this);
    stateMachine.AddState<StateBossDied>(this);
}

// The player data and info are stored before InitAttribute, which looks up the row by info.id and
// hands playerData to each skill. A boss comes back here from its pool, so everything a former
// life could have changed is set again.
void BaseBoss::InitData(GameData* playerData_, const BossInfo& info_) {
    m_IsKilled = false;
    playerData = playerData_;
    info = info_;
    id = info.id;
    isDied = false;
    SkillIndex = 0;
    style = static_cast<BossStyle>(info.style);
    InitAttribute();
    m_LogicPosition = m_LastPosition = info.FixPosition();
    SetLocalPosition(m_LogicPosition);
    SetLocalEulerAngles(plat::Vector3{0, 0, static_cast<float>(info.r)});
    UpdateRenderPosition(0);
    // The states are added once per object and survive the pool; finding "idle" shows that this
    // has been done.
    if (!stateMachine.GetState("idle")) InitStateMachine();
    stateMachine.TransitionState("idle");
    m_OpeningReg = std::make_unique<TypeEventUnregister<EventType::OpeningStageChange>>(
        TypeEventSystem::Register<EventType::OpeningStageChange>(this, &BaseBoss::OpeningStageChange));
    if (IsLoaded()) Draw();
    OnInitData();
}

// Skills are appended without clearing the list, so this relies on Release having emptied it. A
// skill id that yields no skill is skipped, and the list may therefore be shorter than the row's.
void BaseBoss::InitAttribute() {
    const BossConfigData* row = BossConfig::GetData(info.id);
    if (!row) {
        // The level element refuses such an entry; a boss set up by hand still has a life.
        Log::E("Boss配置不存在：", info.id);
        hp = maxHp = 1;
        energy = maxEnergy = 0;
        return;
    }
    hp = maxHp = row->maxHp;
    energy = row->initialEnergy;
    maxEnergy = row->maxEnergy;
    perSecondFill = kDefaultPerSecondFill;
    isFinal = row->isFinal;
    hurtTime = row->hurtTime;
    for (int skillId : row->skills)
        if (BaseBossSkill* s = GetSkill(skillId)) skills.push_back(s);
}

BaseBossSkill* BaseBoss::GetSkill(int skillId) {
    BaseBossSkill* skill = BossSkillFactory::Get(skillId);
    // The skill is bound to this boss each time it is fetched, since it comes from a factory and
    // may have served another one.
    if (skill) skill->InitData(playerData, this, skillId);
    return skill;
}

// ---------------------------------------------------------------- logic phases

void BaseBoss::EarlyUpdateLogic() {
    // In all three phases the state machine runs before the skills, so a state change made here is
    // already in force when the skills run. A skill must not release the boss from inside these
    // loops, because Release clears the list being walked.
    stateMachine.EarlyUpdate();
    for (BaseBossSkill* s : skills) s->EarlyUpdateLogic();
}

void BaseBoss::UpdateLogic() {
    stateMachine.Update();
    for (BaseBossSkill* s : skills) s->UpdateLogic();
}

void BaseBoss::LateUpdateLogic() {
    stateMachine.LateUpdate();
    for (BaseBossSkill* s : skills) s->LateUpdateLogic();
}

// Each call adds 0.02, so about fifty calls make one second and one fill. The test precedes the
// addition, so the fill lands on the call after the count reaches 1. Subtracting 1 instead of
// zeroing keeps the remainder. The gauge stops at its maximum: 95 of 100 plus 10 gives 100.
void BaseBoss::FillEnergy() {
    if (timeCount >= 1) {
        energy = std::min(energy + perSecondFill, maxEnergy);
        timeCount -= 1;
    }
    timeCount += 0.02f;
}

void BaseBoss::Attack() {
    if (energy < maxEnergy) return;
    // The gauge is emptied before the transition, so the next attack has to wait for a new
    // filling.
    energy = 0;
    TransitionState("attack");
}

void BaseBoss::ReleaseSkill() {
    if (skills.empty()) {
        Log::E("Boss技能列表为空，无法释放技能");
        return;
    }
    // The draw uses the level's own generator, unlike the blast, so adding or dropping a call here
    // shifts the later draws of the level. The result serves directly as an index, which relies on
    // the upper bound being exclusive.
    const int index = GameData::g_Random.Range(0, static_cast<int32_t>(skills.size()));
    skills[static_cast<size_t>(index)]->OnEnter();
}

void BaseBoss::RemoveSkill() {
    for (BaseBossSkill* s : skills) s->Reset();
}

// ---------------------------------------------------------------- hits

void BaseBoss::Hit() {
    OnCollision();
}

void BaseBoss::OnCollision() {
    // A dying or pooled boss ignores hits. No hit point is taken here; that is left to the "hurt"
    // state.
    if (isDied || !m_Live) return;
    TransitionState("hurt");
}

void BaseBoss::CollisionChecking() {
    if (!playerData || isDied) return;
    const plat::Vector3 c = m_LogicPosition;
    if (BallElement* balls = playerData->m_BallElement.get()) {
        // The reach is 100 + 41 = 141, and squared distances are compared to spare a root for the
        // balls that miss.
        const float reach = kRadius + kBallRadius;
        for (BaseBall* ball : balls->shootBalls) {
            const plat::Vector3 p = ball->LogicPosition();
            const float dx = p.x - c.x, dy = p.y - c.y;
            if (dx * dx + dy * dy > reach * reach) continue;
            // Back onto the rim, where the ball's last step first entered the circle.
            const plat::Vector3 from = ball->m_LastPosition;
            // `u` is the direction of the ball's last step and `foot` the point on that line
            // nearest the boss. Stepping back from it by half the chord gives the entry point.
            // With the boss at (0, 0) and a step from (-200, 100) to (-90, 100), the foot is (0,
            // 100), `back` is the root of 19881 - 10000, about 99.4, and the ball is set to
            // (-99.4, 100). A ball that did not move has no direction and stays where it is.
            plat::Vector2 u{p.x - from.x, p.y - from.y};
            const float len = std::sqrt(u.x * u.x + u.y * u.y);
            if (len > 0) {
                u = {u.x / len, u.y / len};
                const float along = (c.x - from.x) * u.x + (c.y - from.y) * u.y;
                const plat::Vector2 foot{from.x + u.x * along, from.y + u.y * along};
                const float fx = c.x - foot.x, fy = c.y - foot.y;
                // The clamp to 0 keeps the root from becoming NaN when the line passes outside the
                // circle or rounding makes it seem so.
                const float back = std::sqrt(std::max(reach * reach - (fx * fx + fy * fy), 0.0f));
                ball->m_LogicPosition = {foot.x - u.x * back, foot.y - u.y * back, 0};
            }
            ball->OnShooted(this);
            OnCollision();
            // One ball at most is handled per check. Leaving at once also means that the list is
            // not walked any further after OnShooted, which may have changed it.
            break;
        }
    }
    if (SkillObjectElement* objects = playerData->m_SkillObjectElement.get()) {
        // Rockets and boomerangs count within 100 + 20.5 = 120.5. They are neither moved nor ended
        // here, and the loop goes on after a match, so two in reach report two collisions.
        const float reach = kRadius + kFlightRadius;
        for (SkillObject* o : objects->SkillObjects()) {
            if (o->type != SkillObjectType::RocketFly && o->type != SkillObjectType::BoomerangFly) continue;
            if (o->m_IsKilled) continue;
            const plat::Vector3 p = o->LogicPosition();
            const float dx = p.x - c.x, dy = p.y - c.y;
            if (dx * dx + dy * dy <= reach * reach) OnCollision();
        }
    }
}

void BaseBoss::TransitionState(std::string_view state, const StateArgs& args) {
    if (!stateMachine.GetState("idle")) {
        Log::E("状态切换失败，状态机未初始化");
        return;
    }
    stateMachine.TransitionState(state, args);
}

bool BaseBoss::StateMachine(std::string_view type) const {
    return stateMachine.StateEquals(type);
}

// ---------------------------------------------------------------- drawing

void BaseBoss::PlayAnim(const std::string& animationName, bool isLoop, std::function<void()> callback,
                        std::function<void(const plat::SpineEvent&)> aniEvent) {
    // The callbacks of the animation being replaced are dropped without being called. Clearing
    // them before the lookup leaves PlayingAnim empty if the new clip is missing, and lets
    // `callback` start another animation itself without its fields being overwritten afterwards.
    m_Anim = nullptr;
    m_AnimDone = nullptr;
    m_AnimEvent = nullptr;
    plat::SkeletonAnimation* skel = skeletonAnimation.Get();
    const plat::SpineAnimationDef* def = skel ? skel->data().FindAnimation(animationName) : nullptr;
    if (!def) {
        if (skel) Log::E("Boss动画不存在：", animationName);
        if (callback) callback();
        return;
    }
    m_Anim = def;
    m_AnimFrame = 0;
    m_AnimFrames = AnimFrames(def->duration);
    m_AnimLoop = isLoop;
    m_AnimDone = std::move(callback);
    m_AnimEvent = std::move(aniEvent);
    // The frame counter above is already set, so skipping the skeleton in a headless run changes
    // no timing.
    if (!plat::Application::isHeadless()) {
        skel->Initialize(true);
        skel->state().SetAnimation(0, animationName, isLoop);
        skel->Evaluate(0);
    }
}

std::string_view BaseBoss::PlayingAnim() const {
    return m_Anim ? std::string_view(m_Anim->name) : std::string_view{};
}

// Part frames round up: 0.03 s is 1.5 frames and counts as 2. The minimum of 1 lets a clip of no
// length still end, on its first step.
int BaseBoss::AnimFrames(float seconds) {
    // A clip of 0.5 s is 25 frames, not 26 for the float's last bit.
    return std::max(1, static_cast<int>(std::ceil(seconds / kLogicFrameSeconds - 1e-3f)));
}

int BaseBoss::AnimEventFrame(float seconds) {
    // The event time goes through the same rounding as the clip length, so an event at the very
    // end falls on the last frame and fires before the end callback. An event at 0 would give
    // frame 0, which is never stepped, hence the minimum of 1.
    return std::max(1, static_cast<int>(std::ceil(seconds / kLogicFrameSeconds - 1e-3f)));
}

void BaseBoss::StepAnimFrame() {
    const plat::SpineAnimationDef* def = m_Anim;
    if (!def) return;
    if (!skeletonAnimation.Get()) {
        // The skeleton went with its scene (the level was torn down): nothing plays any more.
        m_Anim = nullptr;
        m_AnimDone = nullptr;
        m_AnimEvent = nullptr;
        return;
    }
    m_AnimFrame += 1;
    if (m_AnimEvent)
        for (const plat::SpineEvent& ev : def->events) {
            if (AnimEventFrame(ev.time) != m_AnimFrame) continue;
            // The handler is called through a copy because it may call PlayAnim or Release, which
            // replace m_AnimEvent while it is still running.
            auto call = m_AnimEvent;
            call(ev);
            // Restarting the same clip passes this test when a new handler is set, but it resets
            // m_AnimFrame to 0. Event frames begin at 1, so no further event fires in this step.
            if (m_Anim != def || !m_AnimEvent) return;  // the event started another animation
        }
    if (m_AnimFrame < m_AnimFrames) return;
    if (m_AnimLoop) {
        // The counter goes back to 0 before the callback, so an animation started by the callback
        // keeps its own count. A looping clip calls back once per cycle.
        m_AnimFrame = 0;
        if (m_AnimDone) {
            auto call = m_AnimDone;
            call();
        }
        return;
    }
    // The clip is forgotten before its callback runs, since that callback often starts the next
    // animation or releases the boss. Clearing afterwards would wipe out what it had just started.
    m_Anim = nullptr;
    std::function<void()> call = std::move(m_AnimDone);
    m_AnimDone = nullptr;
    m_AnimEvent = nullptr;
    if (call) call();
}

void BaseBoss::StepAnim(float dt) {
    if (!skeletonAnimation.Get()) {
        m_Anim = nullptr;
        m_AnimDone = nullptr;
        m_AnimEvent = nullptr;
        colorTweener.active = false;
        return;
    }
    if (colorTweener.active) {
        colorTweener.time = std::fmod(colorTweener.time + dt, 0.2f);
        SetSkeletonAlpha(colorTweener.time / 0.2f * 255.0f > 127.5f ? 1.0f : 0.0f);
    }
    // The level halted itself for the boss's last hit or its leaving: the sequence waits on the
    // animation while no logic frame runs.
    const bool leaving = isDied || (m_Live && hp < 1);
    if (!leaving || GameController::g_GameState == GameState::Playing) {
        m_LeavingClock = 0;
        return;
    }
    m_LeavingClock += dt;
    // Drawn time is spent in whole logic frames and the rest is kept: 0.05 s gives two steps and
    // leaves 0.01 s. m_Anim is tested again on each turn because a step can end the animation.
    while (m_Anim && m_LeavingClock >= kLogicFrameSeconds) {
        m_LeavingClock -= kLogicFrameSeconds;
        StepAnimFrame();
    }
}

// The views point at string literals, so they stay valid however long a caller keeps them.
// SkillIndex starts at 0, so a mechanical boss begins with "_blue".
std::string_view BaseBoss::GetAnimStr() const {
    if (StyleNumber() != kMechanical) return {};
    if (SkillIndex == 0) return "_blue";
    if (SkillIndex == 1) return "_green";
    return "_red";
}

void BaseBoss::SetSkeletonAlpha(float a) {
    const plat::Color c(1, 1, 1, a);
    plat::SkeletonAnimation* skel = skeletonAnimation.Get();
    if (!skel) return;
    skel->SetColor(c);
    // The monster's picture is drawn with the skeleton and blinks with it.
    if (plat::Transform* picture = skel->transform()->Find("picture"))
        if (auto* r = picture->gameObject()->GetComponent<plat::SpriteRenderer>()) r->SetColor(c);
}

void BaseBoss::StartColorShake() {
    StopColorShake();
    colorTweener.active = true;
    colorTweener.time = 0;
    // The blink starts invisible, in line with time 0 of its cycle, so the hurt shows at once and
    // not at the next drawn frame.
    SetSkeletonAlpha(0);
}

void BaseBoss::StopColorShake() {
    colorTweener.active = false;
    colorTweener.time = 0;
    SetSkeletonAlpha(1);
}

void BaseBoss::ShowModel(bool on) {
    if (plat::SkeletonAnimation* skel = skeletonAnimation.Get()) skel->gameObject()->SetActive(on);
}

void BaseBoss::Draw() {
    ShowModel(false);
}

// ---------------------------------------------------------------- entrance and exit

plat::Vector3 BaseBoss::StormBirdPoint(float dx, float dy) const {
    plat::Vector3 p = GameWindow::targetPos;
    if (plat::Transform* t = GetTransform())
        if (plat::Transform* parentT = t->parent()) p = parentT->InverseTransformPoint(p);
    return {p.x + dx, p.y + dy, 0};
}

void BaseBoss::OpeningStageChange(const EventType::OpeningStageChange& e) {
    if (e.stage == OpeningStage::BossIn) BossIn();
}

void BaseBoss::BossIn() {
    ShowModel(true);
    // The forget boss's fires light on logic frames (their fires later attack), about 100 drawn
    // frames at 60 per second after the entrance.
    m_ForgetFireTimer = TimerManager::Instance().FixDelay(1660, [] {
        TypeEventSystem::Send(EventType::ForgetFire{true, false, 0});
    });
    const int s = StyleNumber();
    if (s == kCowboy) {
        PlayAnim("In", false, [this] { PlayAnim("idle", true); });
    } else if (s == kMechanical) {
        SoundManager::PlayAudioEffect("Boss9In");
        PlayAnim("in", false, [this] {
            OnEntranceDone();
            PlayAnim("idle_blue", true);
        });
    } else if (s == kStormBird) {
        SoundManager::PlayAudioEffect("Boss8Flap");
        PlayAnim("idle", true);
        // The bird has no entrance clip; it loops "idle" while it flies in from 400 left of and
        // 600 above the target point. Only the transform moves, so collisions are already tested
        // at m_LogicPosition.
        FlyFromTo(StormBirdPoint(-400, 600), m_LogicPosition);
    } else {
        SoundManager::PlayAudioEffect("BossIn");
        PlayAnim("In", false, [this] { PlayAnim("idle", true); });
    }
    // Styles 6 to 9 get no arrival effect. The one for the rest waits a frame and captures `this`,
    // which is why Release cancels m_EffectTimer.
    if (s < 6 || s > 9) {
        if (s == kJoker) SoundManager::PlayAudioEffect("Boss_Clown_In");
        const int effect = s == kJoker ? 10370 : 10056;
        m_EffectTimer = TimerManager::Instance().DelayFrame(
            1, [this, effect] { EffectManager::Instance().Play(effect, m_LogicPosition); });
    }
}

void BaseBoss::FlyFromTo(plat::Vector3 from, plat::Vector3 to) {
    plat::Transform* t = GetTransform();
    plat::GameObject* host = GetGameObjectRaw();
    if (!t || !host) return;
    t->SetLocalPosition(from);
    // The knee is the midpoint, so it lies on the straight line between the ends: from (0, 600) to
    // (400, 0) it is (200, 300).
    const plat::Vector2 knee{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f};
    plat::Routines::Stop(m_FlyRoutine);
    m_FlyRoutine = plat::Routines::Start(host, FlyRocket::Move(t, knee, to, 1));
}

void BaseBoss::StartRealtime(plat::Routine routine) {
    // One real-time sequence runs at a time. Without a level root nothing is started and m_Routine
    // stays stopped, which the callers read through IsRunning to finish the sequence at once.
    plat::Routines::Stop(m_Routine);
    GameRoot* root = GameRoot::Instance();
    if (root) m_Routine = plat::Routines::Start(root, std::move(routine));
}

void BaseBoss::DiedSequence() {
    // No end callback is given: the length of the blast, not of the clip, decides when the boss is
    // released.
    PlayAnim(std::string("death").append(GetAnimStr()), false);
    SoundManager::PlayAudioEffect("BossDeath");
    if (GameRoot::Instance()) {
        StartRealtime(BlastRoutine(this));
        if (m_Routine.IsRunning()) return;
    }
    // Without a level scene there is nothing to show: the level goes on at once.
    EffectManager::Instance().Play(10050, m_LogicPosition);
    GameController::GameContinue();
    TypeEventSystem::Send(EventType::BossDied{});
    Release();
}

// An escape sends the same event as a death. Release is left to the callers because some of them
// still have an escape clip to play on the resumed level.
void BaseBoss::FinishExit() {
    GameController::GameContinue();
    TypeEventSystem::Send(EventType::BossDied{});
}

void BaseBoss::EscapeSequence() {
    const int s = StyleNumber();
    if (s == kCowboy) {
        EffectManager::Instance().PlayOnce(10147, m_LogicPosition - plat::Vector3{kHalfUiWidth, 0, 0});
        // The cowboy holds the level for one more second, then resumes it and plays his escape.
        // The boss is released when that clip ends, or at once if it is missing, since PlayAnim
        // then calls back directly.
        auto then = [this] {
            FinishExit();
            SoundManager::PlayAudioEffect("BossEscape");
            PlayAnim(std::string("escape").append(GetAnimStr()), false, [this] { Release(); });
        };
        if (GameRoot::Instance()) StartRealtime(WaitThen(1.0f, then));
        if (!m_Routine.IsRunning()) then();
        return;
    }
    if (s == kStormBird) {
        SoundManager::PlayAudioEffect("Boss8Flap");
        PlayAnim("idle", true);
        FlyFromTo(m_LogicPosition, StormBirdPoint(400, 600));
        // The storm bird's flight is not tied to an animation's end, so a fixed 2 s wait closes
        // it, with the level halted until then.
        auto then = [this] {
            FinishExit();
            Release();
        };
        if (GameRoot::Instance()) StartRealtime(WaitThen(2.0f, then));
        if (!m_Routine.IsRunning()) then();
        return;
    }
    // The other styles let the level go on first and leave while it is running.
    FinishExit();
    SoundManager::PlayAudioEffect(s == kJoker ? "Boss_Clown_Out" : "BossEscape");
    if (s == kJoker) EffectManager::Instance().Play(10370, m_LogicPosition);
    PlayAnim(std::string("escape").append(GetAnimStr()), false, [this] { Release(); });
}

void BaseBoss::Release() {
    // Several paths can end in Release, so a boss that is no longer live returns here and is not
    // put into its pool twice.
    if (!m_Live) return;
    if (m_OpeningReg) m_OpeningReg->Dispose();
    m_OpeningReg.reset();
    // The effect timer, the routines and the animation callbacks hold a bare pointer to this boss.
    // All of them are stopped or dropped before it returns to the pool, where the next level could
    // otherwise receive their late calls.
    m_ForgetFireTimer.Release();
    m_EffectTimer.Release();
    plat::Routines::Stop(m_Routine);
    plat::Routines::Stop(m_FlyRoutine);
    StopColorShake();
    m_IsKilled = true;
    hp = 0;
    energy = 0;
    timeCount = 0;
    SkillIndex = 0;
    // The skills belong to their factory, so they are released, not deleted, and then forgotten,
    // which leaves the list empty for the next InitAttribute.
    for (BaseBossSkill* s : skills) s->Release();
    skills.clear();
    m_Anim = nullptr;
    m_AnimDone = nullptr;
    m_AnimEvent = nullptr;
    if (plat::SkeletonAnimation* skel = skeletonAnimation.Get()) {
        // The skeleton is reset so that the next use does not start from the last pose of this
        // one.
        skel->Initialize(true);
        skel->state().ClearTracks();
    }
    OnRelease();
    BossFactory::Instance().Return(this);
    ReturnToPool();
}
