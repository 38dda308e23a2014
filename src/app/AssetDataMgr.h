#pragma once
// The player's resources (saved under "f1"): one AssetData per kind, created on first use with
// the asset table's initial count, the coin-spend milestones and the one-time booster gifts.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/AssetData.h"
#include "app/DataMgrBase.h"

class AssetDataMgr : public DataMgrBase<AssetDataMgr> {
public:
    // Kept in a deque so records handed out stay valid as kinds are added.
    std::deque<AssetData> assetDatas;
    int useCoins = 0;
    int useCoins2500 = 0;
    int useCoins900 = 0;
    int useCoin0 = 0;
    std::unordered_map<AssetType, AssetData*> assetDataDict;
    std::vector<int> isGetfreeProp;

    // The attribution-service tokens of the coin-spend milestones (settings of that account).
    static inline std::string UseCoins5000Token = "qv5k0c";
    static inline std::string UseCoins2500Token = "qv2k5c";
    static inline std::string UseCoins900Token = "qv900c";
    static inline std::string UseCoin0Token = "qv1stc";

    // The record of a kind, created on first use; never none.
    static AssetData& GetAssetData(AssetType type);
    static AssetData GetDefaultAssetData(AssetType type);
    // The time refill of lives (called once per second).
    static void RefreshAssetCount(AssetType type);

    bool CompatibleOldAssetData(AssetType type);
    int GetCoinCount() const;
    // The milestone and first-spend attribution events of a coin spend.
    void CountCoinSpend(int value);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AssetDataMgr, key, assetDatas, useCoins, useCoins2500,
                                                useCoins900, useCoin0, isGetfreeProp)

protected:
    void Initialize() override;
    void OnEnter() override;
};
