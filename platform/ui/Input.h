#pragma once
// Per-frame pointer and keyboard state. Backends queue raw events (mouse as the one touch)
// at any time; at the start of each frame the queue is applied: the frame's state is updated
// and every event goes to the interface event system. Game code reads touches here in screen
// pixels (origin bottom-left) and converts them with Camera or Canvas.
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace plat {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up };
// G and F1 are the developer keys (debug panel, tuning panel); Left Control with one of the
// letters Q to P picks the interface language in debug builds.
enum class KeyCode { Backspace, Return, Escape, G, F1, LeftControl, Q, W, E, R, T, Y, U, I, O, P, Count };

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKeyDown(KeyCode key);
    // Whether the key is held now (a backend reports presses and releases).
    static bool GetKey(KeyCode key);
    static void SetKeyHeld(KeyCode key, bool held);
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // Raw events from a backend or a test; applied at the next BeginFrame.
    static void QueuePointer(PointerAction action, Vector2 screenPos, int button = 0);
    static void QueueText(std::string_view utf8);
    static void QueueKey(KeyCode key);

    // Applies the queued events (the interface system calls this in the input phase).
    static void BeginFrame();
    static void Reset();
};

}  // namespace plat
