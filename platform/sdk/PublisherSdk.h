#pragma once
// Local stand-in for the publisher's service SDK. It offers what the real SDK gives the game,
// on this machine:
// - adverts complete after a short delay (real time, pumped each frame) and can be told to fail;
// - purchases succeed in a sandbox; price texts come from a table the game registers;
// - analytics events are appended as JSON lines to "analytics.jsonl" in the persistent folder,
//   or kept in memory (tests);
// - the cloud archive is the folder "cloud_archive" in the persistent folder;
// - remote operations items are read from a JSON file under the data folder
//   ("RemoteItems.json" unless set otherwise); an item with a "period" repeats on a calendar
//   (each run "startIn" to "endIn" seconds into its period, periods counted from a Monday
//   00:00 UTC, its ID followed by the run's number), so the network clock can walk through it;
// - network time is the system clock plus an offset a test can set (or BALLCHAIN_CLOCK, the UTC
//   second the clock starts at);
// - callbacks are registered by numeric id and called on the main thread.
// Its own user record (skill level, subscription, purchases, saved item parameters) is kept in
// "sdk_user.json" in the persistent folder.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/OpsItemState.h"

namespace plat {

class PublisherSdk {
public:
    // The SDK's record of the player; saved with SaveUser.
    struct UserRecord {
        int cloudStatus = 0;  // 0 no answer yet, 1 a cloud copy waits for a decision, 2 settled
        int subState = 0;
        bool isSub = false;
        int adState = 0;
        int timesIap = 0;
        double iapMax = 0;
        int tendIap = 0;
        int tendAdVideo = 0;
        int lvMax = 0;
        int rfmFrequency = 0;
        int skillLevel = 0;
        bool passState = false;
        bool removeAds = false;
        bool perpetualRemoveAds = false;
        bool tempRemoveAds = false;
        std::string playerId;
        std::string currentUserConfig;
    };
    struct AnalyticsEvent {
        std::string name;
        nlohmann::json params;
    };
    struct Push {
        std::string node;
        int64_t startSeconds = 0;
        int64_t intervalSeconds = 0;
    };
    struct NetworkClock {
        bool ready = false;
        int64_t systemTimeMs = 0;
        int64_t localTime = 0;
        std::string lastResult;
    };

    // --- start-up and callbacks ---
    // Accepts the comma-separated cloud keys, reads the stand-in's user record, the cloud copy
    // and the remote items; the permission callback runs on the next pump. The install's
    // attribution id and country ("attribution_id", "user_country") are made on the first start
    // and saved with the user record, so every later start has the same ones.
    static void Initialize(const std::string& cloudKeys);
    static bool IsInitialized();
    static const std::vector<std::string>& CloudKeys();
    static void SetGeneralCallback(std::function<void(int, const std::string&)> fn);
    static void AddCallback(int id, std::function<void(const std::string&)> fn);
    static void SetContactUsCallback(std::function<void(int)> fn);
    static void SetPermissionCallback(std::function<void()> fn);
    // Calls the handlers of a numbered callback as the SDK does (also for tests).
    static void FireCallback(int id, const std::string& text);
    static void FireGeneral(int type, const std::string& text);
    static void SetContactUsCount(int count);

    // --- adverts ---
    static void SetAdDelay(float seconds);
    static void SetAdsFail(bool fail);
    // Rewarded video: handlers 256/257 run around it, then done(success) after the delay.
    static void ShowRewardedVideo(const std::string& node, std::function<void(bool)> done);
    static void ShowInterstitial(const std::string& node, std::function<void()> done);
    static void HideBanner();
    // The advert banner is up unless hidden or adverts are removed (for good or for a while).
    static bool BannerShown();
    static int interstitialsShown();
    static int videosShown();

    // --- purchases ---
    static void SetPrice(const std::string& productKey, const std::string& priceText);
    // The registered text, or "US$" + key.
    static std::string PriceText(const std::string& productKey);
    static void SetPurchasesFail(bool fail);
    // Cancels the next purchases instead (the player closes the store's sheet).
    static void SetPurchasesCancel(bool cancel);
    // A charged purchase the game has not finished yet. The store keeps it (saved with the user
    // record before the game hears of it) until FinishPurchase, and hands it out again after a
    // restart, as the real stores re-deliver unacknowledged purchases.
    struct Transaction {
        std::string id;
        std::string productKey;
        std::string type;
        std::string payload;  // the game's own note of what was bought
    };
    enum class BuyResult { Success, Cancelled, Failed };
    // A purchase the game finishes itself once it has booked the grant.
    static void Buy(const std::string& productKey, const std::string& type, const std::string& payload,
                    std::function<void(BuyResult, const Transaction&)> done);
    // A purchase that is finished at once when it succeeds.
    static void Buy(const std::string& productKey, const std::string& type, std::function<void(bool)> done);
    static std::vector<Transaction> UnfinishedPurchases();
    // Drops a charged purchase from the unfinished list (saved at once); unknown ids are ignored.
    static void FinishPurchase(const std::string& id);
    static void Restore(std::function<void(bool)> done);
    static const std::vector<std::string>& Purchases();

    // --- analytics ---
    static void SetAnalyticsInMemory(bool inMemory);
    static void Track(const std::string& name, nlohmann::json params);
    static const std::vector<AnalyticsEvent>& Events();
    static void ClearEvents();
    static std::string AnalyticsLogPath();

    // --- attribution and device ---
    static void SetAttribution(const std::string& name, const std::string& value);
    static std::string Attribution(const std::string& name);
    static std::string AttributionId();
    static void SetDeviceLanguage(const std::string& code);
    static std::string DeviceLanguage();
    static bool IsDebugBuild();
    static void SetDebugBuild(bool on);

    // --- user record ---
    static UserRecord& User();
    static void SaveUser();
    static void ReloadUser();

    // --- cloud archive ---
    static void CloudPut(const std::string& key, const std::string& text);
    // Writes the staged entries into the archive folder; returns how many were written.
    static int CloudUpload();
    static const std::map<std::string, std::string>& CloudStoredData();
    static const std::map<std::string, std::string>& CloudStaged();
    static bool CloudCountry();
    static void SetCloudCountry(bool on);
    static void CloudDelete(std::function<void(bool)> done);
    static std::string CloudFolder();

    // --- remote operations items ---
    static void SetRemoteItemsFile(const std::string& dataName);
    // Reads the file again and fires callback 790.
    static void ReloadRemoteItems();
    // Puts these items on a node in place of the file's (tests; kept until the next read).
    static void SetItems(const std::string& node, std::vector<std::shared_ptr<OpsItemState>> items);
    static std::shared_ptr<OpsItemState> GetItem(const std::string& node, const std::string& params = "");
    static std::vector<std::shared_ptr<OpsItemState>> GetItemList(const std::string& node);
    static bool IsLegal(const std::string& node);
    static bool IsFirstShow(const OpsItemState& item);
    static void ReportShow(const OpsItemState& item);
    static void ReportClick(const OpsItemState& item);
    static std::string GetExtraParams(const std::string& itemKey, const std::string& def);
    static void SaveExtraParams(const std::string& itemKey, const std::string& value);
    // Runs the item's action (purchase, video or free claim) and calls back once.
    static void ClickItem(const std::shared_ptr<OpsItemState>& item, std::function<void(bool)> done);

    // --- time ---
    static void SetTimeOffset(int64_t seconds);
    static int64_t TimeOffset();
    // While not known the clock reads 0 (as before the SDK reached its time server).
    static void SetTimeKnown(bool known);
    static int64_t UtcTime();
    // The time source: the device's own clock (always known) or the network clock (default).
    static void SetDeviceTime(bool on);
    static bool DeviceTime();
    static int64_t LocalTime();
    static NetworkClock Clock();

    // --- push, play time, difficulty, misc ---
    static void PushSend(const std::string& node, int64_t startSeconds, int64_t intervalSeconds);
    static void PushCancel(const std::string& node);
    static const std::vector<Push>& Pushes();
    static int PlayTimeUserType();
    static int PlayTimeRemaining();
    static int LevelDifficulty(int levelNumber);
    static void Vibrate(int strength);
    static int vibrations();

    // Runs due advert and purchase completions; installed as an engine system on first use.
    static void Pump();
    // Drops all state (tests); files on disk are kept.
    static void Reset();

private:
    static void EnsureInstalled();
};

}  // namespace plat
