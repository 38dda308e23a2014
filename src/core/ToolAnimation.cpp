// Tool's animation, waiting, touch and colour helpers, shared by panels and level states.
#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "core/Tool.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Input.h"
#include "platform/ui/JsonProps.h"

namespace {
// The pending end of each animator's last play. Kept by address: a stale entry only names a
// routine that has ended or whose animator is gone, and stopping it is harmless.
std::unordered_map<const plat::Animator*, plat::RoutineHandle>& Pending() {
    // Allocated on first call and never deleted, so no destructor runs at exit while other statics
    // might still play animations.
    static auto* m = new std::unordered_map<const plat::Animator*, plat::RoutineHandle>();
    return *m;
}

// Waits out the clip and two more frames, then switches the animator off and runs the action. It
// holds a Handle rather than a raw pointer because the animator can be destroyed during the wait.
plat::Routine FinishAnimation(plat::Handle<plat::Animator> animator, float length,
                              std::function<void()> action) {
    co_await plat::WaitSeconds(length);
    co_await plat::WaitFrames(2);
    plat::Animator* a = animator.Get();
    // An animator destroyed or hidden meanwhile ends the routine here, so the action is not
    // guaranteed to run.
    if (!a || !a->gameObject() || !a->gameObject()->activeInHierarchy()) co_return;
    // Disabling comes first: an action that plays the same animator again enables it, and
    // disabling afterwards would undo that.
    a->SetEnabled(false);
    if (action) action();
}
}  // namespace

// A null animator or an unknown state gives 0, which PlayAnimarion then uses as the wait before
// its two extra frames.
float Tool::GetLengthByName(const plat::Animator* animator, const std::string& name) {
    return animator && animator->HasState(name) ? animator->GetClipLength(name) : 0;
}

// Restarts the state from its beginning and returns the clip length, or 0 without playing when the
// animator is null or inactive; the action is then dropped. With a null host the clip still plays,
// but no routine is started, so the action is dropped and nothing here disables the animator.
float Tool::PlayAnimarion(plat::Component* host, plat::Animator* animator, const std::string& name,
                          std::function<void()> action) {
    if (!animator || !animator->gameObject() || !animator->gameObject()->activeInHierarchy()) return 0;
    auto& pending = Pending();
    // One pending end per animator. If a 2 s clip is replayed after 1 s, the first routine would
    // otherwise disable the animator about halfway through the second play. The action of the
    // replaced play does not run.
    if (auto it = pending.find(animator); it != pending.end()) {
        plat::Routines::Stop(it->second);
        pending.erase(it);
    }
    // The end of an earlier play left the animator disabled, so it is enabled before each new
    // play.
    animator->SetEnabled(true);
    animator->Play(name, 0, 0);
    animator->Update(0);
    const float length = GetLengthByName(animator, name);
    if (host) {
        plat::RoutineHandle h = plat::Routines::Start(
            host, FinishAnimation(plat::MakeHandle(animator), length, std::move(action)));
        // Only a routine that really started is remembered for the next play to stop.
        if (h) pending[animator] = h;
    }
    return length;
}

// The action is taken by value so that it lives in the coroutine frame; a reference to the
// caller's function could dangle across the wait. The two routines below do the same.
plat::Routine Tool::IE_WaitFrameFunc(std::function<void()> action) {
    co_await plat::WaitFrames(1);
    if (action) action();
}

plat::Routine Tool::IE_WaitTwoFrameFunc(std::function<void()> action) {
    co_await plat::WaitFrames(2);
    if (action) action();
}

plat::Routine Tool::IE_DelayTimeFunc(float seconds, std::function<void()> action) {
    co_await plat::WaitSeconds(seconds);
    if (action) action();
}

// Reads the current state of the first touch, so it has to be called every frame to catch each
// phase. Further fingers are ignored, and any of the three callbacks may be empty.
void Tool::InputHandle(const TouchCall& start, const TouchCall& move, const TouchCall& end) {
    if (plat::Input::touchCount() < 1) return;
    const plat::Touch t = plat::Input::GetTouch(0);
    // A tap pressed and let go within one frame reports its end; it began in that frame too.
    if (t.phase == plat::TouchPhase::Began ||
        (t.phase == plat::TouchPhase::Ended && plat::Input::GetMouseButtonDown(0)))
        if (start) start(t.position);
    // Runs after the start check, so a tap within one frame gives start, move and end in that
    // order, all at the same position.
    switch (t.phase) {
        case plat::TouchPhase::Began:
            break;
        case plat::TouchPhase::Moved:
            if (move) move(t.position);
            break;
        case plat::TouchPhase::Ended:
        case plat::TouchPhase::Canceled:
            // The last move brings a dragging handler to the release position before end is
            // called, even if the finger never moved.
            if (move) move(t.position);
            if (end) end(t.position);
            break;
        case plat::TouchPhase::Stationary:
            break;
    }
}

// Text starting with '#' is parsed as hex, anything else is looked up by name in any letter case.
// Failure gives transparent black, the same value as "clear", so callers can't tell the two apart.
plat::Color Tool::ParseHtmlString(const std::string& text) {
    plat::Color c{0, 0, 0, 0};
    if (!text.empty() && text[0] == '#') {
        // Returns a fresh zero colour, so whatever a failed parse wrote into c doesn't matter.
        if (!plat::ParseHexColor(text, c)) return {0, 0, 0, 0};
        return c;
    }
    std::string name = text;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // non-ASCII bytes have where char is signed.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    // Keys must be lower case to match the lowered name. Note that "green" is the half-bright one;
    // full green is "lime".
    static const std::pair<const char*, plat::Color> kNames[] = {{"red", {1, 0, 0, 1}},
                                                                 {"cyan", {0, 1, 1, 1}},
                                                                 {"blue", {0, 0, 1, 1}},
                                                                 {"darkblue", {0, 0, 0.627f, 1}},
                                                                 {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
                                                                 {"purple", {0.502f, 0, 0.502f, 1}},
                                                                 {"yellow", {1, 1, 0, 1}},
                                                                 {"lime", {0, 1, 0, 1}},
                                                                 {"fuchsia", {1, 0, 1, 1}},
                                                                 {"magenta", {1, 0, 1, 1}},
                                                                 {"white", {1, 1, 1, 1}},
                                                                 {"silver", {0.753f, 0.753f, 0.753f, 1}},
                                                                 {"grey", {0.502f, 0.502f, 0.502f, 1}},
                                                                 {"gray", {0.502f, 0.502f, 0.502f, 1}},
                                                                 {"black", {0, 0, 0, 1}},
                                                                 {"orange", {1, 0.647f, 0, 1}},
                                                                 {"brown", {0.647f, 0.165f, 0.165f, 1}},
                                                                 {"maroon", {0.502f, 0, 0, 1}},
                                                                 {"green", {0, 0.502f, 0, 1}},
                                                                 {"olive", {0.502f, 0.502f, 0, 1}},
                                                                 {"navy", {0, 0, 0.502f, 1}},
                                                                 {"teal", {0, 0.502f, 0.502f, 1}},
                                                                 {"aqua", {0, 1, 1, 1}},
                                                                 {"clear", {0, 0, 0, 0}}};
    for (const auto& [n, col] : kNames)
        if (name == n) return col;
    return c;
}
