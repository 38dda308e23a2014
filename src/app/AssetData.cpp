/*
 * Keeps one resource's balance and clocks, and passes each change on to the parts that depend on
 * it. Gains and spends go through SetCount, which clamps the balance and sends the change event;
 * Add and Cost wrap it with analytics, the lives notification and saving. While an unlimited
 * period runs, Cost succeeds without touching the balance. All times are compared in whole seconds
 * taken from Now().
 */
#include "app/AssetData.h"

#include <algorithm>

#include "app/AssetDataMgr.h"
#include "app/PlayerDataSaver.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResType.h"
#include "app/QVCResUseTo.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/GlobalConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsTime.h"
#include "progression/DailyTaskDataMgr.h"
#include "shop/OperateTool.h"
#include "shop/PushManager.h"

namespace {
// A missing config row reads as 0.
int GlobalInt(Global_Key key) {
    const auto* row = GlobalConfig::GetData(key);
    return row ? row->value_int : 0;
}
}  // namespace

int64_t AssetData::Now() {
    return s_FixedNow ? *s_FixedNow : UtilsTime::GetNowStamp();
}

void AssetData::SetCount(int value) {
    if (value == _count) return;
    _count = std::max(value, 0);
    int max = GetMaxCount();
    // A cap of -1 means none, hence the test for max >= 0. With a cap of 5, asking for 9 stores 5.
    if (max >= 0 && _count >= max) _count = max;
    TypeEventSystem::Send(EventType::AssetChange{type});
}

int AssetData::GetMaxCount() const {
    if (type != AssetType::Life) return -1;
    int cap = GlobalInt(Global_Key::Life_MaxValue);
    // The purchase flag raises the cap by three, for example from 5 to 8.
    if (DataMgrBase<TreasureDataMgr>::Instance()->isBuy) cap += 3;
    return cap;
}

bool AssetData::IsMax() const {
    int max = GetMaxCount();
    return max >= 0 && _count >= max;
}

void AssetData::Max() {
    int max = GetMaxCount();
    if (max >= 0) SetCount(max);
}

std::string AssetData::ResTypeName() const {
    return std::string(QVCName(OperateTool::ConversionResType(type)));
}

std::string AssetData::SourceName(QVCResGetFrom reason) {
    std::string s(QVCName(reason));
    int r = static_cast<int>(reason);
    // Depends on the enum order: reasons from dailyTask_3Star to dailyTask_streak get the task
    // index appended, such as "_2" for index 2.
    if (r >= static_cast<int>(QVCResGetFrom::dailyTask_3Star) &&
        r <= static_cast<int>(QVCResGetFrom::dailyTask_streak))
        s.append("_").append(std::to_string(DataMgrBase<DailyTaskDataMgr>::Instance()->dailyTaskIndex));
    return s;
}

void AssetData::Add(int value, QVCResGetFrom reason) {
    int old = _count;
    SetCount(old + value);
    if (type == AssetType::Life && IsMax()) PushManager::CancelPush("push_liveFull");
    if (value <= 0 || reason == QVCResGetFrom::none) return;
    // Reports what was really gained after clamping: adding 3 to 4 under a cap of 5 reports 1 and
    // a balance of 5.
    QuvaneSDK::onResGet(ResTypeName(), SourceName(reason), _count - old, _count);
}

bool AssetData::Cost(int value, QVCResUseTo reason, const ExtraSets& extraSets) {
    int64_t now = Now();
    // An unlimited period with at least one second left pays for the use. The balance stays as it
    // is, and the report names the resource with the longest period granted.
    if (unlimitedEndTime - now >= 1) {
        QuvaneSDK::onResUse(std::string(QVCName(OperateTool::ConversionResType(type))) + "_" +
                                std::to_string(maxUnlimitedTime),
                            std::string(QVCName(reason)), value, _count, extraSets);
        return true;
    }
    // Refused before anything is changed or reported.
    if (_count - value < 0) return false;
    if (type == AssetType::Coin) DataMgrBase<AssetDataMgr>::Instance()->CountCoinSpend(value);
    // Must be tested before the balance drops. Spending from a full stock starts the refill clock
    // now; below the cap the clock is already running and keeps its progress.
    if (type == AssetType::Life && IsMax()) freeGetStartTime = now;
    SetCount(_count - value);
    if (_count == 0) isAutoOpen = false;
    if (type == AssetType::Life) PushManager::SetPush("push_liveFull", 0, 0);
    QuvaneSDK::onResUse(ResTypeName(), std::string(QVCName(reason)), value, _count, extraSets);
    // A spent life is written at once: a killed process must not give it back.
    if (type == AssetType::Life && value > 0) PlayerDataSaver::SaveAll();
    return true;
}

bool AssetData::IsCanCost(int value) const {
    if (unlimitedEndTime - Now() >= 1) return true;
    return _count - value >= 0;
}

void AssetData::AddUnlimitedTime(int seconds, QVCResGetFrom reason) {
    // These two kinds have no unlimited period, so the number is added as a plain amount.
    if (type == AssetType::GainBallClip || type == AssetType::Coin) {
        Add(seconds, reason);
        return;
    }
    maxUnlimitedTime = std::max(maxUnlimitedTime, seconds);
    if (type == AssetType::Life) QuvaneSDK::PushCancel("push_liveFull");
    int64_t now = Now();
    // An expired period restarts from now and fills the balance up to any cap; a running one is
    // extended. At now = 1000, adding 600 to an end of 1300 gives 1900, while an old end of 900
    // gives 1600.
    if (unlimitedEndTime - now < 1) {
        Max();
        unlimitedEndTime = now + seconds;
    } else {
        unlimitedEndTime += seconds;
    }
    QuvaneSDK::onResGet(ResTypeName() + "_" + std::to_string(seconds), SourceName(reason), 1, _count);
    // Sent after the new end time is stored, and needed because extending a period leaves the
    // balance unchanged.
    TypeEventSystem::Send(EventType::AssetChange{type});
}

int64_t AssetData::GetSurplusUnlimitedTime() const {
    // Goes negative once the period is over.
    return unlimitedEndTime - Now();
}

int AssetData::GetFreeSurplusTime() const {
    if (type != AssetType::Life) return 0;
    // 32-bit arithmetic, as the count-down widgets expect.
    return static_cast<int>(static_cast<int64_t>(GlobalInt(Global_Key::Life_AddTime)) + freeGetStartTime -
                            Now());
}
