/*
 * Adds StateToEnd to the base life states and resets the ball to unit scale.
 */
#include "level/balls/kinds/DesertStoneBall.h"

#include "level/balls/BaseBallStates.h"

void DesertStoneBall::InitStateMachine() {
    BaseBall::InitStateMachine();
    LifeMachine().AddState<StateToEnd>(this);
}

void DesertStoneBall::OnInitData() {
    if (plat::Transform* t = transform.Get()) t->SetLocalScale({1, 1, 1});
}
