/*
 * Plays a level's opening as a chain of steps timed in logic frames. OnEnter starts the chain;
 * each wait stores the next step with the frame it resumes at, and BeforeLogicFrame hands over to
 * Run once that frame is reached. Most stages go out as OpeningStageChange events, so this code
 * keeps the timing and leaves the showing to whoever listens. The chain ends by moving the flow to
 * "ready". An Idle step means nothing is pending, and leaving the state, quitting or a game over
 * sets it back to that.
 */
#include "level/flow/StateOpening.h"

#include <algorithm>
#include <cmath>

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/ResultElement.h"

namespace {
constexpr int kOffSiteLandmine = 1;
constexpr int kOffSiteThreeBombs = 2;
constexpr float kLogicFrameSeconds = 0.02f;

void SendStage(OpeningStage stage) {
    TypeEventSystem::Send(EventType::OpeningStageChange{stage});
}
}  // namespace

StateOpening::StateOpening(GameData* owner_) : StateOwner<GameData>("opening", owner_) {
    // A level that ends (left or decided) during its opening stops the opening with it, and the
    // boss's opening lines with it: their bubble would stay over the result screens.
    const auto stop = [this] {
        m_Step = Step::Idle;
        if (owner->m_BossElement) owner->m_BossElement->CloseOpeningDialogue();
    };
    m_Events.Add(TypeEventSystem::Register<EventType::GameQuit>(
        this, std::function<void(const EventType::GameQuit&)>([stop](const auto&) { stop(); })));
    m_Events.Add(TypeEventSystem::Register<EventType::GameOver>(
        this, std::function<void(const EventType::GameOver&)>([stop](const auto&) { stop(); })));
}

// Rounds up to whole frames: 2.667 s is 133.35 frames and becomes 134. The 1e-3 taken off before
// rounding absorbs float error on exact multiples, and the floor of 1 makes even a zero wait last
// one frame.
int StateOpening::WaitFrames(float seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds / kLogicFrameSeconds - 1e-3f)));
}

void StateOpening::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-开场");
    PlayOpening();
}

void StateOpening::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-开场");
    // Drops a step that is still waiting, so it can't resume after the state has been left.
    m_Step = Step::Idle;
}

void StateOpening::PlayOpening() {
    if (!GameRoot::Instance()) {
        // Without a level scene (logic tests) the opening has nothing to show: straight to ready.
        m_Step = Step::Idle;
        owner->TransitionState("ready");
        return;
    }
    SendStage(OpeningStage::Camera);
    // Counted from the current frame: entered at frame 0, the UI step runs at 65 and Props at 90.
    // With no boosters and no boss, "ready" follows at 90 too.
    WaitFor(1.3f, Step::UI, GameController::g_CurLogicFrame);
}

void StateOpening::WaitFor(float seconds, Step next, int logicFrame) {
    m_Step = next;
    // The wait runs from the frame passed in, not from the previous resume frame, so a step that
    // ran late pushes the later ones back.
    m_ResumeFrame = logicFrame + WaitFrames(seconds);
}

void StateOpening::BeforeLogicFrame(int logicFrame) {
    if (m_Step == Step::Idle || logicFrame < m_ResumeFrame) return;
    Run(logicFrame);
}

void StateOpening::Run(int logicFrame) {
    // A step that only sets m_Step leaves m_ResumeFrame in the past, so the next step runs in the
    // same frame. WaitFor puts it at least one frame ahead, which ends the loop.
    while (m_Step != Step::Idle && logicFrame >= m_ResumeFrame) {
        switch (m_Step) {
            case Step::Idle:
                return;
            case Step::UI:
                SendStage(OpeningStage::UI);
                WaitFor(0.5f, Step::Props, logicFrame);
                break;
            case Step::Props: {
                BeforeElement* before = owner->m_BeforeElement.get();
                // The default when neither booster is present; a WaitFor below overrides it.
                m_Step = Step::Boss;
                if (before->ContainsOffSite(kOffSiteThreeBombs)) {
                    SendStage(OpeningStage::PropBombEffect);
                    WaitFor(0.5f, Step::PropBomb, logicFrame);
                } else if (before->ContainsOffSite(kOffSiteLandmine)) {
                    SendStage(OpeningStage::PropLandmine);
                    WaitFor(0.6f, Step::Boss, logicFrame);
                }
                break;
            }
            case Step::PropBomb:
                SendStage(OpeningStage::PropBomb);
                m_Step = Step::Boss;
                // With both boosters the landmine follows in the same frame as the bombs. If Props
                // ran at 90, both come at 115 and Boss at 145; a landmine alone gives Boss at 120.
                if (owner->m_BeforeElement->ContainsOffSite(kOffSiteLandmine)) {
                    SendStage(OpeningStage::PropLandmine);
                    WaitFor(0.6f, Step::Boss, logicFrame);
                }
                break;
            case Step::Boss: {
                // Other targets go to End in this same frame without touching m_BossElement.
                if (owner->m_ResultElement->targetType != TargetType::Boss) {
                    m_Step = Step::End;
                    break;
                }
                BossElement* bosses = owner->m_BossElement.get();
                switch (bosses->Style()) {
                    case 7:  // the storm bird flies in
                        SendStage(OpeningStage::BossIn);
                        WaitFor(2.0f, Step::Dialogue, logicFrame);
                        break;
                    case 8:
                        SendStage(OpeningStage::BossIn);
                        WaitFor(2.667f, Step::Dialogue, logicFrame);
                        break;
                    // This style has a lead-in: the sound and an effect 540 to the left of the
                    // boss play for 50 frames before the BossIn stage is sent, which then gets 100
                    // frames.
                    case 9:
                        SoundManager::PlayAudioEffect("Boss_Bull_In");
                        EffectManager::Instance().PlayOnce(10147, bosses->Position() - plat::Vector3{540, 0, 0});
                        WaitFor(1.0f, Step::BossIn, logicFrame);
                        break;
                    default:
                        SendStage(OpeningStage::BossIn);
                        WaitFor(1.0f, Step::Dialogue, logicFrame);
                        break;
                }
                break;
            }
            case Step::BossIn:
                SendStage(OpeningStage::BossIn);
                WaitFor(2.0f, Step::Dialogue, logicFrame);
                break;
            case Step::Dialogue: {
                // The speech ends the opening; a boss without one goes on at once. The opening
                // waits the speech's untouched length in logic frames: play starts on the same
                // frame whether the bubble is drawn, hurried by taps or not shown at all, and in
                // whichever language it types (the length is measured on one fixed language's lines).
                BossElement* bosses = owner->m_BossElement.get();
                const float speech = bosses->OpeningDialogueSeconds();
                bosses->ShowOpeningDialogue({});
                if (speech > 0)
                    WaitFor(speech, Step::End, logicFrame);
                else
                    m_Step = Step::End;
                break;
            }
            case Step::End:
                // Set before the event and the transition, so the chain already counts as finished
                // for code that either of them runs.
                m_Step = Step::Idle;
                SendStage(OpeningStage::TowerAnim);
                // The flow moves on only from "opening"; if it is in another state by now, that
                // state is kept.
                if (owner->StateEquals("opening")) owner->TransitionState("ready");
                return;
        }
    }
}
