#include "rankings/MineMissoinDataMgr.h"

#include "core/Log.h"

void MineMissoinDataMgr::UpdateLevel(bool iswin) {
    if (_isExpire != 0) return;
    // TODO(MineMissoinDataMgr): the own room entry's streak, the stage target and the upload to the
    // room; without rooms a running race can only come from an older save.
    isWinLevel = iswin;
    Log::I("矿车赛结算未接入：", iswin);
}
