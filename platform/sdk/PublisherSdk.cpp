/*
 * Answers for adverts, purchases, remote items, cloud archive, clock, analytics and pushes from
 * one State held by S(). Answers that take time go into a pending queue with a due time, and Pump,
 * run as an engine system, delivers them on a later frame. The user record is read from disk on
 * first use and written back whole by WriteUser, so code must go through UserLoaded before it
 * touches a saved field. Remote items are read on first use through Nodes and filtered on each
 * lookup by clock, daily cap and rest period.
 */
#include "platform/sdk/PublisherSdk.h"
#include "platform/sdk/PublisherSdkSaves.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string_view>
#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"
#include "platform/store/DataPath.h"
#include "platform/store/FileIO.h"

namespace plat {
namespace {
namespace fs = std::filesystem;
using json = nlohmann::json;

// Work to run once the unscaled clock reaches due, in seconds; a paused game (time scale 0) does
// not hold it up.
struct Pending {
    double due = 0;
    std::function<void()> fn;
};

struct State {
    bool initialized = false;
    std::vector<std::string> cloudKeys;
    std::function<void(int, const std::string&)> general;
    std::map<int, std::vector<std::function<void(const std::string&)>>> callbacks;
    std::function<void(int)> contactUs;
    std::function<void()> permission;
    // Set by Initialize and cleared by Pump once a callback exists, so either may come first.
    bool permissionDue = false;

    // In seconds; purchases and restores wait this long as well.
    float adDelay = 0.5f;
    bool adsFail = false;
    int videos = 0;
    int interstitials = 0;
    bool bannerHidden = false;
    bool purchasesFail = false;
    bool purchasesCancel = false;
    // Charged but not yet passed to FinishPurchase; saved with the user record, so they survive a
    // restart.
    std::vector<PublisherSdk::Transaction> unfinished;
    int nextTransaction = 1;
    std::map<std::string, std::string> prices;
    std::vector<std::string> purchases;

    bool analyticsInMemory = false;
    std::vector<PublisherSdk::AnalyticsEvent> events;

    std::map<std::string, std::string> attribution;
    // The install's attribution id and country as saved with the user record.
    std::map<std::string, std::string> savedIdentity;
    std::string deviceLanguage = "en";
    bool debugBuild = false;

    PublisherSdk::UserRecord user;
    bool userLoaded = false;
    json extraParams = json::object();
    // Keyed by ItemKey; an item counts as shown when its key is present.
    json shownItems = json::object();
    // Shows of capped items on their last UTC day: {key: {"day": D, "count": N}}.
    json dayShows = json::object();

    // The archive as last read from disk; CloudUpload writes files without refreshing this copy.
    std::map<std::string, std::string> cloudStored;
    std::map<std::string, std::string> cloudStaged;
    // While set, WriteUser and CloudUpload leave the disk alone and the changes stay in memory.
    bool savesHeld = false;
    bool cloudCountry = true;

    std::string itemsFile = "RemoteItems.json";
    bool itemsLoaded = false;
    std::map<std::string, std::vector<std::shared_ptr<OpsItemState>>> nodes;
    std::map<std::string, bool> legal;

    int64_t timeOffset = 0;
    bool timeKnown = true;
    bool deviceTime = false;  // the device's own clock instead of the network clock

    std::vector<PublisherSdk::Push> pushes;
    int vibrations = 0;

    std::vector<Pending> pending;
    // 0 until the Pump system is added, and again after an engine reset.
    int systemId = 0;
    bool resetHooked = false;
};

// BALLCHAIN_CLOCK (UTC seconds) sets where the stand-in network clock starts; it then runs at
// the device clock's pace (in a headless run, its frames' pace). Tests and support runs put the
// game into a chosen moment this way; unset, empty or not a number (logged as an error) the clock
// is the system clock.
int64_t ClockOffsetSetting() {
    const char* v = std::getenv("BALLCHAIN_CLOCK");
    if (!v || !*v) return 0;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    const long long at = std::strtoll(v, &end, 10);
    // The whole text must be a positive number: "12abc" stops before its end and is refused, as
    // are 0 and negative values.
    if (errno != 0 || !end || *end != '\0' || at <= 0) {
        Debug::LogError(std::string("BALLCHAIN_CLOCK: '") + v +
                        "' is not a time in seconds; the system clock is used");
        return 0;
    }
    // Kept as a distance from the device clock: a setting of 1000 read when the device says 900
    // gives 100, so UtcTime starts at 1000 and then moves on with the device.
    return static_cast<int64_t>(at) - DeviceClock::Now();
}

State& S() {
    // The environment is read once, on first use; Reset assigns a plain State and does not come
    // back here.
    static State s = [] {
        State st;
        st.timeOffset = ClockOffsetSetting();
        // BALLCHAIN_SDK_DEBUG=1 runs the SDK in its debug mode (the developer builds' switch).
        const char* dbg = std::getenv("BALLCHAIN_SDK_DEBUG");
        st.debugBuild = dbg && std::string(dbg) == "1";
        return st;
    }();
    return s;
}

fs::path UserFile() {
    return fs::path(Application::persistentDataPath()) / "sdk_user.json";
}

// Archive entries are files named after their key; only plain key texts are accepted.
bool IsPlainKey(const std::string& key) {
    // Neither a dot nor a path separator passes, so key + ".txt" names a file directly inside the
    // archive folder.
    if (key.empty() || key.size() > 64) return false;
    return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

double Now() {
    return Time::unscaledTimeAsDouble();
}

// Queues fn for Pump; even a delay of 0 does not run it inside this call. The Pump system must be
// installed, so callers run EnsureInstalled first.
void Later(float delay, std::function<void()> fn) {
    S().pending.push_back({Now() + delay, std::move(fn)});
}

// Declared ahead because the two call each other: LoadUser rewrites a damaged record, and
// WriteUser loads the record before saving it.
void WriteUser();

constexpr const char* kAttributionIdKey = "attribution_id";
constexpr const char* kCountryKey = "user_country";

// A new install's attribution id: 32 lower-case hex digits, as the attribution service hands out.
std::string NewAttributionId() {
    std::random_device rd;
    // The clock is mixed in so that ids still differ where random_device gives a repeating
    // sequence.
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd() ^
                        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    static const char* kHex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id.push_back(kHex[gen() % 16]);
    return id;
}

// The country of the desktop's locale (LC_ALL, LC_MESSAGES, LANG: "de_DE.UTF-8" gives "de"),
// "us" when none names one.
std::string LocaleCountry() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string text = v;
        const size_t us = text.find('_');
        // Two characters must follow the underscore: "de_D" is too short and "C" has none, so both
        // move on to the next variable.
        if (us == std::string::npos || us + 3 > text.size()) continue;
        std::string c = text.substr(us + 1, 2);
        if (!std::isalpha(static_cast<unsigned char>(c[0])) ||
            !std::isalpha(static_cast<unsigned char>(c[1])))
            continue;
        for (char& ch : c) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return c;
    }
    return "us";
}

// The attribution id and country stay those of the first start: taken from the saved record,
// made once when it has none, and saved with it. A value set beforehand (a test's) is kept.
void SettleIdentity() {
    // Needs the saved record loaded first. A value already set wins, then the saved one, and only
    // then is a new one made.
    auto& s = S();
    bool changed = false;
    for (const char* key : {kAttributionIdKey, kCountryKey}) {
        std::string& current = s.attribution[key];
        if (current.empty()) {
            auto saved = s.savedIdentity.find(key);
            current =
                saved != s.savedIdentity.end()
                    ? saved->second
                    : (std::string_view(key) == kAttributionIdKey ? NewAttributionId() : LocaleCountry());
        }
        // Written only on a difference, so a later start with the same identity does not touch the
        // file.
        if (s.savedIdentity[key] != current) {
            s.savedIdentity[key] = current;
            changed = true;
        }
    }
    if (changed) WriteUser();
}

// Reads one field of the saved user record; a field of the wrong kind keeps its default and is
// counted, so one bad value never costs the rest of the record.
template <typename T>
void ReadField(const json& r, const char* key, T& out, std::vector<std::string>& bad) {
    // A missing or null field keeps its default and is not counted as bad.
    auto it = r.find(key);
    if (it == r.end() || it->is_null()) return;
    bool fits = false;
    // Each kind of target has its own test. Whole numbers are accepted for floating-point fields,
    // and integers must fit the target's range: 3000000000 for an int is counted as bad instead of
    // wrapping.
    if constexpr (std::is_same_v<T, bool>)
        fits = it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        fits = it->is_string();
    else if constexpr (std::is_floating_point_v<T>)
        fits = it->is_number() && std::isfinite(it->template get<double>());
    else
        fits = it->is_number_integer() && it->template get<int64_t>() >= std::numeric_limits<T>::min() &&
               it->template get<int64_t>() <= std::numeric_limits<T>::max();
    if (fits)
        out = it->template get<T>();
    else
        bad.push_back(key);
}

// The user record holds purchases and remove-ads: a file that cannot be read is kept aside
// (moved when nothing of it is used, copied when only some fields are bad) and reported.
void KeepUserAside(bool move, const std::string& why) {
    // With move set the original file is gone afterwards, so the next load sees a first run;
    // otherwise a copy is made and the original stays until it is rewritten.
    std::string error;
    auto aside = FileIO::KeepAside(UserFile(), move, &error);
    Debug::LogError("sdk stand-in: user record " + UserFile().string() + " is broken (" + why + "); " +
                    (aside ? "kept as " + aside->string() : "could not be kept aside: " + error) +
                    (move ? ", starting fresh" : ", the readable fields are used"));
}

void LoadUser() {
    auto& s = S();
    // Set before anything is read: the WriteUser at the end asks UserLoaded, which would otherwise
    // call this function again.
    s.userLoaded = true;
    // Everything the file holds goes back to its default first, so changes not yet saved are lost
    // on a reload.
    s.user = {};
    s.extraParams = json::object();
    s.shownItems = json::object();
    s.dayShows = json::object();
    s.savedIdentity.clear();
    s.unfinished.clear();
    s.nextTransaction = 1;
    std::error_code ec;
    FileIO::RemoveStaleTemps(UserFile());
    if (!fs::exists(UserFile(), ec)) return;  // first run
    std::string err;
    auto text = FileIO::ReadAll(UserFile(), FileIO::MaxPlayerFileBytes, &err);
    if (!text) {
        KeepUserAside(true, err);
        return;
    }
    // Parsing without exceptions gives a discarded value on bad text, and that is not an object,
    // so the one test below catches both cases.
    json j = json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        KeepUserAside(true, j.is_discarded() ? "not valid JSON" : "not a JSON object");
        return;
    }
    std::vector<std::string> bad;
    static const json kNoUser = json::object();
    auto userIt = j.find("user");
    if (userIt != j.end() && !userIt->is_object()) bad.push_back("user");
    // Without a usable "user" object the fields are looked up in an empty one and keep their
    // defaults, while the rest of the file is still read.
    const json& r = userIt != j.end() && userIt->is_object() ? *userIt : kNoUser;
    auto& u = s.user;
    ReadField(r, "cloudStatus", u.cloudStatus, bad);
    ReadField(r, "subState", u.subState, bad);
    ReadField(r, "isSub", u.isSub, bad);
    ReadField(r, "adState", u.adState, bad);
    ReadField(r, "timesIap", u.timesIap, bad);
    ReadField(r, "iapMax", u.iapMax, bad);
    ReadField(r, "tendIap", u.tendIap, bad);
    ReadField(r, "tendAdVideo", u.tendAdVideo, bad);
    ReadField(r, "lvMax", u.lvMax, bad);
    ReadField(r, "rfmFrequency", u.rfmFrequency, bad);
    ReadField(r, "skillLevel", u.skillLevel, bad);
    ReadField(r, "passState", u.passState, bad);
    ReadField(r, "removeAds", u.removeAds, bad);
    ReadField(r, "perpetualRemoveAds", u.perpetualRemoveAds, bad);
    ReadField(r, "playerId", u.playerId, bad);
    ReadField(r, "currentUserConfig", u.currentUserConfig, bad);
    if (auto it = j.find("identity"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) bad.push_back("identity");
        for (const char* key : {kAttributionIdKey, kCountryKey}) {
            std::string v;
            if (it->is_object()) ReadField(*it, key, v, bad);
            // An empty text counts as not saved, so SettleIdentity makes a new value for it.
            if (!v.empty()) s.savedIdentity[key] = v;
        }
    }
    if (auto it = j.find("unfinished"); it != j.end() && !it->is_null()) {
        // A wrong kind is noted once and then read as an empty list.
        if (!it->is_array()) bad.push_back("unfinished");
        for (const json& t : it->is_array() ? *it : json::array()) {
            PublisherSdk::Transaction tx;
            if (!t.is_object()) {
                bad.push_back("unfinished");
                continue;
            }
            ReadField(t, "id", tx.id, bad);
            ReadField(t, "productKey", tx.productKey, bad);
            ReadField(t, "type", tx.type, bad);
            ReadField(t, "payload", tx.payload, bad);
            // An entry without an id is dropped, since FinishPurchase finds transactions by id
            // alone.
            if (!tx.id.empty()) s.unfinished.push_back(tx);
        }
    }
    ReadField(j, "nextTransaction", s.nextTransaction, bad);
    for (auto [key, into] : {std::pair<const char*, json*>{"extraParams", &s.extraParams},
                             {"shownItems", &s.shownItems},
                             {"dayShows", &s.dayShows}}) {
        // Same rule for all three: missing or null leaves the empty object, another kind is
        // counted as bad, and an object is taken over whole.
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) continue;
        if (!it->is_object()) {
            bad.push_back(key);
            continue;
        }
        *into = *it;
    }
    if (!bad.empty()) {
        std::string list;
        for (const auto& b : bad) list += (list.empty() ? "" : ", ") + b;
        // The copy must be made before WriteUser replaces the file, or only the repaired record
        // would be kept. The message lists the fields, as in "wrong kind of value in isSub,
        // identity".
        KeepUserAside(false, "wrong kind of value in " + list);
        // The readable record replaces the broken one, so it is not kept aside on every start.
        WriteUser();
    }
}

// The way to the user record: reads the file on first use. The reference stays usable across a
// reload, because LoadUser assigns into the same object.
PublisherSdk::UserRecord& UserLoaded() {
    if (!S().userLoaded) LoadUser();
    return S().user;
}

void WriteUser() {
    auto& s = S();
    // Nothing is queued for later: once the hold ends, another call has to do the saving.
    if (s.savesHeld) return;
    // Loads the file first if nothing has yet; otherwise a save before the first read would
    // overwrite the stored record with defaults.
    const auto& u = UserLoaded();
    json r = {{"cloudStatus", u.cloudStatus},
              {"subState", u.subState},
              {"isSub", u.isSub},
              {"adState", u.adState},
              {"timesIap", u.timesIap},
              {"iapMax", u.iapMax},
              {"tendIap", u.tendIap},
              {"tendAdVideo", u.tendAdVideo},
              {"lvMax", u.lvMax},
              {"rfmFrequency", u.rfmFrequency},
              {"skillLevel", u.skillLevel},
              {"passState", u.passState},
              {"removeAds", u.removeAds},
              {"perpetualRemoveAds", u.perpetualRemoveAds},
              {"playerId", u.playerId},
              {"currentUserConfig", u.currentUserConfig}};
    json unfinished = json::array();
    for (const auto& t : s.unfinished)
        unfinished.push_back(
            {{"id", t.id}, {"productKey", t.productKey}, {"type", t.type}, {"payload", t.payload}});
    json j = {{"user", r},
              {"extraParams", s.extraParams},
              {"shownItems", s.shownItems},
              {"dayShows", s.dayShows},
              {"unfinished", unfinished},
              {"nextTransaction", s.nextTransaction}};
    // Left out while empty, which LoadUser reads as no identity saved.
    if (!s.savedIdentity.empty()) j["identity"] = s.savedIdentity;
    std::string err;
    if (!FileIO::WriteAtomically(UserFile(), j.dump(), &err))
        Debug::LogError("sdk stand-in: could not save the user record: " + err);
}

void ReadCloud() {
    auto& s = S();
    s.cloudStored.clear();
    std::error_code ec;
    fs::path dir = PublisherSdk::CloudFolder();
    if (!fs::is_directory(dir, ec)) return;
    // Uploads killed midway leave their temporary files; nothing else would ever remove them.
    if (const int stale = FileIO::RemoveStaleTempsIn(dir); stale > 0)
        Debug::LogWarning("sdk stand-in: removed " + std::to_string(stale) +
                          " temporary file(s) of killed cloud-archive saves in " + dir.string());
    // With ec given, a folder that cannot be opened yields an end iterator, so the loop does not
    // run and nothing is thrown.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
        std::string key = e.path().stem().string();
        // Holds file names to the rule CloudPut applies, so foreign files in the folder are not
        // taken for entries.
        if (!IsPlainKey(key)) continue;
        std::string err;
        if (auto text = FileIO::ReadAll(e.path(), FileIO::MaxPlayerFileBytes, &err))
            s.cloudStored[key] = *text;
        else
            Debug::LogError("sdk stand-in: cloud archive entry not read: " + err);
    }
}

// The pointer is good only until the push list changes.
PublisherSdk::Push* FindPush(const std::string& node) {
    for (auto& p : S().pushes)
        if (p.node == node) return &p;
    return nullptr;
}

// Values that are not strings are kept as their JSON text: 5 becomes "5" and true becomes "true".
// Anything but an object gives an empty map.
OpsItemState::TextMap ReadTextMap(const json& j) {
    OpsItemState::TextMap m;
    if (!j.is_object()) return m;
    // nlohmann sorts object members; a list of pairs keeps the author's order.
    for (auto it = j.begin(); it != j.end(); ++it)
        m.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
    return m;
}
// Takes an array of pairs where order matters: [["b","2"],["a",1]] gives b then a, with "2" and
// "1". Entries that are not a pair with a text key are skipped, and an object falls back to sorted
// keys.
OpsItemState::TextMap ReadOrderedMap(const json& j) {
    if (!j.is_array()) return ReadTextMap(j);
    OpsItemState::TextMap m;
    for (const auto& pair : j)
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string())
            m.emplace_back(pair[0].get<std::string>(),
                           pair[1].is_string() ? pair[1].get<std::string>() : pair[1].dump());
    return m;
}

// The calendar's periods are counted from the first Monday of UTC time, so a week's period starts
// on a Monday at 00:00 UTC.
constexpr int64_t kCalendarAnchor = 4 * 86400;

// Rounds toward minus infinity, where C++ division rounds toward zero: -1 by 100 gives -1 here,
// not 0. Roll relies on this for moments before the first run's end.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Moves a calendar item onto its run that is on at `now`, or the next one when none is: a new run
// gets its own times and ID, and the counters of the last run (stage count-down, cool-down,
// rest until the next day) are dropped.
void Roll(OpsItemState& item, int64_t now) {
    // One-off items have period 0. With the time unknown (0) a calendar item keeps the times and
    // ID it has.
    if (item.period <= 0 || now <= 0) return;
    // Picks the first run whose end is still ahead. With period 100 and periodEnd 30, a moment 129
    // seconds after the anchor gives 99 / 100 + 1 = run 1, which ends at 130; at 130 it gives run
    // 2, so the end itself is outside the run.
    const int64_t k = FloorDiv(now - kCalendarAnchor - item.periodEnd, item.period) + 1;
    // Still the same run: its count-down and cool-down must not be wiped by a further lookup.
    if (k == item.occurrence) return;
    item.occurrence = k;
    const int64_t base = kCalendarAnchor + k * item.period;
    item.startTime = base + item.periodStart;
    item.outsideEndTime = base + item.periodEnd;
    // 0 marks a staged item whose count-down has not begun.
    item.endTime = item.staged ? 0 : item.outsideEndTime;
    item.internalCdEnd = 0;
    item.nextDayEffective = 0;
    // Run 2 of "sale" becomes "sale_2". ItemKey is built from the ID, so shows and daily counts
    // start afresh with a run.
    item.ID = item.baseID + "_" + std::to_string(k);
}

// Builds one item and, by recursion, its sub-items. value() throws on a field of the wrong kind,
// even inside a sub-item, and LoadItems then skips the whole top-level item.
std::shared_ptr<OpsItemState> ReadItem(const std::string& node, const json& j, int64_t now) {
    auto item = std::make_shared<OpsItemState>();
    item->node = node;
    item->ID = j.value("ID", std::string());
    item->GROUP = j.value("GROUP", std::string());
    item->ACTION = j.value("ACTION", std::string());
    item->PRICE = j.value("PRICE", std::string());
    item->infos = ReadOrderedMap(j.value("infos", json::object()));
    item->items = ReadOrderedMap(j.value("items", json::object()));
    // Times are given relative to the moment the file is read, so the file works on any day.
    item->startTime = now + j.value("startIn", int64_t{-60});
    item->outsideEndTime = now + j.value("endIn", int64_t{30 * 86400});
    item->staged = j.value("staged", false);
    item->stagedSeconds = j.value("stagedSeconds", int64_t{0});
    item->endTime = item->staged ? 0 : item->outsideEndTime;
    item->legal = j.value("legal", true);
    item->actionFails = j.value("actionFails", false);
    // Negative caps become 0, which means no cap.
    item->showsPerDay = std::max(0, j.value("showsPerDay", 0));
    for (const auto& sub : j.value("subItems", json::array()))
        item->subItems.push_back(ReadItem(node, sub, now));
    // A calendar item: "startIn" and "endIn" lie within each period; a run longer than its period
    // or one that ends before it starts is read as a one-off item.
    const int64_t period = j.value("period", int64_t{0});
    // Read a second time with other defaults: for a calendar item the times count from the start
    // of the period, and a missing end means the whole period.
    const int64_t start = j.value("startIn", int64_t{0});
    const int64_t end = j.value("endIn", period);
    // A run may reach into the next period as long as it is no longer than one: period 100 with
    // start 20 and end 120 is accepted, end 121 is not.
    if (period > 0 && end > start && end - start <= period) {
        item->period = period;
        item->periodStart = start;
        item->periodEnd = end;
        // Must be kept before Roll, which overwrites ID with a text built from baseID.
        item->baseID = item->ID;
        Roll(*item, now);
    } else if (period != 0) {
        Debug::LogError("sdk stand-in: remote item " + item->ID + " on node " + node +
                        " has a period that does not hold its run; read once");
    }
    return item;
}

void LoadItems() {
    auto& s = S();
    // Set before reading, so a missing or broken file is not tried again on each lookup.
    s.itemsLoaded = true;
    // The lists are rebuilt from the file, so items placed by SetItems go too. Wrappers that share
    // an old item keep it alive.
    s.nodes.clear();
    s.legal.clear();
    auto path = DataPath::Resolve(s.itemsFile, "sdk stand-in remote items");
    if (!path || !DataPath::IsFile(*path)) return;  // no file: no item on any node
    std::string err;
    auto text = FileIO::ReadAll(*path, &err);
    json j = text ? json::parse(*text, nullptr, false) : json();
    if (!j.is_object()) {
        Debug::LogError("sdk stand-in: unreadable remote items file " + path->string() + "; no items");
        return;
    }
    int64_t now = PublisherSdk::UtcTime();
    const json& nodes = j.value("nodes", json::object());
    for (auto it = nodes.begin(); it != nodes.end(); ++it) {
        if (!it->is_array()) continue;
        for (const auto& item : *it) {
            if (!item.is_object()) continue;
            // A field of the wrong kind costs that item only.
            try {
                s.nodes[it.key()].push_back(ReadItem(it.key(), item, now));
            } catch (const json::exception& e) {
                Debug::LogError("sdk stand-in: remote item on node " + it.key() + " skipped: " + e.what());
            }
        }
    }
}

const std::map<std::string, std::vector<std::shared_ptr<OpsItemState>>>& Nodes() {
    if (!S().itemsLoaded) LoadItems();
    return S().nodes;
}

// Used as a key in the saved record; changing its form would make saved shows and daily counts
// unreachable.
std::string ItemKey(const OpsItemState& item) {
    return item.node + "|" + item.ID;
}

// Days since 1970, or 0 while the time is unknown.
int64_t UtcDay() {
    const int64_t now = PublisherSdk::UtcTime();
    return now > 0 ? now / 86400 : 0;
}

// A capped item shown its number of times on this UTC day is withheld until the next one.
bool ShownOutToday(const OpsItemState& item) {
    if (item.showsPerDay <= 0) return false;
    UserLoaded();  // the user file holds the day's count
    const json& shows = S().dayShows;
    auto it = shows.find(ItemKey(item));
    if (it == shows.end() || !it->is_object()) return false;
    // A count from another day does not matter: with a cap of 3, a saved day 19000 and count 3
    // withhold the item on day 19000 and no longer on 19001.
    return it->value("day", int64_t{-1}) == UtcDay() && it->value("count", 0) >= item.showsPerDay;
}

}  // namespace

// Must run before work is queued, because Pump delivers it. The hook is registered once, while the
// system is added again after an engine reset.
void PublisherSdk::EnsureInstalled() {
    auto& s = S();
    if (!s.resetHooked) {
        s.resetHooked = true;
        Engine::OnReset([] {
            // Work still queued at an engine reset is dropped and its callbacks are not called.
            S().pending.clear();
            S().systemId = 0;
        });
    }
    if (s.systemId == 0) s.systemId = Engine::AddSystem(FramePhase::Loaders, [] { Pump(); });
}

void PublisherSdk::Initialize(const std::string& cloudKeys) {
    auto& s = S();
    EnsureInstalled();
    s.initialized = true;
    s.cloudKeys.clear();
    size_t start = 0;
    // Splits at commas and drops empty parts: "a,,b" gives a and b. After a trailing comma start
    // equals the size, which substr still allows.
    while (start <= cloudKeys.size()) {
        size_t comma = cloudKeys.find(',', start);
        std::string k =
            cloudKeys.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!k.empty()) s.cloudKeys.push_back(k);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The order matters: SettleIdentity compares against the identity LoadUser read, and the cloud
    // status below is chosen from the user record and the archive together.
    LoadUser();
    SettleIdentity();
    ReadCloud();
    LoadItems();
    // With a cloud copy present the game is asked to decide; otherwise there is nothing to decide.
    if (s.user.cloudStatus == 0) s.user.cloudStatus = s.cloudStored.empty() ? 2 : 1;
    // Pump makes the permission callback, so it does not run inside Initialize.
    s.permissionDue = true;
}

bool PublisherSdk::IsInitialized() {
    return S().initialized;
}
const std::vector<std::string>& PublisherSdk::CloudKeys() {
    return S().cloudKeys;
}

void PublisherSdk::SetGeneralCallback(std::function<void(int, const std::string&)> fn) {
    S().general = std::move(fn);
}
void PublisherSdk::AddCallback(int id, std::function<void(const std::string&)> fn) {
    // Handlers add up under one id and are called in the order they were added.
    S().callbacks[id].push_back(std::move(fn));
}
void PublisherSdk::SetContactUsCallback(std::function<void(int)> fn) {
    S().contactUs = std::move(fn);
}
void PublisherSdk::SetPermissionCallback(std::function<void()> fn) {
    S().permission = std::move(fn);
    // The callback is made by Pump, so its system must exist even when Initialize has not run yet.
    EnsureInstalled();
}

void PublisherSdk::FireCallback(int id, const std::string& text) {
    auto it = S().callbacks.find(id);
    if (it == S().callbacks.end()) return;
    auto handlers = it->second;  // a handler may add more
    for (auto& h : handlers)
        if (h) h(text);
}
void PublisherSdk::FireGeneral(int type, const std::string& text) {
    if (S().general) S().general(type, text);
}
void PublisherSdk::SetContactUsCount(int count) {
    if (S().contactUs) S().contactUs(count);
}

void PublisherSdk::SetAdDelay(float seconds) {
    S().adDelay = std::max(0.0f, seconds);
}
void PublisherSdk::SetAdsFail(bool fail) {
    S().adsFail = fail;
}

// Fires 256 at once and 257 after the delay, followed by done, so handlers of 257 run before the
// caller learns the outcome.
void PublisherSdk::ShowRewardedVideo(const std::string& node, std::function<void(bool)> done) {
    EnsureInstalled();
    ++S().videos;
    FireCallback(256, node);  // the advert takes the screen
    // The outcome is fixed here; a SetAdsFail during the delay affects only later videos.
    bool ok = !S().adsFail;
    Later(S().adDelay, [node, ok, done = std::move(done)] {
        FireCallback(257, node);
        // Counted in memory only; it reaches the disk with the next WriteUser.
        if (ok) ++UserLoaded().tendAdVideo;
        if (done) done(ok);
    });
}

void PublisherSdk::ShowInterstitial(const std::string& node, std::function<void()> done) {
    EnsureInstalled();
    ++S().interstitials;
    FireCallback(256, node);
    Later(S().adDelay, [node, done = std::move(done)] {
        FireCallback(257, node);
        if (done) done();
    });
}

void PublisherSdk::HideBanner() {
    if (!S().bannerHidden) Debug::Log("sdk stand-in: banner hidden");
    // Nothing but Reset shows the banner again.
    S().bannerHidden = true;
}
bool PublisherSdk::BannerShown() {
    const UserRecord& u = User();
    // tempRemoveAds is not part of the saved record, so it is gone once the record is loaded
    // again.
    return !S().bannerHidden && !u.removeAds && !u.tempRemoveAds;
}
int PublisherSdk::interstitialsShown() {
    return S().interstitials;
}
int PublisherSdk::videosShown() {
    return S().videos;
}

void PublisherSdk::SetPrice(const std::string& productKey, const std::string& priceText) {
    S().prices[productKey] = priceText;
}
std::string PublisherSdk::PriceText(const std::string& productKey) {
    auto it = S().prices.find(productKey);
    // Without a set price the product key serves as the amount: "4.99" gives "US$4.99".
    return it != S().prices.end() ? it->second : "US$" + productKey;
}
void PublisherSdk::SetPurchasesFail(bool fail) {
    S().purchasesFail = fail;
}

void PublisherSdk::SetPurchasesCancel(bool cancel) {
    S().purchasesCancel = cancel;
}

void PublisherSdk::Buy(const std::string& productKey, const std::string& type, const std::string& payload,
                       std::function<void(BuyResult, const Transaction&)> done) {
    EnsureInstalled();
    // Settled when the purchase starts; failing wins when both switches are on.
    const BuyResult result = S().purchasesFail
                                 ? BuyResult::Failed
                                 : (S().purchasesCancel ? BuyResult::Cancelled : BuyResult::Success);
    Later(S().adDelay, [productKey, type, payload, result, done = std::move(done)] {
        Transaction tx;
        if (result == BuyResult::Success) {
            auto& u = UserLoaded();
            ++u.timesIap;
            // The product key is read as a price: "4.99" counts as 4.99, while a key that does not
            // start with a number gives 0 and leaves the maximum alone.
            u.iapMax = std::max(u.iapMax, std::atof(productKey.c_str()));
            // A non-consumable is the advert removal, for good.
            if (type == "inAppUnConsume") {
                u.removeAds = true;
                u.perpetualRemoveAds = true;
                u.adState = 1;
            }
            S().purchases.push_back(productKey + ":" + type);
            // The counter is saved with the record, so ids go on after a restart instead of
            // repeating those of unfinished purchases.
            tx = {"txn-" + std::to_string(S().nextTransaction++), productKey, type, payload};
            S().unfinished.push_back(tx);
            // The charge is on record before the game hears of it.
            WriteUser();
        }
        // For a failed or cancelled purchase tx is still empty here.
        if (done) done(result, tx);
    });
}

void PublisherSdk::Buy(const std::string& productKey, const std::string& type,
                       std::function<void(bool)> done) {
    // The short form finishes the purchase before done is called, so it leaves nothing in the
    // unfinished list. Failed and cancelled both arrive as false.
    Buy(productKey, type, "", [done = std::move(done)](BuyResult r, const Transaction& tx) {
        if (r == BuyResult::Success) FinishPurchase(tx.id);
        if (done) done(r == BuyResult::Success);
    });
}

// Hands out a copy, so the caller may finish purchases while walking through it.
std::vector<PublisherSdk::Transaction> PublisherSdk::UnfinishedPurchases() {
    UserLoaded();
    return S().unfinished;
}

void PublisherSdk::FinishPurchase(const std::string& id) {
    UserLoaded();
    auto& list = S().unfinished;
    auto it = std::find_if(list.begin(), list.end(), [&](const Transaction& t) { return t.id == id; });
    // Finishing an unknown id, or the same one twice, changes nothing and writes nothing.
    if (it == list.end()) return;
    list.erase(it);
    WriteUser();
}

void PublisherSdk::Restore(std::function<void(bool)> done) {
    EnsureInstalled();
    // Reports success after the delay and leaves the user record as it is.
    Later(S().adDelay, [done = std::move(done)] {
        if (done) done(true);
    });
}
const std::vector<std::string>& PublisherSdk::Purchases() {
    return S().purchases;
}

void PublisherSdk::SetAnalyticsInMemory(bool inMemory) {
    S().analyticsInMemory = inMemory;
}

void PublisherSdk::Track(const std::string& name, json params) {
    auto& s = S();
    // Events kept in memory do not reach the log file.
    if (s.analyticsInMemory) {
        s.events.push_back({name, std::move(params)});
        return;
    }
    json line = {{"t", UtcTime()}, {"event", name}, {"params", std::move(params)}};
    // Opened for each event and closed on return, so a line is handed to the system before Track
    // ends. dump() escapes line breaks, which keeps one event to one line.
    std::ofstream out(AnalyticsLogPath(), std::ios::app | std::ios::binary);
    if (!out) {
        Debug::LogError("sdk stand-in: cannot append to " + AnalyticsLogPath());
        return;
    }
    out << line.dump() << '\n';
}
const std::vector<PublisherSdk::AnalyticsEvent>& PublisherSdk::Events() {
    return S().events;
}
void PublisherSdk::ClearEvents() {
    S().events.clear();
}
std::string PublisherSdk::AnalyticsLogPath() {
    return (fs::path(Application::persistentDataPath()) / "analytics.jsonl").string();
}

void PublisherSdk::SetAttribution(const std::string& name, const std::string& value) {
    // Set before Initialize, an attribution id or country is kept and saved in place of the stored
    // one.
    S().attribution[name] = value;
}
std::string PublisherSdk::Attribution(const std::string& name) {
    auto it = S().attribution.find(name);
    return it != S().attribution.end() ? it->second : std::string();
}
std::string PublisherSdk::AttributionId() {
    return Attribution("attribution_id");
}
void PublisherSdk::SetDeviceLanguage(const std::string& code) {
    S().deviceLanguage = code;
}
std::string PublisherSdk::DeviceLanguage() {
    return S().deviceLanguage;
}
bool PublisherSdk::IsDebugBuild() {
    return S().debugBuild;
}
void PublisherSdk::SetDebugBuild(bool on) {
    S().debugBuild = on;
}

PublisherSdk::UserRecord& PublisherSdk::User() {
    // Changes made through this reference stay in memory until SaveUser or another save.
    return UserLoaded();
}
void PublisherSdk::SaveUser() {
    WriteUser();
}
void PublisherSdk::ReloadUser() {
    LoadUser();
}

void PublisherSdk::CloudPut(const std::string& key, const std::string& text) {
    if (!IsPlainKey(key)) {
        Debug::LogError("sdk stand-in: cloud archive key refused: " + key);
        return;
    }
    // A second put under the same key replaces the text that was waiting.
    S().cloudStaged[key] = text;
}

int PublisherSdk::CloudUpload() {
    auto& s = S();
    if (s.savesHeld) return 0;  // stays staged
    std::error_code ec;
    fs::create_directories(CloudFolder(), ec);
    int written = 0;
    // No step in the loop head: erase gives the next entry after a success, and a failed entry is
    // stepped over by hand.
    for (auto it = s.cloudStaged.begin(); it != s.cloudStaged.end();) {
        std::string err;
        if (FileIO::WriteAtomically(fs::path(CloudFolder()) / (it->first + ".txt"), it->second, &err)) {
            ++written;
            it = s.cloudStaged.erase(it);
        } else {
            Debug::LogError("sdk stand-in: cloud upload of " + it->first + " failed: " + err);
            ++it;  // stays staged for the next upload
        }
    }
    return written;
}

const std::map<std::string, std::string>& PublisherSdk::CloudStoredData() {
    return S().cloudStored;
}
const std::map<std::string, std::string>& PublisherSdk::CloudStaged() {
    return S().cloudStaged;
}
bool PublisherSdk::CloudCountry() {
    return S().cloudCountry;
}
void PublisherSdk::SetCloudCountry(bool on) {
    S().cloudCountry = on;
}
void PublisherSdk::CloudDelete(std::function<void(bool)> done) {
    std::error_code ec;
    // A folder that does not exist is no error, so done gets true then as well. Staged entries are
    // kept, and a later CloudUpload creates the folder again.
    fs::remove_all(CloudFolder(), ec);
    S().cloudStored.clear();
    if (done) done(!ec);
}
std::string PublisherSdk::CloudFolder() {
    return (fs::path(Application::persistentDataPath()) / "cloud_archive").string();
}

void PublisherSdk::SetRemoteItemsFile(const std::string& dataName) {
    S().itemsFile = dataName;
    // Only marks the items as stale; the new file is read at the next lookup.
    S().itemsLoaded = false;
}
void PublisherSdk::SetItems(const std::string& node, std::vector<std::shared_ptr<OpsItemState>> items) {
    // Forces the file to be read first; otherwise the next lookup would load it and wipe the list
    // set here.
    Nodes();
    S().nodes[node] = std::move(items);
}
void PublisherSdk::ReloadRemoteItems() {
    LoadItems();
    // Fired after loading, so a handler that looks up items gets the new ones.
    FireCallback(790, "");
}

namespace {
// The first local midnight after the UTC moment t.
int64_t NextLocalMidnight(int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    const int64_t local = t + tm.tm_gmtoff;
    // With an offset of 3600, a moment at 82800 is local 86400, exactly midnight; the result is 2
    // * 86400 - 3600 = 169200, the following midnight and not the same one.
    return (local / 86400 + 1) * 86400 - tm.tm_gmtoff;
}
}  // namespace

std::shared_ptr<OpsItemState> PublisherSdk::GetItem(const std::string& node, const std::string& params) {
    const auto& nodes = Nodes();
    auto it = nodes.find(node);
    if (it == nodes.end()) return nullptr;
    int64_t now = UtcTime();
    for (const auto& item : it->second) {
        // Rolled before any test, because the ID and times compared below belong to the run that
        // is current now.
        Roll(*item, now);
        // params may name the group, the exact ID or the ID without a run number; empty accepts
        // any item.
        if (!params.empty() && item->GROUP != params && item->ID != params &&
            (item->baseID.empty() || item->baseID != params))
            continue;
        // While the time is unknown the window is not checked. The start belongs to the window,
        // the end does not.
        if (now > 0 && (now < item->startTime || now >= item->outsideEndTime)) continue;
        if (ShownOutToday(*item)) continue;
        // An item told to take effect again from the next day rests until the local midnight.
        if (now > 0 && item->nextDayEffective > 0 && now < NextLocalMidnight(item->nextDayEffective))
            continue;
        // The first item that passes wins, so the order in the file is the priority.
        return item;
    }
    return nullptr;
}

std::vector<std::shared_ptr<OpsItemState>> PublisherSdk::GetItemList(const std::string& node) {
    const auto& nodes = Nodes();
    auto it = nodes.find(node);
    std::vector<std::shared_ptr<OpsItemState>> list;
    if (it == nodes.end()) return list;
    const int64_t now = UtcTime();
    for (const auto& item : it->second) {
        Roll(*item, now);
        // Only the daily cap is applied here; items outside their time window or resting until
        // midnight stay in the list, unlike in GetItem.
        if (!ShownOutToday(*item)) list.push_back(item);
    }
    return list;
}

bool PublisherSdk::IsLegal(const std::string& node) {
    // The node's operations data are valid once the items are read and none of the node's items
    // is marked otherwise; a node whose item is over (or that has none) still has valid data, so
    // the events can tell "the round is over" from "the data are not known".
    const auto& nodes = Nodes();
    auto it = nodes.find(node);
    if (it == nodes.end()) return true;
    for (const auto& item : it->second)
        if (!item->legal) return false;
    return true;
}

bool PublisherSdk::IsFirstShow(const OpsItemState& item) {
    // Without the record loaded shownItems is empty and any item would look new.
    UserLoaded();
    return !S().shownItems.contains(ItemKey(item));
}
void PublisherSdk::ReportShow(const OpsItemState& item) {
    UserLoaded();
    S().shownItems[ItemKey(item)] = true;
    if (item.showsPerDay > 0) {
        json& day = S().dayShows[ItemKey(item)];
        const int64_t today = UtcDay();
        // The first show of another day starts over at 0 and the next line makes it 1.
        if (!day.is_object() || day.value("day", int64_t{-1}) != today) day = {{"day", today}, {"count", 0}};
        day["count"] = day.value("count", 0) + 1;
    }
    // Saved with each show, so a restart does not lift the daily cap.
    WriteUser();
    Track("ops_show", {{"node", item.node}, {"id", item.ID}});
}
void PublisherSdk::ReportClick(const OpsItemState& item) {
    Track("ops_click", {{"node", item.node}, {"id", item.ID}});
}

std::string PublisherSdk::GetExtraParams(const std::string& itemKey, const std::string& def) {
    UserLoaded();
    auto it = S().extraParams.find(itemKey);
    // A stored value that is not a string gives def as well.
    return it != S().extraParams.end() && it->is_string() ? it->get<std::string>() : def;
}
void PublisherSdk::SaveExtraParams(const std::string& itemKey, const std::string& value) {
    UserLoaded();
    S().extraParams[itemKey] = value;
    WriteUser();
}

// Runs the action named by ACTION and reports the result through done. A missing item is answered
// inside this call, the others from a later Pump.
void PublisherSdk::ClickItem(const std::shared_ptr<OpsItemState>& item, std::function<void(bool)> done) {
    if (!item) {
        if (done) done(false);
        return;
    }
    ReportClick(*item);
    const std::string& a = item->ACTION;
    if (a == "inApp" || a == "inAppUnConsume") {
        // Answered without going through Buy, so no transaction is recorded.
        if (item->actionFails) {
            EnsureInstalled();
            Later(S().adDelay, [done = std::move(done)] {
                if (done) done(false);
            });
            return;
        }
        // PRICE serves as the product key of the purchase.
        Buy(item->PRICE, a, std::move(done));
    } else if (a == "inAppSub") {
        // A subscription plan: the store charges it and the user record turns subscriber.
        Buy(item->PRICE, a, [fails = item->actionFails, done = std::move(done)](bool ok) {
            ok = ok && !fails;
            if (ok) {
                auto& u = UserLoaded();
                u.subState = 1;
                u.isSub = true;
                WriteUser();
            }
            if (done) done(ok);
        });
    } else if (a.find("video") != std::string::npos || a.find("Video") != std::string::npos) {
        // Copied out as a plain bool, so the callback does not depend on the item still existing.
        bool fails = item->actionFails;
        ShowRewardedVideo(item->node, [fails, done = std::move(done)](bool ok) {
            if (done) done(ok && !fails);
        });
    } else {
        EnsureInstalled();
        bool ok = !item->actionFails;
        // Other actions cost nothing and need no wait, but still answer from Pump, so callers see
        // the same order as for the rest.
        Later(0, [ok, done = std::move(done)] {
            if (done) done(ok);
        });
    }
}

void PublisherSdk::SetTimeOffset(int64_t seconds) {
    S().timeOffset = seconds;
}
int64_t PublisherSdk::TimeOffset() {
    return S().timeOffset;
}
void PublisherSdk::SetTimeKnown(bool known) {
    S().timeKnown = known;
}

int64_t PublisherSdk::UtcTime() {
    const int64_t device = DeviceClock::Now();
    // Device time wins even while the network time is unknown. Otherwise 0 stands for unknown,
    // which is why callers test for now > 0.
    if (S().deviceTime) return device;
    if (!S().timeKnown) return 0;
    return device + S().timeOffset;
}

void PublisherSdk::SetDeviceTime(bool on) {
    S().deviceTime = on;
}
bool PublisherSdk::DeviceTime() {
    return S().deviceTime;
}

int64_t PublisherSdk::LocalTime() {
    int64_t utc = UtcTime();
    if (utc <= 0) return 0;
    std::time_t t = static_cast<std::time_t>(utc);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Seconds shifted by the zone offset, meant for reading off the local day and hour; it is not
    // a moment to compare with UtcTime.
    return utc + tm.tm_gmtoff;
}

PublisherSdk::NetworkClock PublisherSdk::Clock() {
    NetworkClock c;
    // Follows the network clock alone, even when device time is on and systemTimeMs holds a real
    // time.
    c.ready = S().timeKnown;
    c.systemTimeMs = UtcTime() * 1000;
    c.localTime = LocalTime();
    c.lastResult = c.ready ? "stand-in system clock" : "not yet known";
    return c;
}

void PublisherSdk::PushSend(const std::string& node, int64_t startSeconds, int64_t intervalSeconds) {
    // A device would raise the notification; the stand-in logs what it would schedule.
    Debug::Log("sdk stand-in: push " + node + " scheduled in " + std::to_string(startSeconds) + " s" +
               (intervalSeconds > 0 ? ", every " + std::to_string(intervalSeconds) + " s" : std::string()));
    // One entry per node: a second send replaces the times instead of adding a push.
    if (auto* p = FindPush(node)) {
        p->startSeconds = startSeconds;
        p->intervalSeconds = intervalSeconds;
        return;
    }
    S().pushes.push_back({node, startSeconds, intervalSeconds});
}
void PublisherSdk::PushCancel(const std::string& node) {
    auto& v = S().pushes;
    if (FindPush(node)) Debug::Log("sdk stand-in: push " + node + " cancelled");
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Push& p) { return p.node == node; }), v.end());
}
const std::vector<PublisherSdk::Push>& PublisherSdk::Pushes() {
    return S().pushes;
}

int PublisherSdk::PlayTimeUserType() {
    return 0;
}
int PublisherSdk::PlayTimeRemaining() {
    // The same 86400 seconds on each call; nothing counts them down.
    return 24 * 3600;
}

// The stand-in's own adaptation: a skilled player gets the harder modes.
int PublisherSdk::LevelDifficulty(int /*levelNumber*/) {
    // The skill level counts wins in a row and goes below zero on losses: a winning player gets
    // the hard variant, a losing one the easy variant, everyone else the chapter file.
    int skill = UserLoaded().skillLevel;
    // Skill 6 and above gives 2, 0 to 5 gives 1, below 0 gives 0.
    return skill >= 6 ? 2 : skill >= 0 ? 1 : 0;
}

void PublisherSdk::Vibrate(int /*strength*/) {
    ++S().vibrations;
}
int PublisherSdk::vibrations() {
    return S().vibrations;
}

void PublisherSdk::Pump() {
    auto& s = S();
    if (s.permissionDue && s.permission) {
        // Cleared before the call, so a callback that runs Initialize can ask for another round.
        // The copy lets the callback replace itself while it runs.
        s.permissionDue = false;
        auto fn = s.permission;
        fn();
    }
    double now = Now();
    // Completions may queue more work; run only what is due now.
    std::vector<std::function<void()>> due;
    // Due work is moved out before any of it runs, since a callback may push into pending and
    // break this loop's iterators. It runs in the order queued, not by due time.
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(it->fn));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due)
        if (fn) fn();
}

void PublisherSdkSaves::Hold(bool held) {
    // Ending the hold writes nothing by itself; held changes reach the disk with the next save or
    // upload.
    S().savesHeld = held;
}
bool PublisherSdkSaves::Held() {
    return S().savesHeld;
}

void PublisherSdk::Reset() {
    auto& s = S();
    // The engine still has the reset hook and the system after this. Forgetting them would
    // register both again and run Pump twice a frame. Pending work is dropped without its
    // callbacks.
    bool hooked = s.resetHooked;
    int system = s.systemId;
    s = State{};
    s.resetHooked = hooked;
    s.systemId = system;
}

}  // namespace plat
