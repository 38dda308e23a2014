/*
 * Runs state clips on numbered layers, fires their timed events and writes their property tracks
 * to objects below the animator. States are stored in one list and layers refer to them by index,
 * so declaring a state again must keep its slot. Play puts a layer on a state and sets its clock
 * and event cursor; Evaluate then advances each layer, firing events on the way, and applies the
 * tracks for the time reached. Listeners run in the middle of that walk and may call back into the
 * animator, which is why the code re-reads its lists by index instead of holding references.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/JsonRead.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace plat {
namespace {
// Gives currentStateName something to return by reference when a layer plays nothing.
const std::string kEmpty;
}

Animator::Animator(const Animator& o)
    : ComponentT<Animator>(o),
      speed(o.speed),
      useUnscaledTime(o.useUnscaledTime),
      defaultState(o.defaultState),
      m_States(o.m_States) {
    // The copied handles still point at objects found by the source animator. Clearing them makes
    // the copy look up each path below its own transform.
    for (StateDef& st : m_States)
        for (AnimatorTrack& tr : st.tracks) {
            tr.target.Reset();
            tr.resolved = false;
        }
}

// A length that is not above 0 is stored as 0, which AdvanceLayer treats as a clip that ends at
// once.
void Animator::AddState(const std::string& name, float length, bool loop, float stateSpeed) {
    StateDef def{name, length > 0 ? length : 0, loop, stateSpeed, {}, {}};
    int i = FindState(name);
    if (i >= 0) {
        // A known name keeps its events, tracks and index and takes the new length, loop flag and
        // speed. The lists are moved out before the slot is overwritten, and layers already on
        // this index stay valid.
        def.events = std::move(m_States[static_cast<size_t>(i)].events);
        def.tracks = std::move(m_States[static_cast<size_t>(i)].tracks);
        m_States[static_cast<size_t>(i)] = std::move(def);
    } else {
        m_States.push_back(std::move(def));
    }
}

void Animator::AddEvent(const std::string& state, AnimationEvent ev) {
    int i = FindState(state);
    if (i < 0) {
        Debug::LogError("Animator " + name() + ": event '" + ev.functionName + "' on unknown state '" +
                        state + "'");
        return;
    }
    auto& evs = m_States[static_cast<size_t>(i)].events;
    // Inserts after events of equal time, so events that share a time fire in the order they were
    // added. The sorted order is what the search in Play and the cursor in AdvanceLayer depend on.
    auto at = std::upper_bound(evs.begin(), evs.end(), ev.normalizedTime,
                               [](float t, const AnimationEvent& e) { return t < e.normalizedTime; });
    evs.insert(at, std::move(ev));
}

void Animator::AddTrack(const std::string& state, AnimatorTrack track) {
    int i = FindState(state);
    if (i < 0) {
        Debug::LogError("Animator " + name() + ": track of '" + track.path + "' on unknown state '" + state +
                        "'");
        return;
    }
    // The track may arrive with a target found elsewhere; it is dropped so that the first
    // ApplyTracks resolves the path from this animator.
    track.target.Reset();
    track.resolved = false;
    m_States[static_cast<size_t>(i)].tracks.push_back(std::move(track));
}

int Animator::FindState(std::string_view n) const {
    for (size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].name == n) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(std::string_view n) const {
    return FindState(n) >= 0;
}

float Animator::GetClipLength(const std::string& n) const {
    int i = FindState(n);
    if (i < 0) {
        Debug::LogError("Animator " + name() + ": no clip '" + n + "'");
        return 0;
    }
    return m_States[static_cast<size_t>(i)].length;
}

// Creates layers up to the one asked for, the new ones with no state. Growing can move the list,
// so a reference from here must not be kept across another call.
Animator::Layer& Animator::LayerAt(int layer) {
    size_t i = layer > 0 ? static_cast<size_t>(layer) : 0;
    if (m_Layers.size() <= i) m_Layers.resize(i + 1);
    return m_Layers[i];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int s = FindState(state);
    if (s < 0) {
        Debug::LogError("Animator " + name() + ": state '" + std::string(state) + "' not found");
        return;
    }
    Layer& l = LayerAt(layer);
    // Tested before the finite check below, because kKeepTime is minus infinity and would
    // otherwise restart a state that is already playing.
    if (normalizedTime == kKeepTime) {
        if (l.state == s) return;
        normalizedTime = 0;
    }
    if (!std::isfinite(normalizedTime)) normalizedTime = 0;
    l.state = s;
    l.time = normalizedTime;
    l.tracksDone = false;
    // Events of the current cycle before the start time are skipped.
    const auto& evs = m_States[static_cast<size_t>(s)].events;
    float cycle =
        m_States[static_cast<size_t>(s)].loop ? normalizedTime - std::floor(normalizedTime) : normalizedTime;
    // Finds the first event at or after the start, so one exactly at the start time still fires on
    // the next advance. With events at 0, 0.25 and 0.5, starting a looping state at 2.25 gives
    // cycle 0.25 and cursor 1.
    l.nextEvent = static_cast<size_t>(
        std::lower_bound(evs.begin(), evs.end(), cycle,
                         [](const AnimationEvent& e, float t) { return e.normalizedTime < t; }) -
        evs.begin());
    // Set by a successful Play on any layer, so an explicit Play before the first enable is not
    // overridden by the default state.
    m_DefaultPlayed = true;
}

void Animator::CrossFade(const std::string& state, float /*transitionDuration*/, int layer,
                         float normalizedTime) {
    Play(state, layer, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    size_t i = layer > 0 ? static_cast<size_t>(layer) : 0;
    if (i >= m_Layers.size() || m_Layers[i].state < 0) return info;
    const StateDef& s = m_States[static_cast<size_t>(m_Layers[i].state)];
    info.name = s.name;
    info.normalizedTime = m_Layers[i].time;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

const std::string& Animator::currentStateName(int layer) const {
    size_t i = layer > 0 ? static_cast<size_t>(layer) : 0;
    if (i >= m_Layers.size() || m_Layers[i].state < 0) return kEmpty;
    return m_States[static_cast<size_t>(m_Layers[i].state)].name;
}

float Animator::normalizedTime(int layer) const {
    size_t i = layer > 0 ? static_cast<size_t>(layer) : 0;
    return i < m_Layers.size() ? m_Layers[i].time : 0.0f;
}

bool Animator::IsFinished(int layer) const {
    size_t i = layer > 0 ? static_cast<size_t>(layer) : 0;
    if (i >= m_Layers.size() || m_Layers[i].state < 0) return false;
    return !m_States[static_cast<size_t>(m_Layers[i].state)].loop && m_Layers[i].time >= 1.0f;
}

// Triggers and bools share one flag per name, so GetBool sees a trigger too. Nothing here consumes
// a trigger: it stays set until ResetTrigger or SetBool clears it.
void Animator::SetTrigger(const std::string& n) {
    m_Params[n].b = true;
}
void Animator::ResetTrigger(const std::string& n) {
    m_Params[n].b = false;
}
bool Animator::GetTrigger(const std::string& n) const {
    return GetBool(n);
}
void Animator::SetBool(const std::string& n, bool v) {
    m_Params[n].b = v;
}
bool Animator::GetBool(const std::string& n) const {
    // Looks up without operator[], so asking for an unknown name does not add it.
    auto it = m_Params.find(n);
    return it != m_Params.end() && it->second.b;
}
void Animator::SetInteger(const std::string& n, int v) {
    m_Params[n].i = v;
}
int Animator::GetInteger(const std::string& n) const {
    auto it = m_Params.find(n);
    return it != m_Params.end() ? it->second.i : 0;
}
void Animator::SetFloat(const std::string& n, float v) {
    m_Params[n].f = v;
}
float Animator::GetFloat(const std::string& n) const {
    auto it = m_Params.find(n);
    return it != m_Params.end() ? it->second.f : 0.0f;
}

int Animator::AddEventListener(EventListener fn) {
    int id = m_NextListener++;
    m_Listeners.emplace_back(id, std::move(fn));
    return id;
}

void Animator::RemoveEventListener(int id) {
    std::erase_if(m_Listeners, [&](const auto& p) { return p.first == id; });
}

void Animator::Fire(const AnimationEvent& ev) {
    // By id, so that a listener may remove itself (or another) while the event runs; a few
    // listeners are walked without copying the list.
    constexpr size_t kInline = 16;
    // This path walks a copy, so a listener removed during the event is still called; the path
    // below skips it. In both, a listener added during the event waits for the next one.
    if (m_Listeners.size() > kInline) {
        auto copy = m_Listeners;
        for (auto& [id, fn] : copy)
            if (fn) fn(ev);
        return;
    }
    int ids[kInline];
    const size_t n = m_Listeners.size();
    for (size_t i = 0; i < n; ++i) ids[i] = m_Listeners[i].first;
    for (size_t i = 0; i < n; ++i) {
        auto it = std::find_if(m_Listeners.begin(), m_Listeners.end(),
                               [&](const auto& p) { return p.first == ids[i]; });
        if (it == m_Listeners.end() || !it->second) continue;
        EventListener fn = it->second;  // the listener may remove itself while it runs
        fn(ev);
    }
}

void Animator::AdvanceLayer(size_t li, float dt) {
    const int stateIndex = m_Layers[li].state;
    if (stateIndex < 0) return;
    // Indices, not references: a listener may play states (growing m_Layers) or declare states.
    auto state = [&]() -> const StateDef& { return m_States[static_cast<size_t>(stateIndex)]; };
    // Converts seconds to cycles: a 2 second clip at speed 1 has rate 0.5, so a dt of 0.5 adds
    // 0.25.
    float rate = state().length > 0 ? speed * state().speed / state().length : 0.0f;
    float from = m_Layers[li].time;
    float to =
        state().length > 0 ? from + dt * rate : std::max(from, 1.0f);  // a zero-length clip ends at once
    if (to < from) to = from;                                          // playing backwards is not simulated
    // Stored before any event fires, so listeners read the new time and a Play made by one of them
    // is not overwritten afterwards.
    m_Layers[li].time = to;
    const bool loop = state().loop;
    // Walk cycles from `from` to `to`, firing each event whose time is reached.
    float cycleStart = loop ? std::floor(from) : 0.0f;
    // Going from 0.9 to 2.1 in a loop takes three passes: the rest of cycle 0, the whole of cycle
    // 1, then events up to 0.1 of cycle 2. The guard bounds one update to 64 cycles; events of
    // cycles beyond that are not fired, though the time has already moved.
    for (int guard = 0; guard < 64; ++guard) {
        float localEnd = to - cycleStart;
        bool more = loop && localEnd >= 1.0f;
        // A state that does not loop stops at 1 here while its stored time keeps growing, so an
        // event placed past 1 does not fire.
        float limit = more ? 1.0f : (loop ? localEnd : std::min(localEnd, 1.0f));
        while (m_Layers[li].nextEvent < state().events.size() &&
               state().events[m_Layers[li].nextEvent].normalizedTime <= limit) {
            // The cursor moves on before the call, so a listener that calls Evaluate does not fire
            // the same event again.
            const AnimationEvent& def = state().events[m_Layers[li].nextEvent++];
            // Listeners of the outer event still hold a reference to m_Firing, so a nested event
            // must not overwrite it and uses its own copy.
            if (m_FiringDepth == 0) {
                m_Firing = def;
                ++m_FiringDepth;
                Fire(m_Firing);
                --m_FiringDepth;
            } else {
                const AnimationEvent copy = def;  // fired from inside a listener of this animator
                Fire(copy);
            }
            // The layer's time and cursor now belong to the new state; walking on would measure
            // them against the old one's cycle.
            if (m_Layers[li].state != stateIndex) return;  // a listener switched state
        }
        if (!more) break;
        m_Layers[li].nextEvent = 0;
        cycleStart += 1.0f;
    }
}

void Animator::ApplyTracks(Layer& l) {
    if (l.state < 0 || l.tracksDone) return;
    StateDef& st = m_States[static_cast<size_t>(l.state)];
    if (st.tracks.empty() || !gameObject()) return;
    // With a length of 2 seconds, a looping time of 2.25 samples the tracks at 0.5 seconds, while
    // a state that does not loop at time 1.7 samples its end, 2 seconds.
    float cycle = st.loop ? l.time - std::floor(l.time) : std::min(l.time, 1.0f);
    float clipTime = cycle * st.length;
    for (AnimatorTrack& tr : st.tracks) {
        GameObject* go = tr.target.Get();
        if (!go && tr.target.RawUnchecked()) {
            // The object found before is gone: look again (a view may rebuild its children).
            tr.target.Reset();
            tr.resolved = false;
        }
        if (!go && !tr.resolved) {
            // Marked before the lookup, so a path that is not found logs one error instead of one
            // per frame. The search runs again once an object that had been found is gone.
            tr.resolved = true;
            Transform* t = transform()->Find(tr.path);
            if (!t)
                Debug::LogError("Animator " + name() + ": state '" + st.name + "' animates '" + tr.path +
                                "', which does not exist");
            go = t ? t->gameObject() : nullptr;
            tr.target = MakeHandle(go);
        }
        if (go) {
            tr.Apply(*go, clipTime);
            LayoutGroup::NotifyAnimationApplied(go);
        }
    }
    // The end values have just been written, so later frames leave the objects alone until Play
    // clears the flag.
    if (!st.loop && l.time >= 1.0f) l.tracksDone = true;
}

void Animator::Evaluate(float dt) {
    for (size_t i = 0; i < m_Layers.size(); ++i) {
        AdvanceLayer(i, dt);
        // Tracks come after events, so a state started by a listener on this layer is applied in
        // the same call, at its start time.
        if (i < m_Layers.size()) ApplyTracks(m_Layers[i]);
    }
}

void Animator::Update(float dt) {
    Evaluate(useUnscaledTime ? Time::unscaledDeltaTime() : dt);
}

void Animator::Awake() {
    WantUpdate(true);
    m_Layers.reserve(1);  // the first Play then needs no memory in the middle of play
}

void Animator::OnEnable() {
    // The flag keeps a later disable and enable from restarting the default state. If that state
    // is unknown, Play leaves the flag unset and the next enable tries again.
    if (!m_DefaultPlayed && !defaultState.empty()) Play(defaultState, 0, 0);
}

void Animator::Deserialize(const nlohmann::json& j) {
    using namespace json_read;
    // The current value is the fallback, so a missing key leaves the setting as it was.
    speed = Num(j, "speed", speed);
    useUnscaledTime = Bool(j, "useUnscaledTime", useUnscaledTime);
    defaultState = Str(j, "defaultState", defaultState);
    if (auto it = j.find("states"); it != j.end() && it->is_array()) {
        for (const auto& st : *it) {
            if (!st.is_object() || !st.contains("name")) continue;
            std::string n = Str(st, "name", "");
            // Must come before the events and tracks, which find the state by name and are
            // rejected with an error when it is unknown.
            AddState(n, Num(st, "length", 1), Bool(st, "loop", false), Num(st, "speed", 1));
            if (auto ev = st.find("events"); ev != st.end() && ev->is_array())
                for (const auto& e : *ev) {
                    if (!e.is_object()) continue;
                    // The time is a fraction of the cycle, not seconds: 0.5 in a 2 second state
                    // played at speed 1 fires after 1 second.
                    AddEvent(n, {Num(e, "time", 0), Str(e, "function", ""), Str(e, "string", ""),
                                 Int(e, "int", 0), Num(e, "float", 0)});
                }
            if (auto tr = st.find("tracks"); tr != st.end() && tr->is_array())
                for (size_t k = 0; k < tr->size(); ++k) {
                    AnimatorTrack track;
                    std::string error;
                    // A track that cannot be read is logged with its position in the array, and
                    // loading goes on with the next one.
                    if (AnimatorTrack::FromJson((*tr)[k], track, error))
                        AddTrack(n, std::move(track));
                    else
                        Debug::LogError("Animator state '" + n + "', track " + std::to_string(k) + ": " +
                                        error);
                }
        }
    }
}

}  // namespace plat
