/*
 * Plays a row's animation states by name and runs delayed work on the row through a routine.
 */
#include "teams/TeamLoopItem.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/routines/Routines.h"

plat::Animator* TeamLoopItem::animator() const {
    return gameObject()->GetComponent<plat::Animator>();
}

void TeamLoopItem::Play(const char* state) {
    isPlayAnimation = true;
    float length = 0;
    if (plat::Animator* a = animator()) {
        length = a->GetClipLength(state);
        if (a->HasState(state)) a->Play(state, 0, 0);
    }
    After(length, [this] { isPlayAnimation = false; });
}

void TeamLoopItem::After(float seconds, std::function<void()> fn) {
    // Delay and function go in as parameters because a coroutine keeps its parameters in its own
    // frame, while captures would die with this temporary lambda.
    plat::Routines::Start(this, [](float s, std::function<void()> f) -> plat::Routine {
        co_await plat::WaitSeconds(s);
        f();
    }(seconds, std::move(fn)));
}
