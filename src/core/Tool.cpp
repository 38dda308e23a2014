/*
 * Implements independent static helpers for geometry, reward granting, text and date formatting,
 * picture lookup and font loading. Most work only on their arguments; the state kept here is the
 * set of avatar ids and two picture caches, one for avatars and one for teams. A picture request
 * builds an address from the id and passes through CachedPicture, which fills the cache on first
 * use and hooks its clearing to the engine's reset. Font loading is the asynchronous part: it
 * returns early and finishes in a completion callback, which reports through `done`.
 */
#include "core/Tool.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/LevelDataMgr.h"
#include "app/QVOPSItem.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/AvatarConfig.h"
#include "core/LanguageText.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/font/FontLibrary.h"
#include "platform/net/Md5.h"
#include "platform/store/Addressables.h"
#include "platform/store/Sprites.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CanvasMask.h"
#include "ui/Tool_Display.h"
#include "ui/UIRoot.h"

using plat::Vector2;
using plat::Vector3;

Vector3 Tool::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    float u = 1.0f - t;
    float uu = u * u;
    float tt = t * t;
    // The three weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve is pulled
    // towards p1 without reaching it in general.
    return p0 * uu + p1 * (2.0f * u * t) + p2 * tt;
}

std::vector<Vector3> Tool::GetBeizerList(Vector3 start, Vector3 control, Vector3 end, int segmentNum) {
    std::vector<Vector3> out;
    if (segmentNum <= 0) return out;
    out.reserve(static_cast<size_t>(segmentNum));
    for (int i = 1; i <= segmentNum; ++i) {
        // With 4 segments t runs 0.25, 0.5, 0.75, 1; the last is exactly 1, so the list ends on
        // `end`.
        float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        out.push_back(CalculateCubicBezierPoint(t, start, control, end));
    }
    return out;
}

// Puts p + t*d into the circle's equation, giving t^2 + 2bt + k = 0, and takes the smaller root.
// From (0,0) along (1,0) to a circle at (5,0) of radius 1: b = -5, k = 24, t = 5 - 1 = 4, so q =
// (4,0). On a miss q is left untouched.
bool Tool::RaySphere(Vector2 p, Vector2 d, const Sphere& s, Vector2& q) {
    Vector2 m = p - s.c;
    float b = Vector2::Dot(m, d);
    float k = Vector2::Dot(m, m) - s.r * s.r;
    // k > 0 means the start lies outside and b > 0 that the ray heads away; a negative
    // discriminant means the line passes by.
    if ((b > 0 && k > 0) || b * b - k < 0) return false;
    float t = -b - std::sqrt(b * b - k);
    // A start inside the circle gives a negative root, and the start itself becomes the hit.
    if (t < 0) t = 0;
    q = p + d * t;
    return true;
}

bool Tool::RayLine(Vector2 p1, Vector2 d1, Vector2 p2, Vector2 d2, Vector2& q) {
    bool vertical1 = std::fabs(d1.x) <= 0.0001f;
    bool vertical2 = std::fabs(d2.x) <= 0.0001f;
    // A vertical line has no slope; the 0 only avoids the division, and k2 and b2 are not used for
    // the crossing in that case.
    float k2 = vertical2 ? 0.0f : d2.y / d2.x;
    float b2 = p2.y - p2.x * k2;
    float x, y;
    if (vertical1) {
        if (vertical2) return false;
        x = p1.x;
        y = x * k2 + b2;
    } else {
        float k1 = d1.y / d1.x;
        float b1 = p1.y - p1.x * k1;
        if (vertical2) {
            x = p2.x;
            y = k1 * p2.x + b1;
        } else {
            if (k1 == k2) return false;
            // From k1*x + b1 = k2*x + b2. For y = x and y = -x + 4 this is 4 / 2 = 2, so the lines
            // cross at (2,2).
            x = (b2 - b1) / (k1 - k2);
            y = b1 + k1 * x;
        }
    }
    q = {x, y};
    return true;
}

Vector2 Tool::VerticalLine(Vector2 p1, Vector2 p2, Vector2 d2) {
    // The two axis-parallel cases are answered first because the slopes below divide by d2.x and
    // by d2.y.
    if (std::fabs(d2.x) <= 0.0001f) return {p2.x, p1.y};
    if (std::fabs(d2.y) <= 0.0001f) return {p1.x, p2.y};
    float k = d2.y / d2.x;
    float kp = -d2.x / d2.y;
    // Crosses the line with its perpendicular through p1. The slopes multiply to -1, so kp - k
    // cannot be 0. For p1 = (0,2) and the line through (0,0) along (1,1): k = 1, kp = -1, giving
    // (1,1).
    float x = (p2.y - p2.x * k - (p1.y - p1.x * kp)) / (kp - k);
    float y = p1.y - p1.x * kp + kp * x;
    return {x, y};
}

// Splits the circle into eight 45-degree sectors centred on multiples of 45, with 0 as left and 90
// as down. One turn is added to a negative angle, so -90 becomes 270, which is up; the angle must
// lie between -360 and 360.
Tool::Dir Tool::GetDir(float angle) {
    if (angle < 0) angle += 360.0f;
    // The left sector straddles 0 and so needs a test at both ends; the later tests rely on it
    // having been taken out.
    if (angle <= 22.5f || angle >= 337.5f) return Dir::left;
    if (angle <= 67.5f) return Dir::leftDown;
    if (angle <= 112.5f) return Dir::down;
    if (angle <= 157.5f) return Dir::rightDown;
    if (angle <= 202.5f) return Dir::right;
    if (angle <= 247.5f) return Dir::rightUp;
    if (angle <= 292.5f) return Dir::up;
    return Dir::leftUp;
}

std::string Tool::GetRandomCode(int count) {
    std::string s;
    // The upper bound is exclusive, so the digits are 0 to 9, and a code may start with 0. A count
    // of 0 or less gives an empty string.
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + DisplayRandom::Range(0, 10));
    return s;
}

// --- rewards, texts and avatars ---

void Tool::AddRes(const std::vector<int>& rewards, QVCResGetFrom source) {
    // Integer division rounds down to full triples: 7 numbers give 6, and the last one is
    // reported.
    size_t whole = rewards.size() / 3 * 3;
    if (whole != rewards.size())
        plat::Debug::LogError("reward list of " + std::to_string(rewards.size()) +
                              " numbers ends with an incomplete reward; it was skipped");
    for (size_t i = 0; i < whole; i += 3) {
        int type = rewards[i], flag = rewards[i + 1], amount = rewards[i + 2];
        if (!IsAssetType(type) || (flag != 0 && flag != 1) || amount < 0) {
            plat::Debug::LogError("reward (" + std::to_string(type) + ", " + std::to_string(flag) + ", " +
                                  std::to_string(amount) + ") is not a valid reward; skipped");
            // Only this triple is dropped; the ones before and after it are still granted.
            continue;
        }
        auto assetType = static_cast<AssetType>(type);
        // Tested before the flag, so for a name the third number is an id whichever flag it
        // carries.
        if (assetType == AssetType::SpecialName)
            DataMgrBase<TreasureDataMgr>::Instance()->nameIds.push_back(amount);
        else if (flag == 1)
            AssetDataMgr::GetAssetData(assetType).AddUnlimitedTime(amount, source);
        else
            AssetDataMgr::GetAssetData(assetType).Add(amount, source);
    }
}

bool Tool::IsChest(AssetType type) {
    // Depends on the numeric values of AssetType: the chests must stay together at 30 to 34, both
    // ends included.
    int v = static_cast<int>(type);
    return v >= 30 && v <= 34;
}

std::string Tool::GetTimeStr(const QVOPSItem* item, bool ignoreExtraParams) {
    if (QuvaneSDK::UTGetUtcTime() < 1) return "00:00";
    // The null test must come first, as the others read the item. The clock is checked even
    // earlier, so a null item also gives "00:00" until the time is known.
    if (!item || (item->GetExtraParams("").empty() && !ignoreExtraParams) || item->GetEndTime() < 1)
        return UtilsString::LanguageText(Language_Key::Goldmap_Timefinish);
    return UtilsTime::GetTimeStr(item->GetEndTime());
}

std::string Tool::MD5Encrypt(const std::string& text) {
    std::string hex = plat::Md5::Hex(text);
    // toupper is undefined for negative values, hence the cast to unsigned char.
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

int64_t Tool::GetMinuteBySecond_U(int64_t s) {
    if (s < 1) return 0;
    if (s <= 60) return 1;
    return s / 60 + 1;
}

// Whole minutes rounded down, except that 1 to 59 seconds count as one minute: 30 gives 1, 150
// gives 2.
int64_t Tool::GetMinuteBySecond_B(int64_t s) {
    if (s < 1) return 0;
    if (s <= 60) return 1;
    return s / 60;
}

int64_t Tool::GetTimeStamp(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    sys_days d{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
               std::chrono::day{static_cast<unsigned>(day)}};
    // Days since the epoch plus the time of day: 1970-01-02 01:00:00 gives 86400 + 3600 = 90000.
    // The time parts are not range-checked, so hour 24 runs into the next day.
    return d.time_since_epoch().count() * 86400LL + hour * 3600LL + minute * 60LL + second;
}

bool Tool::IsOverdue(const std::vector<int>& date) {
    if (date.size() < 3) return false;
    using namespace std::chrono;
    // Flooring to days drops the time of day, so the given date counts until its last second.
    auto today = floor<days>(UtilsTime::GetDateByStamp(UtilsTime::GetNowStamp()));
    local_days d{std::chrono::year{date[0]} / std::chrono::month{static_cast<unsigned>(date[1])} /
                 std::chrono::day{static_cast<unsigned>(date[2])}};
    return d >= today;
}

std::string Tool::GetDataByStap(int64_t seconds) {
    if (seconds >= 86400) return std::to_string(seconds / 86400) + " Day";
    auto two = [](int64_t v) {
        std::string t = std::to_string(v);
        if (v < 10) t.insert(t.begin(), '0');
        return t;
    };
    // Hours and minutes, with the remaining seconds dropped: 3725 gives "01:02".
    return two(seconds / 3600) + ":" + two(seconds % 3600 / 60);
}

// Writes the pairs in order with each value as a JSON string, numbers too; an empty table gives
// "{}". Text goes in as given, so it must already be valid inside JSON quotes.
std::string Tool::GetJsonStr(const std::vector<std::pair<std::string, std::string>>& table) {
    std::string s = "{";
    for (size_t i = 0; i < table.size(); ++i) {
        if (i) s += ",";
        s += "\"" + table[i].first + "\":\"" + table[i].second + "\"";
    }
    return s + "}";
}

bool Tool::IsMeetLevelConditions(int theme, int levelCount) {
    auto* level = DataMgrBase<LevelDataMgr>::Instance();
    int current = level->currentTheme;
    if (theme < current) return true;
    // One less than levelCount is enough, as the level itself need only be reached: a count of 5
    // is met with passLevel 4.
    return theme == current && level->data.ThemeData(current).passLevel >= levelCount - 1;
}

bool Tool::IsHaveHeadIcon(int id) {
    // Built on the first call and then kept, so rows added to AvatarConfig afterwards are not
    // seen.
    static std::unordered_set<int> ids = [] {
        std::unordered_set<int> s;
        for (const auto& row : AvatarConfig::Instance().dataArray) s.insert(row.picId);
        return s;
    }();
    return ids.count(id) != 0;
}

std::string Tool::GetHeadIconPath(const std::string& id) {
    int n = 0;
    auto r = std::from_chars(id.data(), id.data() + id.size(), n);
    // from_chars stops at the first character that is not part of the number, so the end must be
    // checked too: "12a" counts as unparsed and is looked up as 0.
    bool parsed = r.ec == std::errc() && r.ptr == id.data() + id.size();
    return "Leaderboard/HeadPortrait/" + (IsHaveHeadIcon(parsed ? n : 0) ? id : std::string("0")) + ".png";
}

std::string Tool::GetTeamIconPath(const std::string& id) {
    return "Assets/Arts/Textures/TeamIcons/" + id + ".png";
}

namespace {
// Loaded pictures by id; an empty address marks one that did not load.
std::unordered_map<std::string, std::string>& HeadIcons() {
    // Allocated and not deleted, so the map can still be used or cleared while other static
    // objects are being destroyed.
    static auto* m = new std::unordered_map<std::string, std::string>();
    return *m;
}
std::unordered_map<std::string, std::string>& TeamIcons() {
    static auto* m = new std::unordered_map<std::string, std::string>();
    return *m;
}
// Returns a reference into the cache. It survives later insertions, since unordered_map does not
// move its elements, but not ClearIconCaches.
const std::string& CachedPicture(std::unordered_map<std::string, std::string>& cache, const std::string& id,
                                 const std::string& address) {
    // The pictures go with the engine they were loaded for (a test's data folder among them).
    static const bool hooked = [] {
        // Registered once, whichever cache is used first, because ClearIconCaches empties both.
        plat::Engine::OnReset([] { Tool::ClearIconCaches(); });
        return true;
    }();
    (void)hooked;
    auto it = cache.find(id);
    if (it != cache.end()) return it->second;
    std::string loaded;
    if (plat::Sprites::ResolveQuiet(address))
        loaded = address;
    else
        Log::E("picture ", address, " is missing");
    return cache.emplace(id, std::move(loaded)).first->second;
}
}  // namespace

const std::string& Tool::GetHeadIcon(const std::string& id) {
    return CachedPicture(HeadIcons(), id, GetHeadIconPath(id));
}

const std::string& Tool::GetTeamIcon(const std::string& id) {
    return CachedPicture(TeamIcons(), id, GetTeamIconPath(id));
}

void Tool::ClearIconCaches() {
    HeadIcons().clear();
    TeamIcons().clear();
}

plat::Rect Tool::RectTransToScreenPos(const plat::RectTransform* rect) {
    plat::Camera* camera = plat::Camera::main();
    if (!rect || !camera) return {};
    plat::Vector3 corners[4];
    // The corners go round the rectangle, so 0 and 2 are opposite each other and give both its
    // origin and its size.
    rect->GetWorldCorners(corners);
    const plat::Vector3 a = camera->WorldToScreenPoint(corners[0]),
                        b = camera->WorldToScreenPoint(corners[2]);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

float Tool::HandleSelfFittingAlongAxis(const plat::RectTransform* rect, int axis, bool minimum) {
    if (!rect) return 0;
    if (minimum) return 0;
    if (const plat::Text* text = rect->gameObject()->GetComponent<plat::Text>())
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    const plat::Rect r = rect->rect();
    // An axis other than 0 counts as y.
    return axis == 0 ? r.width : r.height;
}

std::string Tool::FontFileOf(const std::string& assetText) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so gives "" below.
    const nlohmann::json j = nlohmann::json::parse(assetText, nullptr, false);
    // The contains test must come before the lookup: operator[] on a const object may not be used
    // with a missing key.
    if (!j.is_object() || !j.contains("files") || !j["files"].is_array()) return {};
    for (const auto& f : j["files"]) {
        if (!f.is_string()) continue;
        const std::string path = f.get<std::string>();
        // Opening the file for reading is the existence test, so one that cannot be opened is
        // passed over for the next.
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            std::fclose(file);
            return path;
        }
    }
    return {};
}

// Ends in `done` on each path, with true when the face was set or none is needed. `fail` takes the
// callback as a parameter because `done` itself is moved into the completion handler.
void Tool::LoadLangUageFontAsset(LangUageEnum lang, std::function<void(bool)> done, bool showMask) {
    const std::optional<std::string> address = LanguageText::GetLangUageRemotePath(lang);
    if (!address) {
        plat::FontLibrary::Get().DropLanguageFace();
        if (done) done(true);
        return;
    }
    // The no-internet toast is for the language picker; the silent start-up load only logs.
    auto fail = [address = *address, showMask](const std::function<void(bool)>& d) {
        Log::E("字体加载失败 ", address);
        if (showMask) Tool_Display::ShowTipFromNoWifi();
        if (d) d(false);
    };
    plat::AssetHandle<std::string> handle = plat::Addressables::LoadTextAsync(*address);
    if (!handle.IsValid()) {
        // The mask is not up yet at this point, so there is none to take down.
        fail(done);
        return;
    }
    // Raised before the handler is attached; the handler lowers it as its first step, so success
    // and failure both clear it.
    if (showMask) UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, true);
    handle.Completed([address = *address, done = std::move(done), showMask,
                      fail](const plat::AssetHandle<std::string>& h) {
        if (showMask) UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, false);
        std::shared_ptr<const std::string> text = h.Result();
        const std::string file = text ? FontFileOf(*text) : std::string();
        // FontFileOf has already returned its own copy of the path, so the asset is not needed for
        // setting the face.
        if (text) plat::Addressables::Release(address);
        if (file.empty() || !plat::FontLibrary::Get().SetLanguageFace(file)) {
            fail(done);
            return;
        }
        if (done) done(true);
    });
}
