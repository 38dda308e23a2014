/*
 * Switches between named states and caches what each step needs of the current one.
 * TransitionState looks up the target, lets the old state exit, then has SetCurrent refresh the
 * cache before the new state enters. An unknown name changes nothing.
 */
#include "core/StateMachine.h"

#include "core/Log.h"

// A state added this way keeps kAllPhases, since its concrete type is not known here.
void StateMachine::AddState(std::unique_ptr<StateBase> state) {
    if (state) Insert(std::move(state));
}

bool StateMachine::Insert(std::unique_ptr<StateBase> state) {
    if (!m_Table) m_Table = std::make_unique<Table>();
    std::string key = state->type;
    // On a taken name try_emplace leaves `state` unmoved, so it is destroyed on return.
    return m_Table->states.try_emplace(std::move(key), std::move(state)).second;
}

StateBase* StateMachine::GetState(std::string_view type) const {
    if (!m_Table) return nullptr;
    auto it = m_Table->states.find(type);
    return it == m_Table->states.end() ? nullptr : it->second.get();
}

void StateMachine::TransitionState(std::string_view type, const StateArgs& args) {
    StateBase* next = GetState(type);
    if (!next) {
        Log::E("状态机中不存在 ", type, " 状态");
        return;
    }
    if (curState && curState->type == type) return;
    // GetState found `next`, so the table exists.
    StateBase*& lastState = m_Table->lastState;
    lastState = curState;
    // A transition made inside OnExit is overwritten by the one below, as callers expect.
    if (lastState) lastState->OnExit(NoArgs());
    SetCurrent(next);
    curState->OnEnter(args);
}

void StateMachine::SetCurrent(StateBase* state) {
    curState = state;
    m_CurPhases = state->m_Phases;
    const size_t n = state->type.size();
    // A name of 8 bytes is stored whole; one of 9 gets kLongName, which sends StateEquals to the
    // full type string.
    m_CurNameLength = n <= kInlineName ? static_cast<unsigned char>(n) : kLongName;
    std::memcpy(m_CurName, state->type.data(), n <= kInlineName ? n : kInlineName);
}
