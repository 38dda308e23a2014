#include "events/HundredBattlesDataMgr.h"

#include "app/QuvaneSDK.h"
#include "core/Log.h"

void HundredBattlesDataMgr::InningOver(bool isWin) {
    isSettlemented = true;
    qVOPSItem = QuvaneSDK::GetOPSItem("ps_100Race");
    if (!qVOPSItem || qVOPSItem->GetExtraParams().empty() || !_join) return;
    // TODO(HundredBattlesDataMgr): the stage result (players left, drop-outs shown on the map, the
    // lost race's cool-down and the finished race's prize).
    ++_levelCount;
    _levelstate = isWin ? 1 : 2;
    _needShowUI = true;
    Log::I("百人赛结算：第", _levelCount, "关 ", isWin);
}
