#pragma once
// The one place where the game's data meets the two service clients: the ranking and
// activity-room client (VEVozudARU) and the backend client (Lumatra::LumatraSdk). It sets the
// backend up, logs the player in by device id, commits the player's entry to the country and
// world rankings, and joins, reads and updates the league and weekly rooms. Everything runs on
// the main thread; requests are asynchronous and their answers arrive on later frames.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rankings/PlayerLeaderboardInfo.h"
#include "services/ranking/QVRankingInfo.h"

namespace plat {
class RetryBackoff;
}

class LumatraSdkTool {
public:
    // Member key -> entry text of one room.
    using RoomMap = std::map<std::string, std::string>;
    using RoomFunc = std::function<void(const std::optional<RoomMap>&)>;
    using JoinCallback = std::function<void(bool isSucess, int code, const std::string& message,
                                            const std::optional<std::string>& room_id)>;

    static constexpr const char* kLoginServiceName = "GetLumatraUserId";

    // --- session ---
    // Configures the backend client from the service settings; once, at start.
    static void InitSdk();
    // Starts the game's service session: the backend login (first request at once, then after
    // a failure again after 9 s, doubled per failure up to 5 minutes, until one works) and then
    // the weekly and league refreshers.
    static void StartSession();
    static constexpr double kFirstLoginPause = 9.0, kMaxLoginPause = 300.0;
    static plat::RetryBackoff& LoginBackoff();
    // Binds the weekly and league refreshers on the service tick (once the login answered).
    static void StartRoomRefreshers();
    // Makes sure a backend user id exists: reports true when one exists or a login stored one,
    // false when the login failed, nothing while a login is in flight.
    static void GetUserId(std::function<void(bool)> loginCompleteFunc);
    // Logs in by device id and stores the backend user id; reports whether it worked. A second
    // call while one is in flight reports nothing.
    static void Login(std::function<void(bool)> done);
    // The one wait at quit, for everything still in flight (ranking, backend and guild requests).
    static constexpr double kQuitWaitSeconds = 3.0;
    // Gives requests still in flight at quit up to `seconds` to be answered.
    static void FlushAtQuit(double seconds = kQuitWaitSeconds);

    // --- the player's ranking entry ---
    static PlayerLeaderboardInfo GetUserData();
    static std::string GetRankingId(bool isWorld);
    // Commits the player's scores and entry to the country ranking, then to the world ranking.
    static void SaveNewestUserData();
    static void GetTopInfo(bool isWorld,
                           std::function<void(const std::optional<std::vector<QVRankingInfo>>&)> callFunc);
    // The same fetch for a caller that tells a failed request (ok false) from an answer without
    // entries (ok true); both pass none.
    static void FetchTopInfo(
        bool isWorld,
        std::function<void(bool ok, const std::optional<std::vector<QVRankingInfo>>&)> callFunc);
    static void HallOfFameQuery(
        std::function<void(const std::optional<std::vector<std::vector<PlayerLeaderboardInfoAndId>>>&)>
            queryFunc);
    static bool IsSeverError(int code);
    static bool GetActive();

    // --- rooms ---
    static void JoinActivity(const std::string& user_id, const std::string& activity_id, int64_t end_time,
                             const std::string& extends_info, int progress,
                             const std::optional<std::string>& room_id, JoinCallback callBack);
    // The shared join-then-read flow under the attribution id.
    static void QueryActive(const std::string& groupId, const std::string& activityId, int64_t endTime,
                            int scoce, const std::function<std::string()>& getMyData,
                            std::function<void(const std::string&)> changeGroupIdFunc, RoomFunc queryFunc,
                            std::function<void()> errorHandle);
    // dropRoom runs when the service answers that the room is gone (the stored room is forgotten).
    static void QueryActive_1(const std::string& groupId, const std::string& activityId, RoomFunc queryFunc,
                              std::function<void()> errorHandle, std::function<void()> dropRoom = nullptr);
    static void SaveActiveData(const std::string& groupId, const std::string& activityId, int64_t endTime,
                               int count, const std::function<std::string()>& getMyData,
                               JoinCallback successFunc);

    // --- league ---
    static void LeagueGroupQuery(RoomFunc queryFunc);
    static void LeagueGroupSaveData();

    // --- weekly ---
    static void WeeklyGroupQuery(RoomFunc queryFunc);
    static void WeeklyGroupQuery_1(RoomFunc queryFunc);
    static void WeeklySaveData();

    // --- gold race (a backend group) ---
    // Joins the group first when none is held, then reads it: member id -> entry text.
    static void MinerGroupQuery(RoomFunc queryFunc);
    static void MinerGroupSaveData();

    // --- star race ---
    static void StarGroupQuery(RoomFunc queryFunc);
    static void StarGroupQuery_1(RoomFunc queryFunc);
    static void StarSaveData();

    // --- sailing race ---
    static void SeaMissionGroupQuery(RoomFunc queryFunc);
    static void SeaMissionSaveData();

    // In-memory guards of in-flight requests (reset at process start).
    static inline bool isGetUserIding = false;
    static inline bool weeklyRequestLock = false;
    static inline bool starRequestLock = false;
    static inline std::map<std::string, bool> requestMarkDict;
    // Back to the state of a new process (tests).
    static void ResetForTests();
};
