#include "rankings/FrogActivityDataMgr.h"

#include "app/QuvaneSDK.h"
#include "core/Log.h"

void FrogActivityDataMgr::UpdateLevel(bool isWin) {
    if (!isWin || PlayerStatus() != FrogPlayerStatus::In) return;
    // TODO(FrogActivityDataMgr): the open-period and new-period checks of the derby's item and the
    // upload of the new score to the room.
    addCount = 1;
    ++_myScore;
    _reachTime = QuvaneSDK::UTGetUtcTime();
    Log::I("青蛙赛得分：", _myScore);
}
