/*
 * Drives a boss through its states, timed in logic frames. Idle fills energy and attacks; the
 * attack releases its skill after a delay and returns to idle. Hurt takes one hp and leads back to
 * idle, to NoDefense for the storm bird, or to died or escape when hp runs out. Those two share
 * BeginLeaving, which halts the level and runs the closing line before the boss's final sequence.
 */
#include "actors/bosses/BossStates.h"

#include <any>
#include <array>

#include "actors/BaseBoss.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BossElement.h"

namespace {
constexpr int kStormBird = 7;
constexpr int kMechanical = 8;
constexpr int kJoker = 11;
constexpr int kNoDefenseFrames = 270;       // 5.4 s
constexpr int kNoDefenseEventFrames = 200;  // 4 s after each strike of the animation

int Now() {
    return GameController::g_CurLogicFrame;
}

// Each style's own cry when hit (the chef has none).
std::string_view HurtSound(int style) {
    static constexpr std::array<std::string_view, 10> kNumbered = {
        "HitBoss1", "HitBoss2", "HitBoss3", "HitBoss4", "HitBoss5",
        "HitBoss6", "HitBoss7", "HitBoss8", "HitBoss9", "HitBoss10"};
    // Styles count from 0 and sound names from 1, so style 0 plays "HitBoss1" and style 9
    // "HitBoss10".
    if (style >= 0 && style < 10) return kNumbered[static_cast<size_t>(style)];
    if (style == kJoker) return "Boss_Clown_Hit";
    return {};
}

// Stops the music, halts the level and asks for the closing line; `then` follows the line.
void BeginLeaving(BaseBoss* boss, void (BaseBoss::*then)()) {
    boss->isDied = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGaudio();
    GameController::GamePause();
    boss->OnLeaving();
    BossElement* element = boss->playerData ? boss->playerData->m_BossElement.get() : nullptr;
    // The final sequence waits for the closing line; without a boss element there is no line to
    // show and it starts right away.
    if (element)
        element->ShowExitDialogue([boss, then] { (boss->*then)(); });
    else
        (boss->*then)();
}
}  // namespace

// ---------------------------------------------------------------- idle

void StateBossIdle::OnEnter(const StateArgs&) {
    Log::I("进入状态：Boss状态-待机");
}

void StateBossIdle::OnStay(const StateArgs&) {
    owner->FillEnergy();
    owner->Attack();
}

void StateBossIdle::OnLateStay(const StateArgs&) {
    // The storm bird is left out here and after an attack; of these states, only NoDefense checks
    // its collisions.
    if (static_cast<int>(owner->style) != kStormBird) owner->CollisionChecking();
}

void StateBossIdle::OnExit(const StateArgs&) {
    Log::I("退出状态：Boss状态-待机");
}

// ---------------------------------------------------------------- attack

void StateBossAttack::OnEnter(const StateArgs&) {
    Log::I("进入状态：Boss状态-攻击");
    targetFrames = Now() + owner->attackDelay;
    // The four later styles animate through their skills.
    if (static_cast<int>(owner->style) <= kStormBird) {
        // The callback holds the boss rather than this state, as the animation may end after the
        // attack state has been left.
        BaseBoss* boss = owner;
        boss->PlayAnim(std::string("shoot").append(boss->GetAnimStr()), false,
                       [boss] { boss->PlayAnim("idle", true); });
    }
}

void StateBossAttack::OnLateStay(const StateArgs&) {
    if (Now() < targetFrames) return;
    owner->ReleaseSkill();
    owner->TransitionState("idle");
    // Collisions come last: if a hit moves the boss to another state, a switch to idle after it
    // would undo that.
    if (static_cast<int>(owner->style) != kStormBird) owner->CollisionChecking();
}

void StateBossAttack::OnExit(const StateArgs&) {
    Log::I("退出状态：Boss状态-攻击");
}

// ---------------------------------------------------------------- hurt

void StateBossHurt::OnEnter(const StateArgs&) {
    const int style = static_cast<int>(owner->style);
    SoundManager::PlayAudioEffect("HitBoss");
    if (std::string_view own = HurtSound(style); !own.empty()) SoundManager::PlayAudioEffect(own);
    if (style >= kMechanical) owner->RemoveSkill();
    Log::I("进入状态：Boss状态-受伤");
    // The hp drops before the event is sent, so listeners receive the value after the hit.
    owner->hp -= 1;
    const plat::Vector3 at = owner->LogicPosition();
    TypeEventSystem::Send(EventType::BossHurt{owner->id, owner->hp, plat::Vector2{at.x, at.y}});
    targetFrames = Now() + UtilsTime::Seconds2Frame(owner->hurtTime);
    // A last hit pauses the game at once, ahead of the shake and the leaving sequence.
    if (owner->hp < 1)
        GameController::GamePause();
    else if (style != kMechanical)
        owner->StartColorShake();
    // The state can end in two ways: for a boss out of hp, either the end of this shake or the
    // timer in OnLateStay leads to LeaveForGood.
    owner->PlayAnim(std::string("shake").append(owner->GetAnimStr()), false, [this] { OnShakeDone(); });
}

void StateBossHurt::OnShakeDone() {
    if (owner->hp < 1) {
        LeaveForGood();
        return;
    }
    const int style = static_cast<int>(owner->style);
    // The storm bird gets no follow-up animation here; its timer in OnLateStay moves it on to
    // NoDefense.
    if (style == kStormBird) return;
    // The mechanical boss repeats its shake until the hurt timer runs out, while the others settle
    // into idle early.
    if (style == kMechanical)
        owner->PlayAnim(std::string("shake").append(owner->GetAnimStr()), true);
    else
        owner->PlayAnim("idle", true);
}

void StateBossHurt::LeaveForGood() {
    owner->TransitionState(owner->isFinal ? "died" : "escape");
}

void StateBossHurt::OnStay(const StateArgs&) {
    if (static_cast<int>(owner->style) == kStormBird) return;
    // Being hurt does not hold back the other styles: they go on gathering energy and attacking as
    // in idle.
    owner->FillEnergy();
    owner->Attack();
}

void StateBossHurt::OnLateStay(const StateArgs&) {
    if (Now() < targetFrames) return;
    if (owner->hp < 1) {
        LeaveForGood();
    } else if (static_cast<int>(owner->style) == kStormBird) {
        // No argument is passed, so NoDefense does not open a new window but carries on with the
        // targetFrame it already has.
        owner->TransitionState("NoDefense");
    } else {
        owner->TransitionState("idle");
        owner->PlayAnim(std::string("idle").append(owner->GetAnimStr()), true);
    }
}

void StateBossHurt::OnExit(const StateArgs&) {
    Log::I("退出状态：Boss状态-受伤");
    owner->StopColorShake();
}

// ---------------------------------------------------------------- NoDefense

void StateBossNoDefense::OnEnter(const StateArgs& args) {
    isAni = true;
    bool window = false;
    if (!args.empty())
        if (const bool* b = std::any_cast<bool>(&args[0])) window = *b;
    // Only a true first argument opens a window; an empty list or another type leaves targetFrame
    // untouched.
    if (window) {
        owner->RemoveSkill();
        const plat::Vector3 at = owner->LogicPosition();
        EffectManager::Instance().Play(10132, at + plat::Vector3{-63, 210, 0});
        EffectManager::Instance().Play(10134, at);
        targetFrame = Now() + kNoDefenseFrames;
        // Each event of the animation replaces the end of the window instead of adding to it.
        // Entered at frame 1000 the window ends at 1270; an event at 1100 moves that to 1300.
        owner->PlayAnim("leipi", false, {},
                        [this](const plat::SpineEvent&) { targetFrame = Now() + kNoDefenseEventFrames; });
    }
    isSettargetFrame = false;
    Log::I("进入状态：Boss状态-解除防御", isAni, "--", isSettargetFrame);
}

void StateBossNoDefense::OnLateStay(const StateArgs&) {
    if (Now() < targetFrame) {
        // While the window is open the boss can be hit; once it is over, the code below returns it
        // to idle.
        owner->CollisionChecking();
        return;
    }
    // isAni lets the return to idle run once per entry; OnEnter sets it again.
    if (!isAni) return;
    isAni = false;
    owner->TransitionState("idle");
    owner->PlayAnim("idle", true);
}

void StateBossNoDefense::OnExit(const StateArgs&) {
    Log::I("退出状态：Boss状态-解除防御", isAni, "--", isSettargetFrame);
}

// ---------------------------------------------------------------- died / escape

void StateBossDied::OnEnter(const StateArgs&) {
    Log::I("进入状态：Boss状态-死亡");
    // Died and escape differ in the sequence they pass on, and escape also plays a sound first.
    BeginLeaving(owner, &BaseBoss::DiedSequence);
}

void StateBossDied::OnExit(const StateArgs&) {
    Log::I("退出状态：Boss状态-死亡");
}

void StateBossEscape::OnEnter(const StateArgs&) {
    SoundManager::PlayAudioEffect("BossEscape");
    Log::I("进入状态：Boss状态-逃跑");
    BeginLeaving(owner, &BaseBoss::EscapeSequence);
}

void StateBossEscape::OnExit(const StateArgs&) {
    Log::I("退出状态：Boss状态-逃跑");
}
