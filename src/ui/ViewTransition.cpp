/*
 * Drives a view's opening and closing from its animator's progress. Starting resets the frame
 * counter and lists the transition with UIManager; Step then spends its first call on set-up and
 * compares state name and progress from the second on. The result goes to the view or to the
 * stored callback.
 */
#include "ui/ViewTransition.h"

#include "platform/anim/Animator.h"
#include "ui/BaseView.h"
#include "ui/UIManager.h"

namespace {
const std::string kOut = "out";
}

void ViewTransition::Start(bool isDestroy) {
    m_IsDestroy = isDestroy;
    m_Frames = 0;
    m_Running = true;
    UIManager::Instance().ListTransition(this);
}

// The callback is stored first, so it is in place once the transition is listed.
void ViewTransition::StartOutOnly(std::function<void()> done) {
    m_Done = std::move(done);
    Start(false);
}

// Drops the callback without calling it; the next Step just returns false.
void ViewTransition::Stop() {
    m_Running = false;
    m_Done = nullptr;
}

bool ViewTransition::Step() {
    if (!m_Running) return false;
    plat::Animator* anim = m_Owner->Animator();
    // Every check waits one frame first, so the state started this frame has been applied.
    if (m_Frames++ == 0) {
        if (m_Kind == Kind::In) {
            if (!anim) return m_Running = false;
            anim->Play(m_Owner->GetInAnimationName(), 0, 0);
            anim->speed = 1;
        }
        return true;
    }
    switch (m_Kind) {
        case Kind::In: {
            if (!anim) return m_Running = false;
            const std::string& name = m_Owner->GetInAnimationName();
            if (anim->currentStateName(0) == name && anim->normalizedTime(0) >= 1) {
                m_Running = false;
                m_Owner->FinishOpenAnimation();
            }
            break;
        }
        case Kind::Out: {
            if (anim && anim->currentStateName(0) == kOut && anim->normalizedTime(0) >= 1) {
                // Cleared before the view is told, so that a restart from inside that call is not
                // overwritten.
                m_Running = false;
                m_Owner->FinishCloseAnimation(m_IsDestroy);
            }
            break;
        }
        case Kind::OutOnly: {
            bool ended = !anim;
            if (anim && anim->currentStateName(0) == kOut && anim->normalizedTime(0) >= 1) {
                anim->SetEnabled(false);
                ended = true;
            }
            if (ended) {
                m_Running = false;
                // Moved out before the call, so done can start another transition with its own
                // callback.
                auto done = std::move(m_Done);
                m_Done = nullptr;
                if (done) done();
            }
            break;
        }
    }
    return m_Running;
}
