#pragma once
// Battle-pass data (saved under "f2"): pass level and experience, claim states of each level's
// free and paid reward, the premium flag, the coin bank that fills past the last level, the
// season flags and the season's remote operations item.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"

class TreasureDataMgr : public DataMgrBase<TreasureDataMgr> {
public:
    static constexpr int MaxCollectCoin = 5000;

    class RewardInfo {
    public:
        int id = 0;
        int normalState = 0;
        int goldState = 0;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RewardInfo, id, normalState, goldState)
    };

    std::vector<RewardInfo> rewardInfos;
    std::unordered_map<int, size_t> rewardInfoDict;  // id to index in rewardInfos
    int goldRewardState = 0;
    int addExp = 0;
    bool isFull = false;
    int lastUnlockLevel = 1;
    bool goldRewardUnlockFinish = false;
    bool nextStart = false;
    int seasonCount = 1;
    std::string recordTime;
    std::string recordFirstOpenTime = "0";
    int curLevel = 2;
    int curExp = 0;
    int mainAniAddExp = 0;  // not saved
    int animationLevel = 2;
    int animationExp = 0;
    int collectCoinCount = 0;
    bool isBuy = false;
    std::vector<int> nameIds;
    bool isStart = false;
    std::optional<QVOPSItem> gOPSItem;  // not saved
    bool isLegal = false;               // not saved

    void AddExp(int exp);
    int GetSubExp(int level, int exp) const;
    bool IsCollectCoinFull(int exp) const;
    static int GetNormalState(int id);
    static int GetGoldState(int id);
    static void SetNormalState(int id, int state);
    static void SetGoldState(int id, int state);
    RewardInfo& GetRewardInfo(int id);
    void ClearAllClaimState();
    int CollectCoinCount() const { return collectCoinCount; }
    void SetCollectCoinCount(int value);
    bool IsBuy() const { return isBuy; }
    void SetIsBuy(bool value);
    void UpdateQVOPSItem();
    int GetNameColorIndex() const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TreasureDataMgr, key, rewardInfos, goldRewardState, addExp,
                                                isFull, lastUnlockLevel, goldRewardUnlockFinish, nextStart,
                                                seasonCount, recordTime, recordFirstOpenTime, curLevel,
                                                curExp, animationLevel, animationExp, collectCoinCount, isBuy,
                                                nameIds, isStart)

protected:
    void Initialize() override;
    void OnEnter() override;
};
