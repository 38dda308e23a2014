#include "rankings/StarRankingDataMgr.h"

#include <algorithm>

void StarRankingDataMgr::SetMultipleIndex(int v) {
    _multipleIndex = std::clamp(v, 0, static_cast<int>(multipleList.size()) - 1);
}

int StarRankingDataMgr::getAddNum() const {
    const int i = std::clamp(_multipleIndex, 0, static_cast<int>(multipleList.size()) - 1);
    return multipleList[static_cast<size_t>(i)];
}

void StarRankingDataMgr::GameFail(bool fail) {
    if (fail && _isExpire == 0) {
        failBeforMultipleIndex = _multipleIndex;
        SetMultipleIndex(0);
    }
    isSettlemented = true;
}

void StarRankingDataMgr::OnEnter() {
    // A level left unsettled (the app ended during it) counts as lost.
    if (!isSettlemented) {
        if (_isExpire == 0) GameFail(true);
        isSettlemented = true;
    }
    if (_multipleIndex == 0) showMultipleIndex = -1;
}
