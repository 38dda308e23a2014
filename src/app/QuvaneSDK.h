#pragma once
// The game's one door to the publisher's service SDK: adverts, purchases and prices, analytics,
// attribution, the SDK's user data, the cloud archive, remote operations items, push, network
// time, help desk and device queries. Served on this machine by plat::PublisherSdk.
// All calls and callbacks are on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/QVOPSItem.h"

enum class QVCOPSNode : int;

// The result of a price query.
struct QVSeri_IAPPrice {
    std::string price;   // store-localised price text
    std::string parity;  // localised before-price, empty when none was asked
};

// The SDK's user data as the game reads it.
struct QVDUserData {
    int u_sub_state = 0;  // subscription state; 1 or more = subscribed
    bool m_IsSub = false;
    int u_ad_state = 0;  // 1 = adverts removed
    int u_tend_iap = 0;
    double u_iap_max = 0;
    int u_tend_ad_video = 0;
    int u_lv_max = 0;
    int u_rfm_frequency = 0;
    int cloudStatus = 0;  // 0 no answer yet, 1 a cloud copy waits for a decision, 2 settled
    std::string current_userConfig;

    // A fresh copy of the SDK's record.
    static QVDUserData GetInstance();
    // Writes the fields the game may change (level maximum, user config) back to the SDK.
    static void SetMaxLevel(int level);
    static void SetCurrentUserConfig(const std::string& text);
    static void ReloadData();
};

class QuvaneSDK {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    // The creation step of the SDK's main component: nothing beyond the SDK's own.
    static void Awake() {}

    // --- start-up and callbacks ---
    static void Init(const std::string& cloudKeys);
    static void SetCallback(std::function<void(int, const std::string&)> handler);
    static void AddCallback(int id, std::function<void(const std::string&)> handler);
    static void SetContactUsCallback(std::function<void(int)> handler);
    static void SetPermissionCallback(std::function<void()> handler);
    static void PushPermissionRequest(std::function<void(const std::string&)> handler);

    // --- Android host (returns the empty text where there is no host) ---
    static std::string Invoke(const std::string& type, const std::string& msg, const std::string& msg2 = "");

    // --- attribution, identity, device ---
    static std::string GetAttribution(const std::string& name);
    static std::string GetAttributionId();
    static void SetPlayerId(const std::string& name);
    static std::string DeviceLanguage();
    static void AIHelpLanguage(const std::string& code);
    static void AIHelpOpenRPA(const std::string& entry);
    static void OpenDebugPanel();
    static bool IsDebugBuild();
    static bool IsLoadingScreen();
    static bool IsAdLoading();
    static int ANTIGetUserType();
    static int ANTIGetRemainTime();
    static int ANTIGetMaxTime();
    static void ANTIPay(float price);
    static void Vibrate(int16_t strength);
    static bool UTIsNewVersion();
    static std::string UTGetVersionName();
    static std::string OPStrategyVersion();
    static void OPRate();
    static void OPOpenPrivacy();
    static void OPOpenTerms();
    static void OPFbFollow(std::function<void(bool)> done);
    static bool UserIsFBLike();
    static void PGSShowAchievements(std::function<void(bool)> done);
    static void PGSOmissionAchievement();

    // --- user record, adverts off, pass ---
    static void UserSave();
    static void UserReload();
    static void UserPassState(bool bought);
    static void UserSetTempRemoveAds(bool on);
    static void UserSetRemoveAds(bool on);
    static bool UserHasRemoveAds();
    static bool UserHasPerpetualRemoveAds();
    static bool UserTempRemoveAds();
    static int UserTimesIap();
    static int GetSkillLevel();
    static void SetSkillLevel(int skill);
    // The difficulty mode (0 normal, 1 hard, 2 super hard) of an absolute level number.
    static int GetLevelDifficulty(int levelNumber);

    // --- purchases ---
    static QVSeri_IAPPrice IapGetPrice(const std::string& price, const std::string& type, float parity = 0);
    static void IapBuy(const std::string& price, const std::string& type, std::function<void(bool)> done);
    // A purchase the game books itself: the store answers with the result and, on success, the
    // transaction, which stays unfinished (and is handed out again after a restart) until
    // IapFinish. payload is the game's own note of what was bought.
    enum class IapResult { Success, Cancelled, Failed };
    struct IapTransaction {
        std::string id, productKey, type, payload;
    };
    static void IapBuy(const std::string& price, const std::string& type, const std::string& payload,
                       std::function<void(IapResult, const IapTransaction&)> done);
    static std::vector<IapTransaction> IapUnfinished();
    static void IapFinish(const std::string& id);
    static void IapRestore(std::function<void(bool)> done);
    static std::string IapSubExpiryTime();
    static std::vector<std::string> GetPriceSplit(const std::string& priceText);
    static float GetPriceByFloat(float value);

    // --- adverts ---
    static void AdVideoShow(const std::string& node, std::function<void(bool)> done);
    static void AdNgsShow(const std::string& node, std::function<void()> done = nullptr);
    static void AdBannerHide();

    // --- analytics ---
    // A table with "event_node" and "event_value".
    static void Event(const std::string& node, const std::string& value);
    static void onResGet(const std::string& resType, const std::string& source, int amount, int stock,
                         const Params& extraSets = {});
    static void onResUse(const std::string& resType, const std::string& source, int amount, int stock,
                         const Params& extraSets = {});
    static void onEventTaskBegin(const std::string& taskId, const Params& extraParams = {});
    static void onEventTaskEnd(const std::string& taskId, const Params& otherParams = {});
    static void onEventTaskProcess(const std::string& taskId, const Params& params = {});
    static void onStoreShow(const std::string& storeNode);
    static void onStoreClick(const std::string& storeId, const std::string& storeNode);
    static void onStoreSuccess();
    static void onEventOn(const Params& extraSets);
    static void onOpsShow(const std::string& node);
    // A level starts: its number, topic, mode text and extra set.
    static void onLevelStart(int level, const std::string& topic, const std::string& mode,
                             const Params& extraSets = {});
    // The adaptive difficulty's record of boosters used in a level.
    static void onLevelUse(const std::string& text, int value, int extra);
    // An attribution-service event by its token.
    static void AttributionEvent(const std::string& token);
    static void UAddTag(const std::string& tag);
    // The level-topic tag that later events carry.
    static void SetSceneTag(const std::string& bd);

    // --- cloud archive ---
    static void CASaveLocal(const std::string& key, const std::string& text);
    static void CAUpload();
    static const std::map<std::string, std::string>& CAGetStoredData();
    static bool CAIsCloudCountry();
    static void CASetStatus(int status);
    static int CAGetStatus();
    static void CloudArchiveDelete(std::function<void(bool)> done);

    // --- remote operations items ---
    static std::optional<QVOPSItem> GetOPSItem(const std::string& node, const std::string& params = "");
    static std::optional<QVOPSItem> GetOPSItem(QVCOPSNode node, const std::string& params = "");
    static std::vector<QVOPSItem> GetOPSItemList(const std::string& node);
    static bool GetOPSLegitimate(const std::string& node);
    static std::vector<QVOPSItem> OPSPopMainList(const std::string& params);

    // --- push ---
    static void PushSend(const std::string& node, int64_t startSeconds, int64_t intervalSeconds);
    static void PushAddNotific(const std::string& node, int64_t startSeconds, int64_t intervalSeconds);
    static void PushCancel(const std::string& node);
    static void PushCancelNotific(const std::string& node);

    // --- time ---
    struct NetworkClock {
        bool ready = false;
        int64_t systemTimeMs = 0;
        int64_t localTime = 0;
        std::string lastResult;
    };
    static int64_t UTGetUtcTime();
    static int64_t GetLocalTime();
    static NetworkClock GetNetworkClock();
    // true: the device's local clock; false: the network clock.
    static void UTSetTimeState(bool isLocal);
};
