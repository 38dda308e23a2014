/*
 * Polls for a press anywhere and switches its own object off.
 */
#include "ui/HandTip.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Input.h"

void HandTip::Update(float) {
    if (plat::Input::GetMouseButtonDown(0)) gameObject()->SetActive(false);
}
