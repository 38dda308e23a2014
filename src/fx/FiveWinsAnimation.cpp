/*
 * Plays timed sequences in which a chest appears and its props fly to target points. Move builds a
 * sorted list of cues (sounds, throws, landings, callbacks), and StepSequences advances the clock,
 * moves the jumps and fires the cues that have come due. Owners listed in m_LogicOwners are
 * skipped by Step and advance through StepLogicFrame instead. Cues find their sequence again
 * through its owner, because the vector that holds it may change in between.
 */
#include "fx/FiveWinsAnimation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/EngineSystem.h"
#include "core/Log.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Canvas.h"
#include "ui/SmallComponents.h"
#include "ui/UIRoot.h"

namespace {
EngineSystem s_Step;
}  // namespace

FiveWinsAnimation& FiveWinsAnimation::Instance() {
    static auto* a = new FiveWinsAnimation();  // never destroyed: the engine may reset at exit
    return *a;
}

FiveWinsAnimation::FiveWinsAnimation() {
    // The prop shrinks as it lands; the jump's shadow is highest half-way.
    animationScaleCurve = plat::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    animationShadowCurve = plat::AnimationCurve({{0, 0, 0, 0}, {0.5f, 120, 0, 0}, {1, 0, 0, 0}});
}

void FiveWinsAnimation::Install() {
    s_Step.Ensure(
        plat::FramePhase::Routines, [] { Instance().Step(plat::Time::deltaTime()); },
        [] { Instance().m_Sequences.clear(); });
}

std::string FiveWinsAnimation::ChestAddress(int chestNumber) {
    return "Assets/Arts/Prefabs/UI/WinningStreakChest_" + std::to_string(ChestNumber(chestNumber)) +
           ".prefab";
}

plat::GameObject* FiveWinsAnimation::Chest(const void* owner) const {
    for (const Sequence& s : m_Sequences)
        if (s.owner == owner) return s.chest.Get();
    return nullptr;
}

void FiveWinsAnimation::ShowChest(Sequence& s, int chestNumber, const std::vector<plat::Vector3>& targets) {
    UIRoot* ui = UIRoot::Ensure();
    plat::Transform* root = ui ? ui->EffectRoot() : nullptr;
    plat::GameObject* chest =
        root ? plat::Addressables::InstantiateSync(ChestAddress(chestNumber), root) : nullptr;
    // Without a chest the sequence keeps its cues, so sounds and callbacks still come on time with
    // nothing drawn.
    if (!chest) return;
    chest->SetActive(true);
    s.chest = chest->handle();
    if (auto* a = chest->GetComponent<plat::Animator>(); a && a->HasState("winningstreakChest_In"))
        a->Play("winningstreakChest_In", 0, 0);
    plat::Transform* props = chest->transform()->Find("Chest_An/porps");
    const int n = props ? props->childCount() : 0;
    for (int i = 0; i < n; ++i) {
        plat::Transform* prop = props->GetChild(i)->Find("Prop");
        plat::Transform* ball = prop ? prop->Find("Ball") : nullptr;
        if (!ball) continue;
        Jump j;
        j.prop = prop->gameObject()->handle();
        j.ball = ball->gameObject()->handle();
        if (plat::Transform* inner = ball->Find("Ball")) j.inner = inner->gameObject()->handle();
        if (plat::Transform* sh = prop->Find("shadow"))
            j.shadow = plat::MakeHandle(sh->gameObject()->GetComponent<MyShadow>());
        j.target = i < static_cast<int>(targets.size()) ? targets[static_cast<size_t>(i)] : plat::Vector3{};
        s.jumps.push_back(j);
    }
}

void FiveWinsAnimation::ReleaseChest(Sequence& s) {
    if (plat::GameObject* c = s.chest.Get()) plat::GameObject::Destroy(c);
    s.chest = {};
    s.jumps.clear();
}

void FiveWinsAnimation::Throw(Jump& j) {
    plat::GameObject* prop = j.prop.Get();
    plat::GameObject* ball = j.ball.Get();
    if (!prop || !ball) return;
    if (plat::GameObject* inner = j.inner.Get())
        if (auto* a = inner->GetComponent<plat::Animator>();
            a && a->HasState("winningstreaklChestProp_Scale"))
            a->Play("winningstreaklChestProp_Scale", 0, 0);
    j.t = -kPropLift;  // the scale pop first, then the flight
}

void FiveWinsAnimation::Land(Jump& j) {
    // The level puts its prop ball in this ball's place now.
    j.landed = true;
    if (plat::GameObject* ball = j.ball.Get()) ball->SetActive(false);
    if (MyShadow* sh = j.shadow.Get()) sh->gameObject()->SetActive(false);
}

void FiveWinsAnimation::StepJump(Jump& j, float dt) {
    plat::GameObject* prop = j.prop.Get();
    plat::GameObject* ball = j.ball.Get();
    // -1 marks a jump not yet thrown. Throw sets -0.33, which counts up through the scale pop, so
    // a negative time alone does not mean idle.
    if (!prop || !ball || j.t == -1) return;
    const float before = j.t;
    j.t += dt;
    if (j.t < 0) return;
    plat::Transform* P = prop->transform();
    plat::Transform* B = ball->transform();
    const float T = kTotalTime;
    // True once per throw, on the step that reaches zero or passes it: with steps of 0.02 s the
    // time is -0.01 after sixteen steps and 0.01 after the seventeenth.
    if (before < 0) {
        // Leaves the chest: a control point high above, nearer the target.
        j.p0 = P->localPosition();
        UIRoot* ui = UIRoot::Ensure();
        plat::Transform* fx = ui ? ui->EffectRoot() : nullptr;
        // The target goes from level point to interface point, to world, to the space of the
        // prop's parent, since the path is applied as a local position.
        const plat::Vector2 local =
            ui ? ui->GameRootToUIRoot(j.target) : plat::Vector2{j.target.x, j.target.y};
        const plat::Vector3 world =
            fx ? fx->TransformPoint({local.x, local.y, 0}) : plat::Vector3{local.x, local.y, 0};
        j.p2 = P->parent() ? P->parent()->InverseTransformPoint(world) : world;
        j.p2.z = 0;
        B->SetLocalPosition({0, 0, 0});
        // With p0 at (0, 0) and p2 at (100, 200), the control point is x = 100 - 100 * 0.3 = 70
        // and y = max(500, 400) = 500.
        j.p1 = {j.p2.x + (j.p0.x - j.p2.x) * 0.3f, std::max(j.p2.y + 300, j.p0.y + 400), 0};
        if (plat::Transform* trail = B->Find("tuowei")) trail->gameObject()->SetActive(true);
        j.startAngle = B->localEulerAngles().z;
    }
    const float u = std::min(j.t / T, 1.0f);
    // Quadratic Bezier weights, which add up to 1. Half-way they are 0.25, 0.5 and 0.25, so the
    // points of the example above give (60, 300). Past the end u stays 1 and the prop rests on p2.
    const float a = (1 - u) * (1 - u), b = 2 * u * (1 - u), c = u * u;
    P->SetLocalPosition({a * j.p0.x + b * j.p1.x + c * j.p2.x, a * j.p0.y + b * j.p1.y + c * j.p2.y, 0});
    if (j.t > 0.7f * T && j.t <= T) {
        // The last 30% of the flight shrinks the ball from 1 towards 0.556: at 0.425 s of 0.5 the
        // curve gives 0.5 and the scale is about 0.778.
        const float s = 1 - 0.44444442f * animationScaleCurve.Evaluate((j.t - 0.7f * T) / (0.3f * T));
        B->SetLocalScale({s, s, s});
    }
    // Takes the shorter way round to angle 0: from 270 the difference -270 becomes 90, so the ball
    // turns on to 360 instead of back through 180.
    float d = std::fmod(0 - j.startAngle, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    B->SetLocalEulerAngles({0, 0, j.startAngle + d * u});
    if (!j.lifted && j.t > 0.2f * T) {
        // Out of the chest's animated hierarchy, drawn above the window while it flies.
        j.lifted = true;
        auto* canvas = prop->AddComponent<plat::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(18);
        // The holder moves, not the prop, so the path points, which are local to the holder, stay
        // valid. It ends up under the chest's root, so destroying the chest still removes it.
        if (plat::Transform* holder = P->parent())
            if (plat::Transform* porps = holder->parent())
                if (plat::Transform* an = porps->parent())
                    if (plat::Transform* root = an->parent()) holder->SetParent(root, true);
    }
    // Comes after the ball's scale and angle are set, so the shadow follows this step's pose. Its
    // height peaks at 120 * 0.3 = 36.
    if (MyShadow* sh = j.shadow.Get()) {
        sh->SetScaleRate(B->localScale().x * 0.9f);
        sh->SetHigh(animationShadowCurve.Evaluate(u) * 0.3f);
        sh->transform()->SetLocalEulerAngles(B->localEulerAngles());
    }
}

BallStyle FiveWinsAnimation::PropStyle(int i) {
    static constexpr std::array<BallStyle, 3> kKinds = {BallStyle::GainBomb, BallStyle::GainRocket,
                                                        BallStyle::Boomerang};
    return kKinds[static_cast<size_t>(i) % kKinds.size()];
}

int FiveWinsAnimation::ChestNumber(int winCount) {
    return std::clamp(winCount, 1, 5);
}

void FiveWinsAnimation::Move(int winCount, std::vector<plat::Vector3> targetPositions,
                             ChangeBallFunc changeBallFunc, std::function<void()> completeleFunc,
                             std::function<void()> showBallFunc, const void* owner) {
    Install();
    const int props = ChestNumber(winCount);
    const int jumps = std::min(props, static_cast<int>(targetPositions.size()));
    if (jumps < props) Log::E("连胜宝箱目标不足：", jumps, "/", props);
    Sequence s;
    s.owner = owner;
    ShowChest(s, props, targetPositions);
    s.cues.push_back({0, [] { SoundManager::PlayAudioEffect("WinningStreakIn"); }});
    // With three props and three targets, the throws come at 1.0, 1.1 and 1.2 s and each landing
    // 0.83 s later, the last at 2.03 s.
    float t = kChestIn;
    for (int i = 0; i < jumps; ++i) {
        s.cues.push_back({t, [this, owner, i] {
                              for (Sequence& q : m_Sequences)
                                  if (q.owner == owner && i < static_cast<int>(q.jumps.size()))
                                      Throw(q.jumps[i]);
                          }});
        s.cues.push_back({t + kPropLift, [] { SoundManager::PlayAudioEffect("Booster_Throw2"); }});
        // The lookup serves only the drawing. The sound and changeBallFunc come even when no jump
        // is found, so the ball is still replaced if the chest could not be loaded.
        s.cues.push_back({t + kPropLift + kTotalTime, [this, owner, changeBallFunc, i] {
                              for (Sequence& q : m_Sequences)
                                  if (q.owner == owner && i < static_cast<int>(q.jumps.size()))
                                      Land(q.jumps[i]);
                              SoundManager::PlayAudioEffect("CollectHit");
                              if (changeBallFunc) changeBallFunc(i, PropStyle(i));
                          }});
        t += kPropGap;
    }
    // In the three-prop example t is 1.3 here, so the show comes at 1.6 s and the end at
    // max(2.317, 2.03) = 2.317 s.
    t += kBeforeShow;
    s.cues.push_back({t, [this, owner, show = std::move(showBallFunc)] {
                          if (show) show();
                          if (plat::GameObject* chest = Chest(owner))
                              if (auto* a = chest->GetComponent<plat::Animator>();
                                  a && a->HasState("winningstreakChest_Out"))
                                  a->Play("winningstreakChest_Out", 0, 0);
                      }});
    // The last landing comes after the show; the chest leaves once every prop has landed.
    t = std::max(t + kChestOut,
                 kChestIn + static_cast<float>(std::max(jumps - 1, 0)) * kPropGap + kPropLift + kTotalTime);
    s.cues.push_back({t, std::move(completeleFunc)});
    // StepSequences stops at the first cue that is not due, so the list must be in time order, and
    // overlapping jumps add theirs out of order. The stable sort keeps cues of equal time in the
    // order they were added.
    std::stable_sort(s.cues.begin(), s.cues.end(), [](const Cue& a, const Cue& b) { return a.at < b.at; });
    m_Sequences.push_back(std::move(s));
}

void FiveWinsAnimation::StopAll(const void* owner) {
    // The chest has to be destroyed before the erase, which would only drop the handle and leave
    // it on screen.
    for (Sequence& s : m_Sequences)
        if (s.owner == owner) ReleaseChest(s);
    std::erase_if(m_Sequences, [owner](const Sequence& s) { return s.owner == owner; });
}

bool FiveWinsAnimation::IsPlaying(const void* owner) const {
    return std::any_of(m_Sequences.begin(), m_Sequences.end(),
                       [owner](const Sequence& s) { return s.owner == owner; });
}

void FiveWinsAnimation::RunOnLogicFrames(const void* owner, bool on) {
    // Erasing first keeps an owner listed at most once, however often it is switched on.
    std::erase(m_LogicOwners, owner);
    if (on) m_LogicOwners.push_back(owner);
}

void FiveWinsAnimation::StepLogicFrame(const void* owner) {
    StepSequences(0.02f, [owner](const Sequence& s) { return s.owner == owner; });
}

void FiveWinsAnimation::Step(float dt) {
    StepSequences(dt, [this](const Sequence& s) {
        return std::find(m_LogicOwners.begin(), m_LogicOwners.end(), s.owner) == m_LogicOwners.end();
    });
}

template <typename Pick>
void FiveWinsAnimation::StepSequences(float dt, Pick pick) {
    // Collect the due cues first: a callback may start or stop sequences.
    std::vector<std::function<void()>> due;
    for (Sequence& s : m_Sequences) {
        if (!pick(s)) continue;
        s.time += dt;
        // Jumps move before cues are collected, so a prop thrown in this step starts its pop in
        // the next.
        for (Jump& j : s.jumps) StepJump(j, dt);
        while (s.next < s.cues.size() && s.cues[s.next].at <= s.time)
            due.push_back(std::move(s.cues[s.next++].fn));
    }
    // The chest goes with the sequence's last cue (which ends it).
    for (Sequence& s : m_Sequences)
        if (pick(s) && s.next >= s.cues.size()) ReleaseChest(s);
    // Finished sequences leave before any callback runs, so completeleFunc can call Move without
    // disturbing these loops. The last cue still fires, because `due` holds the functions
    // themselves.
    std::erase_if(m_Sequences, [&pick](const Sequence& s) { return pick(s) && s.next >= s.cues.size(); });
    for (auto& fn : due)
        if (fn) fn();
}
