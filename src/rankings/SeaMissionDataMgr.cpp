#include "rankings/SeaMissionDataMgr.h"

#include <algorithm>

void SeaMissionDataMgr::SetLevelCount(int v) {
    v = std::min(v, kMaxLevel);
    if (v == _levelCount) return;
    isAddCount = _levelCount < v;
    _levelCount = v;
    _rankingIndex = -1;
    // TODO(SeaMissionDataMgr): the player's own entry in infoAndIds takes the new count.
}
