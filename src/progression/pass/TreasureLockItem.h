#pragma once
// The battle pass's lock of two filling sticks and a background: it closes (the sticks fill, the
// background grows) and opens (the background shrinks, the sticks empty), and tells the pass
// what opened.
#include <functional>

#include "platform/engine/Component.h"

class TreasureLockItem final : public plat::Component {
public:
    float duration = 0.4f;

    void ToggleStickImg(bool isZero);
    void ShowLock();
    void ShowUnlock(float delay, std::function<void()> callback);
};
