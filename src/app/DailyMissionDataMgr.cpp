/*
 * Runs the daily mission ladder: restores the saved state, works out when the day began, and moves
 * through the missions as stars come in. InitDailyMissionData turns the saved date into a start
 * time once the SDK clock is available, and UpdateMission begins a new day when GetEndTime reaches
 * 0. A novice's ladder has no time limit; finishing it switches the player to daily renewal.
 */
#include "app/DailyMissionDataMgr.h"

#include <chrono>

#include "app/DataManager.h"
#include "app/LevelDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/configs/DefaultDailyMissionConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"

using namespace std::chrono;

UtilsTime::DateTime DailyMissionDataMgr::Now() {
    return UtilsTime::GetDateByStamp(QuvaneSDK::UTGetUtcTime());
}

// May be called repeatedly: it returns false until the SDK reports a time, leaving the flag unset
// so that a later call tries again. A novice needs no clock and is done at once.
bool DailyMissionDataMgr::InitDailyMissionData() {
    if (isInitDailyMissionData) return true;
    if (dailyMissionData.isNovicePlayer) {
        isInitDailyMissionData = true;
        return true;
    }
    if (QuvaneSDK::UTGetUtcTime() < 1) return false;
    isInitDailyMissionData = true;
    const auto& r = dailyMissionData;
    if (r.y != 0 && r.m != 0 && r.d != 0) {
        year_month_day ymd{year{r.y}, month{static_cast<unsigned>(r.m)}, day{static_cast<unsigned>(r.d)}};
        // Only a real calendar date is used; otherwise the start time keeps its default.
        if (ymd.ok())
            dailyMissionDateTime = local_days{ymd} + hours{r.hour} + minutes{r.min} + seconds{r.sec};
    }
    UpdateMission();
    return true;
}

// Returns seconds left, or -1 for a novice. One hour into the day gives 86400 - 3600 = 82800. A
// clock that reads earlier than the start gives 0, the same as a finished day.
int DailyMissionDataMgr::GetEndTime() const {
    if (dailyMissionData.isNovicePlayer) return -1;
    int64_t elapsed = duration_cast<seconds>(Now() - dailyMissionDateTime).count();
    if (elapsed >= 86400 || elapsed < 0) return 0;
    return static_cast<int>(86400 - elapsed);
}

void DailyMissionDataMgr::UpdateMission() {
    // A novice's -1 also stops here, so that ladder is never reset by time. A non-zero _getStar
    // postpones the renewal until a later call finds it back at 0.
    if (GetEndTime() != 0 || _getStar != 0) return;
    auto today = floor<days>(Now());
    year_month_day ymd{today};
    auto& r = dailyMissionData;
    r.y = static_cast<int>(ymd.year());
    r.m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    r.d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    r.hour = r.min = r.sec = 0;
    r.missionIndex = 0;
    r.starCount = 0;
    // Decided once per renewal, so a change of theme during the day does not swap the mission list
    // under a running missionIndex.
    r.noDefaultConfig = DataMgrBase<LevelDataMgr>::Instance()->currentTheme != 0;
    dailyMissionDateTime = UtilsTime::DateTime{today};
    TypeEventSystem::Send(EventType::DailyMissionRenew{});
}

const std::vector<DailyMissionConfigData>& DailyMissionDataMgr::GetMissions() const {
    if (dailyMissionData.noDefaultConfig) return defaultDailyMissionConfigDatas;
    return DailyMissionConfig::Instance().dataArray;
}

// Null once the ladder is finished, or when the list is empty. The pointer refers into the list,
// so don't keep it across OnEnter or a table unload.
const DailyMissionConfigData* DailyMissionDataMgr::GetCurMission() const {
    const auto& list = GetMissions();
    int i = dailyMissionData.missionIndex;
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

bool DailyMissionDataMgr::IsCompleteCurMission() const {
    const auto* m = GetCurMission();
    return m && dailyMissionData.starCount >= m->starCount;
}

// Does not test the stars itself; call IsCompleteCurMission first. Surplus stars carry over: 7
// stars on a mission asking 5 leave 2 for the next.
std::optional<std::vector<int>> DailyMissionDataMgr::CompleteCurMission() {
    const auto* m = GetCurMission();
    if (!m) return std::nullopt;
    std::vector<int> reward = m->assetList;
    dailyMissionData.missionIndex += 1;
    dailyMissionData.starCount -= m->starCount;
    if (GetCurMission()) return reward;
    // The last mission is done: the day is dated from today's midnight, and no mission is current
    // until UpdateMission renews the ladder.
    auto today = floor<days>(Now());
    year_month_day ymd{today};
    dailyMissionData.y = static_cast<int>(ymd.year());
    dailyMissionData.m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    dailyMissionData.d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    dailyMissionData.hour = dailyMissionData.min = dailyMissionData.sec = 0;
    dailyMissionDateTime = UtilsTime::DateTime{today};
    dailyMissionData.isNovicePlayer = false;
    return reward;
}

void DailyMissionDataMgr::Initialize() {
    if (auto old = DataManager::GetDailyMissionData()) dailyMissionData = *old;
}

// Clearing first keeps a second entry from doubling the rows.
void DailyMissionDataMgr::OnEnter() {
    defaultDailyMissionConfigDatas.clear();
    for (const auto& row : DefaultDailyMissionConfig::Instance().dataArray) {
        DailyMissionConfigData d;
        d.id = row.id;
        d.Icon = row.Icon;
        d.starCount = row.starCount;
        d.assetList = row.assetList;
        defaultDailyMissionConfigDatas.push_back(d);
    }
}
