#pragma once
// A state machine whose states are objects keyed by name, stepped by its owner in the logic
// phases (early, normal, late) and once per drawn frame with the interpolation fraction.
#include <any>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Loosely typed transition arguments agreed between the caller and the entered state.
using StateArgs = std::vector<std::any>;

// On a cache line of its own: every riding ball reads its current state in each logic phase.
class alignas(64) StateBase {
public:
    explicit StateBase(std::string type_) : type(std::move(type_)) {}
    virtual ~StateBase() = default;

    virtual void OnEnter(const StateArgs& /*args*/) {}
    virtual void OnEarlyStay(const StateArgs& /*args*/) {}
    virtual void OnStay(const StateArgs& /*args*/) {}
    virtual void OnLateStay(const StateArgs& /*args*/) {}
    virtual void OnRenderStay(float /*interpolation*/) {}
    virtual void OnExit(const StateArgs& /*args*/) {}

    const std::string type;

    // The per-frame handlers a state has; the machine does not call the empty ones (every ball
    // steps two machines in each phase of every logic frame).
    enum Phase : unsigned char { kEarly = 1, kStay = 2, kLate = 4, kRender = 8, kAllPhases = 15 };
    unsigned char Phases() const { return m_Phases; }

private:
    friend class StateMachine;
    unsigned char m_Phases = kAllPhases;
};

// The phases whose handler S (or a class between it and StateBase) overrides.
template <typename S>
constexpr unsigned char StatePhasesOf() {
    using Early = decltype(&S::OnEarlyStay);
    using Stay = decltype(&S::OnStay);
    using Late = decltype(&S::OnLateStay);
    using Render = decltype(&S::OnRenderStay);
    unsigned char p = 0;
    if (!std::is_same_v<Early, void (StateBase::*)(const StateArgs&)>) p |= StateBase::kEarly;
    if (!std::is_same_v<Stay, void (StateBase::*)(const StateArgs&)>) p |= StateBase::kStay;
    if (!std::is_same_v<Late, void (StateBase::*)(const StateArgs&)>) p |= StateBase::kLate;
    if (!std::is_same_v<Render, void (StateBase::*)(float)>) p |= StateBase::kRender;
    return p;
}

// A state that works on one owner object (the level data, a track, a ball, a boss).
template <typename T>
class StateOwner : public StateBase {
public:
    StateOwner(std::string type_, T* _owner) : StateBase(std::move(type_)), owner(_owner) {}

    T* owner;
    // Slot for a sound the state plays and stops later; the base neither sets nor reads it.
    void* audioSource = nullptr;
};

class StateMachine {
public:
    // Takes ownership; a second state under an existing name is dropped (the first one stays).
    void AddState(std::unique_ptr<StateBase> state);
    template <typename S, typename... Args>
    S* AddState(Args&&... args) {
        auto s = std::make_unique<S>(std::forward<Args>(args)...);
        S* raw = s.get();
        raw->m_Phases = StatePhasesOf<S>();
        return Insert(std::move(s)) ? raw : nullptr;
    }

    void TransitionState(std::string_view type, const StateArgs& args = NoArgs());

    // Inline: every ball steps two machines in each phase of every logic frame. The current
    // state's phases and name are kept in the machine, so that a phase the state does not handle
    // and a name check cost no visit to the state object.
    void EarlyUpdate() {
        if (m_CurPhases & StateBase::kEarly) curState->OnEarlyStay(NoArgs());
    }
    void Update() {
        if (m_CurPhases & StateBase::kStay) curState->OnStay(NoArgs());
    }
    void LateUpdate() {
        if (m_CurPhases & StateBase::kLate) curState->OnLateStay(NoArgs());
    }
    void UpdateRenderPosition(float interpolation) {
        if (m_CurPhases & StateBase::kRender) curState->OnRenderStay(interpolation);
    }

    bool StateEquals(std::string_view state) const {
        if (!curState) return false;
        if (state.size() <= kInlineName)
            return state.size() == m_CurNameLength && std::memcmp(m_CurName, state.data(), state.size()) == 0;
        return m_CurNameLength == kLongName && curState->type == state;
    }
    StateBase* CurState() const { return curState; }
    StateBase* LastState() const { return m_Table ? m_Table->lastState : nullptr; }
    StateBase* GetState(std::string_view type) const;

    // Constant-initialised (an empty vector needs no start-up code), so a step reads no guard.
    static const StateArgs& NoArgs() { return kNoArgs; }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // The states by name and the one left last, kept apart from what each step reads.
    struct Table {
        std::unordered_map<std::string, std::unique_ptr<StateBase>, NameHash, std::equal_to<>> states;
        StateBase* lastState = nullptr;
    };
    // Adds the state unless its name is taken; false when it was dropped.
    bool Insert(std::unique_ptr<StateBase> state);
    // Makes `state` the current one, with its phases and name.
    void SetCurrent(StateBase* state);

    static constinit inline const StateArgs kNoArgs{};
    // A ball's two machines fit one cache line: what each step reads, then the table.
    static constexpr size_t kInlineName = 8;
    static constexpr unsigned char kLongName = 255;  // m_CurNameLength of a longer name
    StateBase* curState = nullptr;
    std::unique_ptr<Table> m_Table;  // made with the first state
    unsigned char m_CurPhases = 0;   // none while there is no current state
    unsigned char m_CurNameLength = 0;
    char m_CurName[kInlineName] = {};  // the name, when it is not longer than kInlineName
};
