#include "events/BalloonDataMgr.h"

#include "app/QuvaneSDK.h"
#include "core/Log.h"

void BalloonDataMgr::UpdateQVOPSItem() {
    _qVOPSItem = QuvaneSDK::GetOPSItem("ps_balloonRise");
}

bool BalloonDataMgr::IsRunning() {
    return _qVOPSItem && !_qVOPSItem->GetExtraParams().empty();
}

void BalloonDataMgr::UpdateGameOver(bool isWin) {
    isSettlemented = true;
    if (!IsRunning()) return;
    // TODO(BalloonDataMgr): the climb to the next step with its checkpoint reward, or the lost
    // balloon and the fall-back, need the balloon table's checkpoints.
    Log::I("气球活动结算未接入：", isWin);
}
