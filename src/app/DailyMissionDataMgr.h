#pragma once
// Daily star missions (saved under "f3"): a ladder of missions per day, each asking for stars
// and paying assets. A day starts at local midnight and is renewed 86400 s after its start by
// the SDK's network clock.
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/configs/DailyMissionConfig.h"
#include "core/UtilsTime.h"

class DailyMissionData {
public:
    int y = 0;
    int m = 0;
    int d = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;
    bool isNovicePlayer = true;
    int missionIndex = 0;
    int starCount = 0;
    bool noDefaultConfig = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DailyMissionData, y, m, d, hour, min, sec, isNovicePlayer,
                                                missionIndex, starCount, noDefaultConfig)
};

class DailyMissionDataMgr : public DataMgrBase<DailyMissionDataMgr> {
public:
    DailyMissionData dailyMissionData;
    UtilsTime::DateTime dailyMissionDateTime = UtilsTime::MinDate();     // not saved
    bool isInitDailyMissionData = false;                                 // not saved
    std::vector<DailyMissionConfigData> defaultDailyMissionConfigDatas;  // not saved

    int getStar() const { return _getStar; }
    void SetGetStar(int value) { _getStar = value > 3 ? 3 : value; }

    bool InitDailyMissionData();
    void UpdateMission();
    int GetEndTime() const;
    const std::vector<DailyMissionConfigData>& GetMissions() const;
    const DailyMissionConfigData* GetCurMission() const;
    bool IsCompleteCurMission() const;
    // The finished mission's reward, or nothing without a current mission.
    std::optional<std::vector<int>> CompleteCurMission();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DailyMissionDataMgr, key, dailyMissionData)

protected:
    void Initialize() override;
    void OnEnter() override;

private:
    static UtilsTime::DateTime Now();
    int _getStar = 0;
};
