#pragma once
// The older way the game kept its data: single typed values in the key-value store under
// "ZandroData_<n>[_<sub>]" keys, plus a few JSON records. The data managers read these once,
// when a player updates from an older version. A few values still live here (the Christmas
// progress, per-row battle-pass claim states, the finished-tutorial list), and InitAllData is
// the start-up step of the player data.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/EventDatas.h"
#include "app/LegacyRecords.h"
#include "app/LevelData.h"
#include "core/Singleton.h"

enum class AssetType : int;
class DailyMissionData;

enum class DataInt : int {
    CurrentTheme = 0,
    FirstRegister = 1,
    FirstLogin = 2,
    LifeStartTime = 3,
    LifeUnlimiedEndTime = 4,
    MagnifierStartTime = 5,
    TreasureNormalRewardState = 6,
    TreasureGoldRewardState = 7,
    CurTreasureLevel = 8,
    LastUnlockTreasureLevel = 9,
    BuyTreasureState = 10,
    TreasureGoldRewardUnlockFinish = 11,
    TreasureCurExp = 12,
    TreasureAddExp = 13,
    TreasureFull = 14,
    LevelChestCurExp = 15,
    LevelChestAddExp = 16,
    MainIslandCurStar = 17,
    MainPanelCurTheme = 18,
    CurThemeIslandIsFull = 19,
    IslandWave = 20,
    FirstPassLevel = 21,
    PassTheNewestLevel = 22,
    FirstUnlockRelic = 23,
    TreasurePassLevel = 24,
    LastTreasureConfig = 25,
    HaveNotNewTheme = 26,
    HaveNotNewLevelChest = 27,
    IsFirstGetMuseumRewards = 28,
    LevelChestNextLevel = 29,
    LastTreasureStartValue = 30,
    NextTreasureStart = 31,
    ShopVideoIndex = 32,
    ShopVideoDay = 33,
    TreasureSeasonCount = 34,
    ChristmasProgress = 35,
    ChristmasClaimIndex = 36,
    ChristmasIsBuy = 37,
    SavingPotProgress = 38,
    SavingPotOneShow = 39,
    StarTemporary = 40,
};
enum class DataFloat : int { Default = 100 };
enum class DataString : int {
    RegisterUserName = 120,
    RegisterIdCard = 121,
    RegisterUserAgreement = 122,
    TreasureNextRefreshTime = 123,
    RecordTreasureTime = 124,
    RecordTreasureFirstOpenTime = 125,
    SavingPotID = 126,
};
enum class DataList : int { Guide = 150 };
enum class DataJson : int {
    Museum = 170,
    Room = 171,
    Level = 172,
    DailyMission = 173,
    Rooms = 174,
    Event = 175
};
enum class DataType : int { Int = 0, Float = 1, String = 2 };

class DataManager : public Singleton<DataManager> {
public:
    // An old resource record (key 200 + asset type).
    struct OldAssetData {
        int count = 0;
        int64_t unlimited = 0;  // end of an unlimited period
    };

    static constexpr int kAbsentInt = std::numeric_limits<int>::min();
    static constexpr float kAbsentFloat = -3.4028235e38f;

    bool dataIsInited = false;

    static std::string DataKey(int typeValue, const std::string& subKey = "");
    static std::string LevelKey(int theme);

    static int GetIntData(DataInt dataType, int defaultValue = 0, const std::string& subKey = "");
    static int GetIntData(int dataType, int defaultValue = 0, const std::string& subKey = "");
    static void SaveIntData(DataInt dataType, int value, const std::string& subKey = "");
    static void SaveIntData(int dataType, int value, const std::string& subKey = "");
    static void AddValueIntData(DataInt dataType, int addValue, const std::string& subKey = "");
    static float GetFloatData(DataFloat dataType, float defaultValue = 0);
    static void SaveFloatData(DataFloat dataType, float value);
    static std::string GetStringData(DataString dataType, const std::string& defaultValue = "");
    static std::string GetStringData(int dataType, const std::string& defaultValue = "");
    static void SaveStringData(DataString dataType, const std::string& value);

    // The Guide list: the stored text split at ","; pieces that do not read as T are skipped.
    template <typename T>
    static std::vector<T> GetListData() {
        std::vector<T> list;
        std::string text = GetStringData(static_cast<int>(DataList::Guide), "");
        std::stringstream ss(text);
        std::string piece;
        while (std::getline(ss, piece, ',')) {
            std::istringstream in(piece);
            T v{};
            if (in >> v && in.eof()) list.push_back(v);
        }
        return list;
    }
    template <typename T>
    static void SaveListData(DataList dataType, const std::vector<T>& list) {
        std::ostringstream out;
        for (size_t i = 0; i < list.size(); ++i) out << (i ? "," : "") << list[i];
        SaveRawString(static_cast<int>(dataType), out.str());
    }

    static std::optional<LevelData> GetOldLevelData();
    static std::optional<DailyMissionData> GetDailyMissionData();
    static std::optional<EventDatas> GetEventData();
    static std::optional<RoomDatas> GetRoomData();
    static std::optional<OldAssetData> GetOldAssetData(AssetType assetType);

    static void AddTreasureLevel(int addCount);
    static void AddTreasureExp(int addCount);
    static void AddLevelChestExp(int addCount);

    static DataType GetDataType(int key);
    static std::optional<std::string> DataKeyToServerKey(int keyValue);
    static void TraversalAllDataKey(const std::function<void(int)>& callback);
    static std::string GetUsingServerKeys();

    void InitAllData();
    // Kept for callers of older versions; the cloud copy goes with the data managers now.
    static void SaveDataToServer(int /*dataKey*/, const std::string& /*value*/) {}
    static void AsyncAllLocalDataToServer() {}
    static void SaveVersion() {}

private:
    static void SaveRawString(int dataType, const std::string& value);
};
