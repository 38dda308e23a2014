/*
 * Adds the StateToEnd state to the base ball's life machine.
 */
#include "level/balls/kinds/FoodBall.h"

#include "level/balls/BallLifeStates.h"

void FoodBall::InitStateMachine() {
    BaseBall::InitStateMachine();
    LifeMachine().AddState<StateToEnd>(this);
}
