/*
 * Collects raw pointer, key and text events and turns them into the state that game code reads
 * during a frame. The Queue calls only append to one shared static State; nothing they add is
 * visible until BeginFrame runs. BeginFrame clears the last frame's edges, then replays the events
 * in order, updating the state and passing pointer events to EventSystem and text and keys to the
 * focused InputField. The getters just read the result. SetKeyHeld is the exception: it writes its
 * flag at once, without the queue.
 */
#include "platform/ui/Input.h"

#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UISystem.h"

namespace plat {
namespace {
struct RawEvent {
    enum Kind { Pointer, Key, Text } kind;
    PointerAction action;
    Vector2 pos;
    int button;
    KeyCode key;
    // Offsets rather than a view, because queuedText may reallocate as later text is appended.
    size_t textBegin, textEnd;  // into State::queuedText
};
struct State {
    std::vector<RawEvent> queue;
    std::string queuedText;
    std::string frameText;
    Vector2 mouse;
    Vector2 lastTouchPos;
    Vector2 frameStartPos;
    // held lasts from press to release across frames; down and up are edges that BeginFrame
    // clears.
    bool held[3] = {};
    bool down[3] = {};
    bool up[3] = {};
    bool keyDown[static_cast<int>(KeyCode::Count)] = {};
    bool keyHeld[static_cast<int>(KeyCode::Count)] = {};
    bool moved = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int Input::touchCount() {
    // The frame of the release still counts as a touch; otherwise a caller that checks the count
    // first would not see Ended.
    return (S().held[0] || S().up[0]) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    Touch t;
    if (index != 0 || touchCount() == 0) return t;
    const State& s = S();
    t.position = s.mouse;
    // Covers all moves of the frame: starting at (10, 10), events at (12, 10) and (15, 14) give
    // (5, 4).
    t.deltaPosition = s.mouse - s.frameStartPos;
    // The order decides when several flags are set: a press and release applied in one frame reads
    // as Ended, not Began.
    t.phase = s.up[0]     ? TouchPhase::Ended
              : s.down[0] ? TouchPhase::Began
              : s.moved   ? TouchPhase::Moved
                          : TouchPhase::Stationary;
    return t;
}

Vector2 Input::mousePosition() {
    return S().mouse;
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && S().held[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && S().down[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && S().up[b];
}
bool Input::GetKeyDown(KeyCode k) {
    return S().keyDown[static_cast<int>(k)];
}
bool Input::GetKey(KeyCode k) {
    const int i = static_cast<int>(k);
    return i >= 0 && i < static_cast<int>(KeyCode::Count) && S().keyHeld[i];
}
void Input::SetKeyHeld(KeyCode k, bool held) {
    const int i = static_cast<int>(k);
    if (i >= 0 && i < static_cast<int>(KeyCode::Count)) S().keyHeld[i] = held;
}
const std::string& Input::inputString() {
    return S().frameText;
}

void Input::QueuePointer(PointerAction action, Vector2 pos, int button) {
    UISystem::EnsureInstalled();
    S().queue.push_back({RawEvent::Pointer, action, pos, button, KeyCode::Return, 0, 0});
}
void Input::QueueText(std::string_view utf8) {
    UISystem::EnsureInstalled();
    auto& s = S();
    // With 3 bytes already queued, a 2-byte text gets the range 3 to 5.
    size_t b = s.queuedText.size();
    s.queuedText.append(utf8);
    s.queue.push_back({RawEvent::Text, PointerAction::Move, {}, 0, KeyCode::Return, b, s.queuedText.size()});
}
void Input::QueueKey(KeyCode key) {
    UISystem::EnsureInstalled();
    S().queue.push_back({RawEvent::Key, PointerAction::Move, {}, 0, key, 0, 0});
}

void Input::BeginFrame() {
    auto& s = S();
    for (int b = 0; b < 3; ++b) s.down[b] = s.up[b] = false;
    for (bool& k : s.keyDown) k = false;
    s.moved = false;
    s.frameText.clear();
    // Taken before any event is applied, since GetTouch measures the frame's movement from here.
    s.frameStartPos = s.mouse;
    // Index loop: a handler may queue further events (they wait for the next frame).
    size_t n = s.queue.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, because a handler that queues an event can reallocate the vector and leave a
        // reference dangling.
        RawEvent e = s.queue[i];
        if (e.kind == RawEvent::Pointer) {
            // Buttons outside 0 to 2 are treated as button 0, which keeps the array indices in
            // range.
            int b = (e.button >= 0 && e.button < 3) ? e.button : 0;
            if (e.pos != s.mouse) s.moved = true;
            s.mouse = e.pos;
            if (e.action == PointerAction::Down) {
                s.held[b] = true;
                s.down[b] = true;
            } else if (e.action == PointerAction::Up) {
                if (!s.held[b]) continue;  // an up without its down (focus change) is dropped
                s.held[b] = false;
                s.up[b] = true;
            }
            // The state is updated first, so a handler that reads Input sees this event already
            // applied.
            EventSystem::ProcessPointer(e.action, e.pos, b);
        } else if (e.kind == RawEvent::Text) {
            // This view goes stale if a handler queues text, so frameText and ProcessTyped both
            // copy the bytes before onValueChanged is raised.
            std::string_view t = std::string_view(s.queuedText).substr(e.textBegin, e.textEnd - e.textBegin);
            s.frameText.append(t);
            if (InputField* f = InputField::focused()) f->ProcessTyped(t);
        } else {
            s.keyDown[static_cast<int>(e.key)] = true;
            if (InputField* f = InputField::focused()) {
                if (e.key == KeyCode::Backspace) f->ProcessBackspace();
                if (e.key == KeyCode::Return) f->ProcessSubmit();
                // Escape ends the edit without a submit, and the typed text stays in the field.
                if (e.key == KeyCode::Return || e.key == KeyCode::Escape) {
                    // A submit handler may have focused another field or ended this edit.
                    if (InputField::focused() == f) f->DeactivateInputField();
                }
            }
        }
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(n));
    // Events left for the next frame hold offsets into queuedText, so it can be emptied only when
    // none remain.
    if (s.queue.empty()) s.queuedText.clear();
}

void Input::Reset() {
    auto& s = S();
    s.queue.clear();
    s.queuedText.clear();
    s.frameText.clear();
    s.mouse = s.frameStartPos = {};
    // Held buttons are dropped without an up edge; a release arriving later finds held false and
    // is ignored by BeginFrame.
    for (int b = 0; b < 3; ++b) s.held[b] = s.down[b] = s.up[b] = false;
    for (bool& k : s.keyDown) k = false;
    for (bool& k : s.keyHeld) k = false;
    s.moved = false;
}

}  // namespace plat
