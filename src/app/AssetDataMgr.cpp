/*
 * Owns the resource records and finds them by kind through a dictionary of pointers into the
 * deque. Initialize carries over older balances or gives a full stock of lives, while other kinds
 * get their record when first asked for. OnEnter rebuilds the dictionary from the records, and
 * RefreshAssetCount turns elapsed time into lives. AssetData::Cost calls back into CountCoinSpend
 * for the milestones.
 */
#include "app/AssetDataMgr.h"

#include <algorithm>
#include <cstdint>

#include "app/ConfigLimits.h"
#include "app/DataManager.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/AssetConfig.h"
#include "app/configs/GlobalConfig.h"
#include "platform/engine/Debug.h"

AssetData& AssetDataMgr::GetAssetData(AssetType type) {
    auto* mgr = Instance();
    auto it = mgr->assetDataDict.find(type);
    if (it != mgr->assetDataDict.end()) return *it->second;
    // Appending to a deque leaves its existing elements in place, so the pointers already in the
    // dictionary stay valid.
    mgr->assetDatas.push_back(GetDefaultAssetData(type));
    AssetData& d = mgr->assetDatas.back();
    mgr->assetDataDict[type] = &d;
    // Lives are left out because Initialize reports them itself, after filling them to the cap.
    if (type != AssetType::Life)
        QuvaneSDK::onResGet(d.ResTypeName(), std::string(QVCName(QVCResGetFrom::init)), d.count(), d.count());
    return d;
}

AssetData AssetDataMgr::GetDefaultAssetData(AssetType type) {
    AssetData d;
    d.type = type;
    const auto& dic = AssetConfig::Instance().DataDic();
    auto it = dic.find(static_cast<int>(type));
    int count = it != dic.end() ? it->second->initCount : 0;
    // Written straight to the field, so making a default sends no change event. A kind without a
    // table row starts at 0, and out-of-range counts are brought within the limits.
    d._count = ConfigLimits::Clamp("AssetConfig id " + std::to_string(static_cast<int>(type)) + " initCount",
                                   count, 0, ConfigLimits::MaxAssetInitCount);
    return d;
}

void AssetDataMgr::RefreshAssetCount(AssetType type) {
    AssetData& data = GetAssetData(type);
    int64_t now = AssetData::Now();
    if (data.unlimitedEndTime > now) return;
    int max = data.GetMaxCount();
    if (max >= 0 && data.count() >= max) return;
    // Time spent in an unlimited period earns no lives: the clock starts at the end of that period
    // at the earliest.
    if (data.freeGetStartTime < data.unlimitedEndTime) data.freeGetStartTime = data.unlimitedEndTime;
    const auto* row = GlobalConfig::GetData(Global_Key::Life_AddTime);
    int addTime = row ? row->value_int : 0;
    // Also guards the division below against a zero refill time.
    if (addTime <= 0) return;
    // A saved stamp is UTC seconds; one before 1970 is garbage and counts from 0.
    int64_t n = (now - std::clamp<int64_t>(data.freeGetStartTime, 0, now)) / addTime;
    if (n < 1) return;
    data.Add(static_cast<int>(std::min<int64_t>(n, 1 << 30)), QVCResGetFrom::init);
    max = data.GetMaxCount();
    // Moves the clock by whole refills only, so the remainder counts on: in that example it goes
    // to 4600 and keeps 400 seconds. At the cap the clock is left alone, since Cost restarts it at
    // the next spend from a full stock.
    if (max < 0 || data.count() < max) data.freeGetStartTime += static_cast<int64_t>(addTime) * n;
}

void AssetDataMgr::Initialize() {
    if (!CompatibleOldAssetData(AssetType::Life)) {
        AssetData& life = GetAssetData(AssetType::Life);
        life.Max();
        life.freeGetStartTime = AssetData::Now();
        QuvaneSDK::onResGet(life.ResTypeName(), std::string(QVCName(QVCResGetFrom::init)), life.count(),
                            life.count());
    }
    // The result is ignored here: a kind without an old balance gets its record from GetAssetData
    // later.
    for (AssetType t : {AssetType::Coin, AssetType::Star, AssetType::PaintBucket, AssetType::ColorBomb,
                        AssetType::Hammer, AssetType::AimLine, AssetType::Landmine, AssetType::ThreeBombs})
        CompatibleOldAssetData(t);
}

void AssetDataMgr::OnEnter() {
    // The dictionary is not among the saved fields, and its old pointers may refer to replaced
    // records, so it is rebuilt from the deque.
    assetDataDict.clear();
    for (auto& d : assetDatas) {
        // A balance is never below 0 (SetCount keeps it so); a saved one is read the same way.
        if (d._count < 0) {
            plat::Debug::LogError("AssetDataMgr: saved count " + std::to_string(d._count) + " of resource " +
                                  std::to_string(static_cast<int>(d.type)) + " is below 0; read as 0");
            d._count = 0;
        }
        // If a kind occurs twice, emplace keeps the first record, the same one GetCoinCount finds.
        assetDataDict.emplace(d.type, &d);
    }
}

bool AssetDataMgr::CompatibleOldAssetData(AssetType type) {
    auto old = DataManager::GetOldAssetData(type);
    // Leaves before GetAssetData, so a kind without old data gets no record made here.
    if (!old) return false;
    AssetData& d = GetAssetData(type);
    d.SetCount(old->count);
    d.unlimitedEndTime = old->unlimited;
    if (type == AssetType::Life) d.freeGetStartTime = DataManager::GetIntData(DataInt::LifeStartTime, 0);
    return true;
}

int AssetDataMgr::GetCoinCount() const {
    // Searches instead of calling GetAssetData, so that asking for the coins never creates a
    // record.
    for (const auto& d : assetDatas)
        if (d.type == AssetType::Coin) return d.count();
    return 0;
}

// Each counter adds up spending until it passes its bound, sends its event once and then stays at
// -1. With useCoins900 at 850, a spend of 100 gives 950, which is over 899 and fires. A first
// spend of 5000 fires all three milestones and the first-spend event.
void AssetDataMgr::CountCoinSpend(int value) {
    auto step = [value](int& counter, int bound, const std::string& token) {
        // The sum is formed in 64 bits and held at INT32_MAX, so a huge spend cannot wrap to a
        // negative number and pass for a finished counter.
        if (counter >= 0 && counter <= bound)
            counter = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(counter) + value, INT32_MAX));
        // Tested apart from the addition, so a loaded counter already over its bound still sends
        // its event.
        if (counter > bound) {
            QuvaneSDK::AttributionEvent(token);
            counter = -1;
        }
    };
    step(useCoins, 4999, UseCoins5000Token);
    step(useCoins2500, 2499, UseCoins2500Token);
    step(useCoins900, 899, UseCoins900Token);
    if (value > 0 && useCoin0 >= 0) {
        QuvaneSDK::AttributionEvent(UseCoin0Token);
        useCoin0 = -1;
    }
}
