/*
 * Adds StateToEnd to the life machine, restores the transform's scale at initialisation and runs
 * the claw's grab test before each base update.
 */
#include "level/balls/kinds/StoneBall.h"

#include "level/balls/BaseBallStates.h"
#include "level/balls/kinds/ClawTarget.h"

void StoneBall::InitStateMachine() {
    BaseBall::InitStateMachine();
    LifeMachine().AddState<StateToEnd>(this);
}

void StoneBall::OnInitData() {
    if (plat::Transform* t = transform.Get()) t->SetLocalScale({1, 1, 1});
}

void StoneBall::UpdateLogic() {
    ClawTarget::GrabTest(this);
    BaseBall::UpdateLogic();
}
