#pragma once
// The window that ends a battle-pass season.
// TODO(TreasureFinishWindow): the window itself (its view, summary and close button) is
// missing; opening it runs the completion at once, as if the player closed it immediately.
#include <functional>

class TreasureFinishWindow {
public:
    static void Open(std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
};
