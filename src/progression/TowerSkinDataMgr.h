#pragma once
// The player's shooter skins: which exist, which are unlocked by level, fragments held, owned
// skins, the skin the shooter wears and the level or time limited trials (saved under "g0").
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResType.h"
#include "app/QVCString.h"

class TowerSkin {
public:
    int skinId = 0;
    bool isBuy = false;
    int debrisCount = 0;
    int64_t trialEndTime = 0;  // -1: no timed trial
    int trialLevelNum = 0;     // levels left on a level trial
    int trialCount = 0;
    bool unLock = false;
    bool OneUnLock = false;  // owned and not yet looked at
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TowerSkin, skinId, isBuy, debrisCount, trialEndTime,
                                                trialLevelNum, trialCount, unLock, OneUnLock)
};

// One fragment grant: a skin and how many of its fragments.
struct TowerClipInfo {
    int id = 0;
    int count = 0;
};

class TowerSkinDataMgr : public DataMgrBase<TowerSkinDataMgr> {
public:
    // A chest's fragments go to at most this many skins: the card panels hold six cards.
    static constexpr int kMaxClipKinds = 6;

    std::vector<TowerSkin> towerSkin;
    int useSkin = 0;
    int64_t freeTime = 0;  // 0: the free chest is ready; -1: its refill starts with network time
    QVCResGetFrom resFrom = QVCResGetFrom::none;  // not saved: the source of the last grant

    // One record per table row whose id has none yet, in table order.
    void InitConfig();
    TowerSkin* GetTowerSkin(int id);
    bool IsTowerSkinData(int id) const;
    int TowerSkinCount() const;
    // Unlocks skins the player's level has reached and owns unlocked skins at their need.
    void DetectionUnLock();
    void TowerSkinDebrisCount(int id, int count, QVCResGetFrom source);
    // Draws and grants the fragments of a chest of num fragments.
    std::vector<TowerClipInfo> DebrisWeight(int num, QVCResGetFrom source);
    int WeightCalculate(bool useFree, const std::vector<TowerClipInfo>& list) const;
    // The crowns the surplus fragments of an owned skin are worth, without selling them.
    int SurplusCrowns(int id) const;
    // Sells the surplus fragments of one skin; the caller credits the crowns returned.
    int CoinDetection(int id);
    bool TrialSkinIsUse(int id) const;
    // One trial level less for the trial skin in use (not bought, levels left).
    void TrialSkinLevel();
    // Ends expired trials; the trial skin taken off the shooter, or 0.
    int DetectionTrialEnd();
    // Starts the row's trial limits on a skin and wears it (now: network seconds, 0 unknown).
    void StartTrial(int id, int64_t now);
    // Owns a skin with its fragments at the need and wears it (a purchase or a gift).
    void GiveSkin(int id);
    int TrialTowerSkin(int wanted);
    void RefreshRedPoint();
    // The shooter template the skin in use gives, or the golden body of a subscriber.
    std::string ShooterAddress(int subState) const;

    static QVCResType GetTowerQVCResType(int id);
    static QVCString GetTowerQVCString(int id);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TowerSkinDataMgr, key, towerSkin, useSkin, freeTime)

protected:
    void OnEnter() override { InitConfig(); }
};
