/*
 * Gives the game one static entry to the publisher SDK and the Android bridge, translating between
 * plain texts, callbacks and item handles on one side and the plat types on the other. Init loads
 * the price texts that IapGetPrice later looks up. User settings live in the SDK's shared user
 * record, where a setter's change is seen by later reads. Resource, task, store and level events
 * pass through one helper that adds the current scene tag, while other reports go straight to the
 * SDK.
 */
#include "app/QuvaneSDK.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/QVCOPSNode.h"
#include "app/configs/ShopConfig.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/PublisherSdk.h"

using plat::PublisherSdk;
using json = nlohmann::json;

namespace {
// Shared by all events sent through TrackWithTag; it stays in force until SetSceneTag replaces it.
std::string s_SceneTag;

// Starting from an explicit object makes empty params come out as {} and not as null, which a
// default json value would be.
json ToJson(const QuvaneSDK::Params& params) {
    json j = json::object();
    for (const auto& [k, v] : params) j[k] = v;
    return j;
}
void TrackWithTag(const std::string& name, json params) {
    // Works on this function's own copy of the params. The assignment replaces a "bd" entry
    // already there, which can happen with onEventOn because its keys sit at the top level.
    if (!s_SceneTag.empty()) params["bd"] = s_SceneTag;
    PublisherSdk::Track(name, std::move(params));
}
}  // namespace

// Returns a snapshot by value: changing its fields does not touch the SDK's user record, and a
// copy taken earlier does not show later changes. Fetch it again after SetMaxLevel,
// SetCurrentUserConfig or ReloadData.
QVDUserData QVDUserData::GetInstance() {
    const auto& u = PublisherSdk::User();
    QVDUserData d;
    d.u_sub_state = u.subState;
    d.m_IsSub = u.isSub;
    d.u_ad_state = u.adState;
    d.u_tend_iap = u.tendIap;
    d.u_iap_max = u.iapMax;
    d.u_tend_ad_video = u.tendAdVideo;
    d.u_lv_max = u.lvMax;
    d.u_rfm_frequency = u.rfmFrequency;
    d.cloudStatus = u.cloudStatus;
    d.current_userConfig = u.currentUserConfig;
    return d;
}
void QVDUserData::SetMaxLevel(int level) {
    // Changes the shared record in memory without asking for a save; UserSave is the call that
    // does so.
    PublisherSdk::User().lvMax = level;
}
void QVDUserData::SetCurrentUserConfig(const std::string& text) {
    PublisherSdk::User().currentUserConfig = text;
}
void QVDUserData::ReloadData() {
    PublisherSdk::ReloadUser();
}

// Purchases run in the stand-in's sandbox; their price texts are those of the shop table, in
// yuan for a Chinese device and in US dollars otherwise.
void QuvaneSDK::Init(const std::string& cloudKeys) {
    // Comes first because the steps below already ask the SDK for the device language and hand it
    // prices.
    PublisherSdk::Initialize(cloudKeys);
    // A search limited to position 0 is a prefix test, so "zh" and "zh-CN" match but "en-zh" does
    // not.
    bool yuan = PublisherSdk::DeviceLanguage().rfind("zh", 0) == 0;
    for (const auto& row : ShopConfig::Instance().dataArray) {
        char key[32], text[48];
        // The key is the dollar price with two decimals whatever currency is displayed, so a row
        // at 5 dollars is stored under "5.00" even when its text is in yuan. IapGetPrice depends
        // on this exact form.
        std::snprintf(key, sizeof key, "%.2f", static_cast<double>(row.usd));
        if (yuan)
            std::snprintf(text, sizeof text, "\u00a5%.2f", static_cast<double>(row.rmb));
        else
            std::snprintf(text, sizeof text, "US$%.2f", static_cast<double>(row.usd));
        PublisherSdk::SetPrice(key, text);
    }
}
void QuvaneSDK::SetCallback(std::function<void(int, const std::string&)> handler) {
    PublisherSdk::SetGeneralCallback(std::move(handler));
}
void QuvaneSDK::AddCallback(int id, std::function<void(const std::string&)> handler) {
    PublisherSdk::AddCallback(id, std::move(handler));
}
void QuvaneSDK::SetContactUsCallback(std::function<void(int)> handler) {
    PublisherSdk::SetContactUsCallback(std::move(handler));
}
void QuvaneSDK::SetPermissionCallback(std::function<void()> handler) {
    PublisherSdk::SetPermissionCallback(std::move(handler));
}
void QuvaneSDK::PushPermissionRequest(std::function<void(const std::string&)> handler) {
    // The handler runs inside this call, before it returns, so the caller's state must be ready by
    // then. An empty handler is skipped because calling an empty std::function throws.
    if (handler) handler("granted");
}

std::string QuvaneSDK::Invoke(const std::string& type, const std::string& msg, const std::string& msg2) {
    // An empty msg2 selects the two-argument bridge call, so an empty second message cannot be
    // passed on as a message of its own.
    return msg2.empty() ? plat::AndroidBridge::Invoke(type, msg)
                        : plat::AndroidBridge::InvokeT(type, msg, msg2);
}

std::string QuvaneSDK::GetAttribution(const std::string& name) {
    return PublisherSdk::Attribution(name);
}
std::string QuvaneSDK::GetAttributionId() {
    return PublisherSdk::AttributionId();
}
void QuvaneSDK::SetPlayerId(const std::string& name) {
    PublisherSdk::User().playerId = name;
}
std::string QuvaneSDK::DeviceLanguage() {
    return PublisherSdk::DeviceLanguage();
}
void QuvaneSDK::AIHelpLanguage(const std::string& code) {
    PublisherSdk::Track("help_language", {{"code", code}});
}
void QuvaneSDK::AIHelpOpenRPA(const std::string& entry) {
    PublisherSdk::Track("help_open", {{"entry", entry}});
}
void QuvaneSDK::OpenDebugPanel() {
    PublisherSdk::Track("debug_panel", json::object());
}
bool QuvaneSDK::IsDebugBuild() {
    return PublisherSdk::IsDebugBuild();
}
bool QuvaneSDK::IsLoadingScreen() {
    return false;
}
bool QuvaneSDK::IsAdLoading() {
    return false;
}
int QuvaneSDK::ANTIGetUserType() {
    return PublisherSdk::PlayTimeUserType();
}
int QuvaneSDK::ANTIGetRemainTime() {
    return PublisherSdk::PlayTimeRemaining();
}
int QuvaneSDK::ANTIGetMaxTime() {
    return PublisherSdk::PlayTimeRemaining();
}
void QuvaneSDK::ANTIPay(float price) {
    PublisherSdk::Track("anti_pay", {{"price", price}});
}
void QuvaneSDK::Vibrate(int16_t strength) {
    PublisherSdk::Vibrate(strength);
}
bool QuvaneSDK::UTIsNewVersion() {
    return false;
}
std::string QuvaneSDK::UTGetVersionName() {
    return "1.0.0";
}
std::string QuvaneSDK::OPStrategyVersion() {
    return "local";
}
void QuvaneSDK::OPRate() {
    PublisherSdk::Track("page_rate", json::object());
}
void QuvaneSDK::OPOpenPrivacy() {
    PublisherSdk::Track("page_privacy", json::object());
}
void QuvaneSDK::OPOpenTerms() {
    PublisherSdk::Track("page_terms", json::object());
}
void QuvaneSDK::OPFbFollow(std::function<void(bool)> done) {
    PublisherSdk::Track("page_social", json::object());
    // Runs synchronously, straight after the page event is tracked.
    if (done) done(true);
}
bool QuvaneSDK::UserIsFBLike() {
    return false;
}
void QuvaneSDK::PGSShowAchievements(std::function<void(bool)> done) {
    if (done) done(true);
}
void QuvaneSDK::PGSOmissionAchievement() {}

void QuvaneSDK::UserSave() {
    PublisherSdk::SaveUser();
}
void QuvaneSDK::UserReload() {
    PublisherSdk::ReloadUser();
}
void QuvaneSDK::UserPassState(bool bought) {
    PublisherSdk::User().passState = bought;
}
void QuvaneSDK::UserSetTempRemoveAds(bool on) {
    PublisherSdk::User().tempRemoveAds = on;
}
// Sets the three fields together so that the flags and the ad state agree. The temporary flag is
// separate and is left alone, so switching this off does not end a temporary removal.
void QuvaneSDK::UserSetRemoveAds(bool on) {
    auto& u = PublisherSdk::User();
    u.removeAds = on;
    u.perpetualRemoveAds = on;
    u.adState = on ? 1 : 0;
}
bool QuvaneSDK::UserHasRemoveAds() {
    return PublisherSdk::User().removeAds;
}
bool QuvaneSDK::UserHasPerpetualRemoveAds() {
    return PublisherSdk::User().perpetualRemoveAds;
}
bool QuvaneSDK::UserTempRemoveAds() {
    return PublisherSdk::User().tempRemoveAds;
}
int QuvaneSDK::UserTimesIap() {
    return PublisherSdk::User().timesIap;
}
int QuvaneSDK::GetSkillLevel() {
    return PublisherSdk::User().skillLevel;
}
void QuvaneSDK::SetSkillLevel(int skill) {
    PublisherSdk::User().skillLevel = skill;
    // Saves at once, unlike the pass and ad-removal setters, which only change the record and
    // leave saving to UserSave.
    PublisherSdk::SaveUser();
}
int QuvaneSDK::GetLevelDifficulty(int levelNumber) {
    return PublisherSdk::LevelDifficulty(levelNumber);
}

QVSeri_IAPPrice QuvaneSDK::IapGetPrice(const std::string& price, const std::string& /*type*/, float parity) {
    QVSeri_IAPPrice r;
    // The price text is used as the key unchanged, so it has to be in the two-decimal form that
    // Init registers, such as "4.99".
    r.price = PublisherSdk::PriceText(price);
    // A parity of 0 or less means there is no comparison price, and the field keeps its default.
    // Otherwise the number is formatted into a key as in Init: 9.99 becomes "9.99" and 10 becomes
    // "10.00".
    if (parity > 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(parity));
        r.parity = PublisherSdk::PriceText(buf);
    }
    return r;
}
void QuvaneSDK::IapBuy(const std::string& price, const std::string& type, std::function<void(bool)> done) {
    PublisherSdk::Buy(price, type, std::move(done));
}
void QuvaneSDK::IapBuy(const std::string& price, const std::string& type, const std::string& payload,
                       std::function<void(IapResult, const IapTransaction&)> done) {
    // The adapter takes ownership of done, so the callback stays alive until the purchase reports
    // back, even after this function has returned. It also keeps the plat types out of the game's
    // callback.
    PublisherSdk::Buy(
        price, type, payload,
        [done = std::move(done)](PublisherSdk::BuyResult r, const PublisherSdk::Transaction& t) {
            if (!done) return;
            // Any result other than success or cancellation is folded into Failed, so a new SDK
            // result would be reported as a failure until it is given its own case.
            const IapResult result = r == PublisherSdk::BuyResult::Success     ? IapResult::Success
                                     : r == PublisherSdk::BuyResult::Cancelled ? IapResult::Cancelled
                                                                               : IapResult::Failed;
            // The transaction is filled by position: id, product key, type, payload. Reordering
            // the fields of IapTransaction would mix up these texts without a compile error, here
            // and in IapUnfinished.
            done(result, {t.id, t.productKey, t.type, t.payload});
        });
}
// Copies the SDK's open purchases into the game's type, including the payload given when buying,
// so a grant can be matched to its purchase. Reading the list does not finish anything; that takes
// IapFinish with the id.
std::vector<QuvaneSDK::IapTransaction> QuvaneSDK::IapUnfinished() {
    std::vector<IapTransaction> out;
    for (const auto& t : PublisherSdk::UnfinishedPurchases())
        out.push_back({t.id, t.productKey, t.type, t.payload});
    return out;
}
void QuvaneSDK::IapFinish(const std::string& id) {
    PublisherSdk::FinishPurchase(id);
}
void QuvaneSDK::IapRestore(std::function<void(bool)> done) {
    PublisherSdk::Restore(std::move(done));
}
std::string QuvaneSDK::IapSubExpiryTime() {
    return {};
}

std::vector<std::string> QuvaneSDK::GetPriceSplit(const std::string& priceText) {
    // Stops at the first digit byte, and the result has two elements whatever the input. "1.99"
    // gives an empty first part, and a text without digits gives an empty second one. A currency
    // written after the number stays in the second part. The unsigned char cast matters for
    // multi-byte signs such as the yen sign, since isdigit is undefined for negative values.
    size_t i = 0;
    while (i < priceText.size() && !std::isdigit(static_cast<unsigned char>(priceText[i]))) ++i;
    return {priceText.substr(0, i), priceText.substr(i)};
}
float QuvaneSDK::GetPriceByFloat(float value) {
    // Adding a half before floor rounds to the nearest cent: 1.994 becomes 199.9 and then 1.99,
    // while 1.996 becomes 200.1 and then 2.00.
    return std::floor(value * 100.0f + 0.5f) / 100.0f;
}

void QuvaneSDK::AdVideoShow(const std::string& node, std::function<void(bool)> done) {
    PublisherSdk::ShowRewardedVideo(node, std::move(done));
}
void QuvaneSDK::AdNgsShow(const std::string& node, std::function<void()> done) {
    // Either form of ad removal skips the interstitial, but done still runs so that a flow waiting
    // for the ad goes on. In that case it runs before this call returns. Rewarded videos in
    // AdVideoShow do not go through this test.
    if (PublisherSdk::User().removeAds || PublisherSdk::User().tempRemoveAds) {
        if (done) done();
        return;
    }
    PublisherSdk::ShowInterstitial(node, std::move(done));
}
void QuvaneSDK::AdBannerHide() {
    PublisherSdk::HideBanner();
}

void QuvaneSDK::Event(const std::string& node, const std::string& value) {
    TrackWithTag("event", {{"event_node", node}, {"event_value", value}});
}
void QuvaneSDK::onResGet(const std::string& resType, const std::string& source, int amount, int stock,
                         const Params& extraSets) {
    // The extra settings are nested under "extra", so their keys cannot overwrite the fixed fields
    // such as "amount" or "stock".
    TrackWithTag("res_get", {{"res_type", resType},
                             {"source", source},
                             {"amount", amount},
                             {"stock", stock},
                             {"extra", ToJson(extraSets)}});
}
void QuvaneSDK::onResUse(const std::string& resType, const std::string& source, int amount, int stock,
                         const Params& extraSets) {
    TrackWithTag("res_use", {{"res_type", resType},
                             {"source", source},
                             {"amount", amount},
                             {"stock", stock},
                             {"extra", ToJson(extraSets)}});
}
void QuvaneSDK::onEventTaskBegin(const std::string& taskId, const Params& extraParams) {
    TrackWithTag("task_begin", {{"task_id", taskId}, {"params", ToJson(extraParams)}});
}
void QuvaneSDK::onEventTaskEnd(const std::string& taskId, const Params& otherParams) {
    TrackWithTag("task_end", {{"task_id", taskId}, {"params", ToJson(otherParams)}});
}
void QuvaneSDK::onEventTaskProcess(const std::string& taskId, const Params& params) {
    TrackWithTag("task_process", {{"task_id", taskId}, {"params", ToJson(params)}});
}
void QuvaneSDK::onStoreShow(const std::string& storeNode) {
    TrackWithTag("store_show", {{"node", storeNode}});
}
void QuvaneSDK::onStoreClick(const std::string& storeId, const std::string& storeNode) {
    TrackWithTag("store_click", {{"id", storeId}, {"node", storeNode}});
}
void QuvaneSDK::onStoreSuccess() {
    TrackWithTag("store_success", json::object());
}
void QuvaneSDK::onEventOn(const Params& extraSets) {
    // Here the settings themselves are the top-level fields of the event, not a nested object.
    TrackWithTag("event_on", ToJson(extraSets));
}
void QuvaneSDK::onOpsShow(const std::string& node) {
    TrackWithTag("ops_show", {{"node", node}});
}
void QuvaneSDK::onLevelStart(int level, const std::string& topic, const std::string& mode,
                             const Params& extraSets) {
    TrackWithTag("level_start",
                 {{"level", level}, {"topic", topic}, {"mode", mode}, {"extra", ToJson(extraSets)}});
}
void QuvaneSDK::onLevelUse(const std::string& text, int value, int extra) {
    TrackWithTag("level_use", {{"text", text}, {"value", value}, {"extra", extra}});
}
void QuvaneSDK::AttributionEvent(const std::string& token) {
    // Sent directly to the SDK and therefore without the scene tag; UAddTag does the same.
    PublisherSdk::Track("attribution", {{"token", token}});
}
void QuvaneSDK::UAddTag(const std::string& tag) {
    PublisherSdk::Track("tag", {{"tag", tag}});
}
void QuvaneSDK::SetSceneTag(const std::string& bd) {
    // An empty text switches tagging off for the events that follow.
    s_SceneTag = bd;
}

void QuvaneSDK::CASaveLocal(const std::string& key, const std::string& text) {
    // Hands over one keyed text; the upload is a separate request through CAUpload, so several
    // texts can be put before one upload.
    PublisherSdk::CloudPut(key, text);
}
void QuvaneSDK::CAUpload() {
    PublisherSdk::CloudUpload();
}
const std::map<std::string, std::string>& QuvaneSDK::CAGetStoredData() {
    return PublisherSdk::CloudStoredData();
}
bool QuvaneSDK::CAIsCloudCountry() {
    return PublisherSdk::CloudCountry();
}
void QuvaneSDK::CASetStatus(int status) {
    PublisherSdk::User().cloudStatus = status;
}
int QuvaneSDK::CAGetStatus() {
    return PublisherSdk::User().cloudStatus;
}
void QuvaneSDK::CloudArchiveDelete(std::function<void(bool)> done) {
    PublisherSdk::CloudDelete(std::move(done));
}

std::optional<QVOPSItem> QuvaneSDK::GetOPSItem(const std::string& node, const std::string& params) {
    auto state = PublisherSdk::GetItem(node, params);
    // The null test has to come before the handle is built, because the QVOPSItem constructor
    // reads the state immediately.
    if (!state) return std::nullopt;
    return QVOPSItem(std::move(state));
}
std::optional<QVOPSItem> QuvaneSDK::GetOPSItem(QVCOPSNode node, const std::string& params) {
    // Turns the enum into its node name so that both overloads share one lookup path and the same
    // null handling.
    return GetOPSItem(std::string(QVCName(node)), params);
}
std::vector<QVOPSItem> QuvaneSDK::GetOPSItemList(const std::string& node) {
    std::vector<QVOPSItem> list;
    // Each handle gets its own shared pointer to the item, so timing changes made through it act
    // on the SDK's state and remain valid after this list is gone.
    for (auto& s : PublisherSdk::GetItemList(node)) list.emplace_back(s);
    return list;
}
bool QuvaneSDK::GetOPSLegitimate(const std::string& node) {
    return PublisherSdk::IsLegal(node);
}
std::vector<QVOPSItem> QuvaneSDK::OPSPopMainList(const std::string& params) {
    std::vector<QVOPSItem> list;
    for (auto& s : PublisherSdk::GetItemList("pop_main"))
        if (params.empty() || s->GROUP == params) list.emplace_back(s);
    return list;
}

void QuvaneSDK::PushSend(const std::string& node, int64_t startSeconds, int64_t intervalSeconds) {
    PublisherSdk::PushSend(node, startSeconds, intervalSeconds);
}
void QuvaneSDK::PushAddNotific(const std::string& node, int64_t startSeconds, int64_t intervalSeconds) {
    // Makes the same SDK call as PushSend, so the two names share one set of nodes, and either
    // cancel function applies to a push scheduled through either of them.
    PublisherSdk::PushSend(node, startSeconds, intervalSeconds);
}
void QuvaneSDK::PushCancel(const std::string& node) {
    PublisherSdk::PushCancel(node);
}
void QuvaneSDK::PushCancelNotific(const std::string& node) {
    PublisherSdk::PushCancel(node);
}

int64_t QuvaneSDK::UTGetUtcTime() {
    // QVUNetworkTime treats a value below 1 from here as a time that is not known yet.
    return PublisherSdk::UtcTime();
}
int64_t QuvaneSDK::GetLocalTime() {
    return PublisherSdk::LocalTime();
}
QuvaneSDK::NetworkClock QuvaneSDK::GetNetworkClock() {
    auto c = PublisherSdk::Clock();
    // Copies the SDK clock by position, so the field order of NetworkClock must stay ready, system
    // milliseconds, local time, last result. The caller gets a snapshot that does not advance.
    return {c.ready, c.systemTimeMs, c.localTime, c.lastResult};
}
void QuvaneSDK::UTSetTimeState(bool isLocal) {
    PublisherSdk::SetDeviceTime(isLocal);
}
