#include "core/StateMachine.h"

#include "core/Log.h"

void StateMachine::AddState(std::unique_ptr<StateBase> state) {
    if (!state) return;
    std::string key = state->type;
    stateDic.try_emplace(std::move(key), std::move(state));
}

StateBase* StateMachine::GetState(std::string_view type) const {
    auto it = stateDic.find(type);
    return it == stateDic.end() ? nullptr : it->second.get();
}

void StateMachine::TransitionState(std::string_view type, const StateArgs& args) {
    StateBase* next = GetState(type);
    if (!next) {
        Log::E("状态机中不存在 ", type, " 状态");
        return;
    }
    if (curState && curState->type == type) return;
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
    m_CurNameLength = n;
    std::memcpy(m_CurName, state->type.data(), n < kInlineName ? n : kInlineName);
}
