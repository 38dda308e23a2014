#include "level/flow/StateOver.h"

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"

void StateOver::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-结束");
    // TODO(StateOver): settlement (rewards, level pass, analytics, daily tasks, events) comes
    // with the result rules; here the clock stops and the result is announced.
    GameController::GameOver();
    bool won = owner->Result().value_or(false);
    TypeEventSystem::Send(EventType::GameResultComplete{won, LevelManager::Instance().playingLevel, false});
}
void StateOver::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-结束");
}
