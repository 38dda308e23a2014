/*
 * Turns a reminder name and the player's passed levels into delays in seconds for QuvaneSDK. For
 * the weekly name, SetPush makes one notification per weekday, filtered by WeekNeed and timed by
 * GetWeekintTimes; for the lives name it works out a single delay from the Life asset. Cancelling
 * goes by name through two fixed tables, and no state is kept here.
 */
#include "shop/PushManager.h"

#include <string_view>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/ConfigLimits.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/UtilsTime.h"
#include "level/LevelManager.h"

namespace {
constexpr int kWeekGate = 21;
constexpr int kLivesGate = 11;
constexpr int64_t kWeek = 604800;
// 19:55 is 14700 s before midnight.
constexpr int kBeforeMidnight = 14700;
constexpr int kWeekLessEvening = 590100;

// Pairs the name a caller cancels by with the notification name sent to the SDK.
struct EventPush {
    const char* name;
    const char* notification;
};
constexpr EventPush kEventPushes[] = {
    {"streakBird", "push_rescueBirds"}, {"Boss", "push_bossChallenge"},
    {"temple", "push_templeRise"},      {"snow", "push_snow"},
    {"push_goldRush", "push_goldRush"}, {"pyramid", "push_pyramid"},
};
constexpr const char* kOldPushes[] = {
    "push_rescueBirds",
    "push_bossChallenge",
    "push_templeRise",
    "push_snow",
    "push_goldRush",
    "push_pyramid",
    "push_returnReward",
    "push_dailyLogin",
    "push_live",
    "push_limitTask",
    "push_brindoPass",
    "pyramid",
    "push_rainbowTreasure",
    "push_sundayNight",
};
}  // namespace

int PushManager::WeekNeed(int day) {
    static constexpr int kNeed[] = {31, 35, 51, 35, 31, 31, 31};
    // A day outside 1 to 7 gets a need of 2^30 levels, so it is never met in practice.
    return day >= 1 && day <= 7 ? kNeed[day - 1] : 1 << 30;
}

int PushManager::GetWeekintTimes(int64_t time, int day) {
    if (time < 1) return -1;
    int w = 0;
    try {
        w = std::stoi(UtilsTime::GetDateWeekDay(time));
    } catch (const std::exception&) {
        w = 0;
    }
    const int e = UtilsTime::GetEndTimeToDay(time);
    // Today counts only while more than 14700 s remain; at exactly 14700 the target moves on a
    // week, so the delay never becomes 0.
    if (day == w) return e > kBeforeMidnight ? e - kBeforeMidnight : e + kWeekLessEvening;
    // The weekday is already past, so the target lies in the next week: on day 3 with 3600 s left,
    // day 1 gives 3600 - 172800 + 590100 = 420900 s.
    if (day < w) return e + (day - w) * 86400 + kWeekLessEvening;
    return e + (day - w) * 86400 - kBeforeMidnight;
}

void PushManager::SetPush(const std::string& node, int /*pushTime*/, int /*loopTime*/) {
    const int passed = LevelManager::CurrentPlusPassLevel();
    if (node == "push_active_week") {
        if (passed < kWeekGate) return;
        const int64_t now = UtilsTime::GetNowStamp();
        for (int d = 1; d <= 7; ++d) {
            if (passed < WeekNeed(d)) continue;
            QuvaneSDK::PushAddNotific(std::string("push_active_week_") + std::to_string(d),
                                      GetWeekintTimes(now, d), kWeek);
        }
    } else if (node == "push_liveFull") {
        if (passed < kLivesGate) return;
        const AssetData& lives = AssetDataMgr::GetAssetData(AssetType::Life);
        // Each missing life adds one full interval to the running one's start: with 1800 s per
        // life, two missing and a start 600 s ago, 3600 - 600 = 3000 s remain.
        const int64_t seconds = lives.freeGetStartTime +
                                static_cast<int64_t>(ConfigLimits::GlobalInt(Global_Key::Life_AddTime)) *
                                    (lives.GetMaxCount() - lives.count()) -
                                AssetData::Now();
        if (seconds >= 1) QuvaneSDK::PushSend("push_liveFull", seconds, 0);
    }
}

void PushManager::CancelPush(const std::string& node) {
    for (const EventPush& p : kEventPushes)
        if (node == p.name) {
            QuvaneSDK::PushCancelNotific(p.notification);
            return;
        }
    QuvaneSDK::PushCancel(node);
}

void PushManager::CancleOldPush() {
    for (const char* name : kOldPushes) QuvaneSDK::PushCancelNotific(name);
}
