#pragma once
// The player's profile (saved under "f0"): first-run and login counts, the interface language,
// one-time flags of many features, piggy-bank and level-key progress, mirrors of purchase and
// subscription states, revive bookkeeping and the ids the services need.
//
// The ID-card number of the age check is personal data and never kept: the profile keeps only
// whether one was registered (isRegisterIdCard). A number an older version saved (the record's
// registerIdCard, or the old per-key string) is turned into the flag and erased when it is read.
#include <cstdint>
#include <optional>
#include <string>

#include "app/DataMgrBase.h"
#include "core/LanguageText.h"

enum class LevelType : int;

class PlayerDataMgr : public DataMgrBase<PlayerDataMgr> {
public:
    bool notFirstLogin = false;
    int login = 0;
    std::string registerUserName;
    std::string registerIdCard;  // read only to erase what older versions saved; always empty
    bool isRegisterIdCard = false;
    bool isRegisterUserAgreement = false;
    int levelChestCurExp = 0;
    int levelChestAddExp = 0;
    bool isHaveNotNewTheme = false;
    bool isHaveNotNewLevelChest = false;
    int levelChestNextLevel = 0;
    int shopVideoDay = -1;
    int savingPotProgress = 0;
    bool savingPotOneShow = false;
    int StarTemporary = 0;
    int plotAnimationProgress = 0;
    bool isSkipPlotAnimation = false;
    int plotDialogueProgress = 0;
    int MainPanelCurTheme = 0;
    LangUageEnum LangUage = LangUageEnum::EN;
    int digCount = 0;
    int dailySignInCount = 0;
    bool isFirstFail = true;
    int levelChestIndex = -1;
    bool isFirstOpenGainBallStorage = true;
    bool isFirstShowHydrogenBalloons = true;
    bool isFirstOpenHydrogenBalloons = true;
    int EnergyAuto = 1;
    std::string version;
    int TreasureBuyCount = 0;
    int64_t removeAdsTime = 0;  // not saved
    int milepostLevelCount = 0;
    bool RemoveFreeAds = true;
    bool FreeTrialTowerSkin = true;
    int LookNoADS = 0;
    int ClickFaceBookLike = 0;
    int LevelKeyCount = 0;
    int LevelKeyProgress = 0;
    int LevelKeyGetNum = 0;
    bool LevelKeyOneOpen = false;
    int64_t SubscriptionDailyRewardTime = 0;
    int SDK_sub_state = 0;
    std::string deviceId;
    std::string _lumatraUserId;                    // not saved
    std::optional<std::string> _lumatraUserIdMD5;  // not saved
    std::string country;
    bool _isBuy1_99 = false;
    int revivedCount = 0;
    int revivedLevelType = 0;  // a LevelType value
    int revivedLevelTheme = 0;
    int revivedLevelIndex = 0;
    int themeChestIndex = 0;
    bool isGetLastChest = false;
    bool isGuild_Wave = false;
    // The world and country boards are not kept here: the leaderboard page holds the latest of
    // each for its life (Leaderboard::infoss).

    int SavingPotProgress() const { return savingPotProgress; }
    // Reaching the bank's capacity from below starts the count-down of the bank's offer.
    void SetSavingPotProgress(int value);
    // Kept once made: the attribution "user_did", else 12 random digits.
    const std::string& DeviceId();
    // Kept once known: the attribution "user_country", else "cn".
    const std::string& Country();
    const std::string& lumatraUserId();
    void SetLumatraUserId(const std::string& id) { _lumatraUserId = id; }
    const std::string& lumatraUserIdMD5();
    bool isBuy1_99() const { return _isBuy1_99; }
    // Becoming true sends EventType::Buy1_99.
    void SetIsBuy1_99(bool value);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(
        PlayerDataMgr, key, notFirstLogin, login, registerUserName, registerIdCard, isRegisterUserAgreement,
        levelChestCurExp, levelChestAddExp, isHaveNotNewTheme, isHaveNotNewLevelChest, levelChestNextLevel,
        shopVideoDay, savingPotProgress, savingPotOneShow, StarTemporary, plotAnimationProgress,
        isSkipPlotAnimation, plotDialogueProgress, MainPanelCurTheme, LangUage, digCount, dailySignInCount,
        isFirstFail, levelChestIndex, isFirstOpenGainBallStorage, isFirstShowHydrogenBalloons,
        isFirstOpenHydrogenBalloons, EnergyAuto, version, TreasureBuyCount, milepostLevelCount, RemoveFreeAds,
        FreeTrialTowerSkin, LookNoADS, ClickFaceBookLike, LevelKeyCount, LevelKeyProgress, LevelKeyGetNum,
        LevelKeyOneOpen, SubscriptionDailyRewardTime, SDK_sub_state, deviceId, country, _isBuy1_99,
        revivedCount, revivedLevelType, revivedLevelTheme, revivedLevelIndex, themeChestIndex, isGetLastChest,
        isGuild_Wave, isRegisterIdCard)

    // Whether the saved level progress shows that the profile has been played (a level passed).
    static bool HasSavedProgress();

protected:
    void Initialize() override;
    void OnEnter() override;
};
