/*
 * Restarts the shake every sixth of a second for as long as `again` is found raised after the
 * wait.
 */
#include "fx/MoneyShake.h"

#include "platform/anim/Animator.h"
#include "platform/routines/Routines.h"

namespace fx {
plat::Routine RepeatMoneyShake(plat::Handle<plat::Animator> animator, bool& again) {
    while (true) {
        plat::Animator* a = animator.Get();
        if (!a) co_return;
        a->SetEnabled(true);
        if (a->HasState("MoneyShake")) a->Play("MoneyShake", 0, 0);
        co_await plat::WaitSeconds(1.0f / 6);
        // The counter may be destroyed during the wait, so the handle is resolved again.
        a = animator.Get();
        if (!a) co_return;
        if (!again) {
            a->SetEnabled(false);
            co_return;
        }
        again = false;
    }
}
}  // namespace fx
