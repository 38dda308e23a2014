/*
 * Stores the closing time as an absolute logic frame, so a ball set up from its parameters is open
 * while that frame lies ahead.
 */
#include "level/balls/kinds/TimedOpenBall.h"

#include "level/GameController.h"
#include "level/balls/kinds/KindParams.h"

void TimedOpenBall::RefreshVo() {
    vo.extraParams = KindParams::Make({targetFrame});
}

void TimedOpenBall::ReadOpenState() {
    isOpen = false;
    if (ExtraParams() && !ExtraParams()->empty()) {
        targetFrame = KindParams::At(ExtraParams(), 0, 0);
        isOpen = GameController::g_CurLogicFrame < targetFrame;
    }
}
