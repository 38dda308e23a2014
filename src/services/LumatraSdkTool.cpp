/*
 * Carries ranking and room traffic as chains of asynchronous calls, where each answer's callback
 * starts the next step. The login stores a backend user id, and the weekly, gold and star races
 * need it; the league and sailing races use the attribution id instead. A room query joins first
 * when no room id is stored, keeps the returned id in the race's data manager and then reads the
 * members; room uploads go out only with that id. Static marks hold back a second login, and a
 * second league, sailing, weekly or star join, while one is in flight.
 */
#include "services/LumatraSdkTool.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/TreasureDataMgr.h"
#include "core/EngineSystem.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "level/LevelManager.h"
#include "platform/engine/Debug.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RetryBackoff.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RoomRace.h"
#include "rankings/SeaMissionDataMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/WeeklyRankingDataMgr.h"
#include "services/ServiceOutbox.h"
#include "services/ServiceSettings.h"
#include "services/backend/BackendResponses.h"
#include "services/backend/LumatraSdk.h"
#include "services/ranking/VEVozudARU.h"

namespace {

// One step for the whole process, built at first use. StartSession hangs the login on it; a login
// that worked, or ResetForTests, takes it off again.
EngineSystem& LoginStep() {
    static EngineSystem s;
    return s;
}

std::string AdjustId() {
    return QuvaneSDK::GetAttributionId();
}

bool TestIds() {
    return QuvaneSDK::IsDebugBuild();
}

// One less than the cup count and never below zero: a cupCount of 5 gives 4, while 1, 0 or a
// negative value gives 0. Without a level manager the count is taken as 1, so the result is 0 as
// well.
int Feathers() {
    LevelDataMgr* ld = LevelDataMgr::Instance();
    const int cups = ld ? ld->cupCount : 1;
    return cups < 1 ? 0 : cups - 1;
}

// InitSdk hands the SDK this object's address, so it is a static that lives as long as the process
// and not a local of that method.
Lumatra::SdkConfig& Config() {
    static Lumatra::SdkConfig config;
    return config;
}

// A failure of the services is logged once per kind of request until one succeeds again, so a
// game played with the services down does not fill its log with the same line.
void LogFailure(const std::string& what, bool failed) {
    static std::map<std::string, bool> s_Failing;
    // A missing entry is created as false, so a kind of request that works from the start logs
    // nothing. For the outcomes fail, fail, ok, ok the log gets a warning at the first and "works
    // again" at the third.
    bool& failing = s_Failing[what];
    if (failed && !failing) plat::Debug::LogWarning("services: " + what + " failed; retried later");
    if (!failed && failing) plat::Debug::Log("services: " + what + " works again");
    failing = failed;
}

}  // namespace

// ---------------------------------------------------------------- session

void LumatraSdkTool::InitSdk() {
    const ServiceSettings& s = ServiceSettings::Current();
    Lumatra::SdkConfig& c = Config();
    c.hostName = s.backend.host;
    c.port = s.backend.port;
    c.version = "1.0.0";
    c.resVersion = "1.0.0";
    c.projectId = s.backendProject;
    c.origin = "default";
    c.campaign = "campaign_1";
    c.country = PlayerDataMgr::Instance()->Country();
    c.platformId = 2;
    c.channelId = 1;
    c.language = "CN";
    c.userCategory = "A";
    c.InitHttpsProtocol(s.backend.https);
    Lumatra::LumatraSdk::Init(&c);
}

plat::RetryBackoff& LumatraSdkTool::LoginBackoff() {
    static plat::RetryBackoff pause(kFirstLoginPause, kMaxLoginPause);
    return pause;
}

void LumatraSdkTool::StartSession() {
    if (!Lumatra::LumatraSdk::IsInit()) InitSdk();
    ServiceOutbox::Install();
    // The first request goes out on the next frame; a failed one is tried again after a pause
    // that grows per failure (wall-clock seconds), until one works.
    LoginStep().Ensure(plat::FramePhase::Routines, [] {
        // This runs every frame, so both checks come before Login. During a pause Login would
        // answer false at once, and the callback would start the refreshers again on each frame.
        if (isGetUserIding || !LoginBackoff().Ready()) return;
        Login([](bool ok) {
            if (ok) LoginStep().Remove();
            // The rooms are joined under the backend user id, so their refreshers start once
            // the login has answered (without one they join under the attribution id).
            StartRoomRefreshers();
        });
    });
}

// Runs after each login answer, failed ones included, so possibly several times in a session. The
// weekly refresher is therefore bound only when the server manager does not hold one under that
// name yet, and only while isExpire() is not 1.
void LumatraSdkTool::StartRoomRefreshers() {
    if (WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance())
        if (!ServerManager::Instance().IsHaveMicroService(WeeklyRankingDataMgr::ServerName) &&
            weekly->isExpire() != 1)
            weekly->ReflushService(false);
    if (RankingDataInfoMgr* league = RankingDataInfoMgr::Instance()) league->ReflushLeagueMicroService(false);
}

// There are three outcomes for done: it is not called while another login is in flight, it gets
// false at once during the pause after a failure, and otherwise it runs when the service has
// answered. Doubling from 9 s with a cap of 300 s gives pauses of 9, 18, 36, 72, 144, 288 and then
// 300 s.
void LumatraSdkTool::Login(std::function<void(bool)> done) {
    if (isGetUserIding) return;
    if (!LoginBackoff().Ready()) {
        if (done) done(false);
        return;
    }
    // Set before the request goes out because the callback clears it; set afterwards, an answer
    // delivered inside the call would leave the mark standing and block later logins.
    isGetUserIding = true;
    Lumatra::LumatraSdk::UserUidLogin(
        PlayerDataMgr::Instance()->DeviceId(), "deviceId",
        [done = std::move(done)](std::optional<Lumatra::Res_UserUidLogin> res) {
            isGetUserIding = false;
            // The tests run left to right, so each level is checked before it is read. An answer
            // with code 200 but a missing or empty user id counts as a failure and brings on the
            // next pause.
            const bool ok = res && res->code == 200 && res->serverUserInfo && res->serverUserInfo->userId &&
                            !res->serverUserInfo->userId->empty();
            LogFailure("backend login", !ok);
            if (ok)
                LoginBackoff().Succeeded();
            else
                LoginBackoff().Failed();
            if (ok) {
                PlayerDataMgr::Instance()->SetLumatraUserId(*res->serverUserInfo->userId);
                Log::I("后台登录成功：userId=", *res->serverUserInfo->userId);
            }
            // Called last: the in-flight mark is cleared, the pause updated and the id stored by
            // now, so done can read the id or start another login.
            if (done) done(ok);
        });
}

void LumatraSdkTool::GetUserId(std::function<void(bool)> loginCompleteFunc) {
    // With an id already stored the callback runs before this method returns; otherwise Login
    // decides when, and whether, it runs.
    if (!PlayerDataMgr::Instance()->lumatraUserId().empty()) {
        if (loginCompleteFunc) loginCompleteFunc(true);
        return;
    }
    Login(std::move(loginCompleteFunc));
}

void LumatraSdkTool::FlushAtQuit(double seconds) {
    // What the outbox holds gets one more try, pauses or not, inside the same wait.
    ServiceOutbox::Pump(true);
    // The in-flight count is read after the pump because the pump may start requests. Read
    // earlier, a count of 0 would end the method before the outbox had its last try.
    auto& http = plat::HttpClient::Instance();
    if (http.InFlight() == 0) return;
    if (!http.RunUntilIdle(seconds))
        plat::Debug::LogWarning("services: requests still unanswered at quit were given up");
}

// ---------------------------------------------------------------- the player's entry

PlayerLeaderboardInfo LumatraSdkTool::GetUserData() {
    PlayerLeaderboardInfo p;
    // Without a ranking or treasure manager the entry is still built, with an empty name and 0 for
    // the icon, frame and name colour.
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    p.level = LevelManager::CurrentPlusPassLevel();
    p.name = profile ? profile->UseName : std::string();
    p.headPortraitId = profile ? profile->headIconId : 0;
    p.featherCount = Feathers();
    p.country = PlayerDataMgr::Instance()->Country();
    p.headFramId = profile ? profile->headFrameId : 0;
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    p.nameIndex = pass ? pass->GetNameColorIndex() : 0;
    return p;
}

// Commits and fetches both take their id from here, so they agree on the list. In a debug build
// the world list is "world.player.ranking.test", which keeps its scores apart from those of other
// builds.
std::string LumatraSdkTool::GetRankingId(bool isWorld) {
    std::string id = isWorld ? "world.player.ranking" : "country.player.ranking";
    return TestIds() ? id + ".test" : id;
}

void LumatraSdkTool::SaveNewestUserData() {
    const std::string user = AdjustId();
    // The entry is committed under the attribution id. Until that is known nothing reaches the
    // outbox, so a later call has to bring the data.
    if (user.empty()) return;
    // Through the outbox: kept in the player's data until the service acknowledges it.
    for (bool world : {false, true})
        ServiceOutbox::Commit(user, GetRankingId(world), {LevelManager::CurrentPlusPassLevel(), Feathers()},
                              GetUserData().ToText());
}

void LumatraSdkTool::GetTopInfo(
    bool isWorld, std::function<void(const std::optional<std::vector<QVRankingInfo>>&)> callFunc) {
    // An empty callback is passed on as empty. Wrapped in the lambda below it would look callable
    // to FetchTopInfo, and calling it would throw std::bad_function_call.
    if (!callFunc) return FetchTopInfo(isWorld, nullptr);
    FetchTopInfo(isWorld,
                 [callFunc = std::move(callFunc)](
                     bool, const std::optional<std::vector<QVRankingInfo>>& list) { callFunc(list); });
}

void LumatraSdkTool::FetchTopInfo(
    bool isWorld, std::function<void(bool ok, const std::optional<std::vector<QVRankingInfo>>&)> callFunc) {
    VEVozudARU::Instance().FetchRanking(
        GetRankingId(isWorld), 0, 1000,
        [callFunc = std::move(callFunc)](bool ok, int, const VEVozudARU::Message&,
                                         const std::optional<std::vector<QVRankingInfo>>& list) {
            if (!callFunc) return;
            // An empty list is turned into no list, so callers have one case to test; ok alone
            // tells them whether the request failed.
            if (!list || list->empty())
                callFunc(ok, std::nullopt);
            else
                callFunc(ok, list);
        });
}

void LumatraSdkTool::HallOfFameQuery(
    std::function<void(const std::optional<std::vector<std::vector<PlayerLeaderboardInfoAndId>>>&)>
        queryFunc) {
    VEVozudARU::Instance().FetchActivityHistoryTop(
        RankingDataInfoMgr::ActivityId(),
        [queryFunc = std::move(queryFunc)](bool ok, int, const VEVozudARU::Message&,
                                           const std::optional<std::vector<QVHistoryRankingInfo>>& list) {
            if (!queryFunc) return;
            // A failed request gives nullopt, while a good answer without a list gives an empty
            // vector, so the caller can tell the two apart.
            if (!ok) return queryFunc(std::nullopt);
            std::vector<std::vector<PlayerLeaderboardInfoAndId>> rounds;
            if (list)
                for (const auto& round : *list) {
                    std::vector<PlayerLeaderboardInfoAndId> rows;
                    for (const auto& text : round.player_list) {
                        PlayerLeaderboardInfoAndId row;
                        // An unreadable entry is dropped but its round stays, even with no rows
                        // left, so the positions of the other rounds do not shift.
                        if (!PlayerLeaderboardInfo::FromText(text, row.info)) {
                            Log::E("名人堂条目无法解析，跳过：", text);
                            continue;
                        }
                        rows.push_back(std::move(row));
                    }
                    // Inserting at the front reverses the answer's order: rounds A, B, C reach
                    // queryFunc as C, B, A. The rows inside a round keep their order.
                    rounds.insert(rounds.begin(), std::move(rows));
                }
            queryFunc(rounds);
        });
}

bool LumatraSdkTool::IsSeverError(int code) {
    return code == 802 || code == 851 || code == 853 || code == 856;
}

bool LumatraSdkTool::GetActive() {
    // The SDK's level-start counter u_lv_times_start_d3 (more than 7 starts make a player
    // active) is not kept by the desktop stand-in, so every player joins as not active.
    return false;
}

// ---------------------------------------------------------------- rooms

void LumatraSdkTool::JoinActivity(const std::string& user_id, const std::string& activity_id,
                                  int64_t end_time, const std::string& extends_info, int progress,
                                  const std::optional<std::string>& room_id, JoinCallback callBack) {
    // Joining and uploading are the same request: a join sends an empty room id, an upload names
    // the room already held. Failures are logged per activity, and callers get an empty string
    // when the answer has no message.
    VEVozudARU::Instance().JoinActivity(
        user_id, GetActive() ? 1 : 0, activity_id, 1, end_time, extends_info, progress, room_id.value_or(""),
        progress, "",
        [callBack = std::move(callBack), activity_id](bool ok, int code, const VEVozudARU::Message& message,
                                                      const std::optional<std::string>& room) {
            LogFailure("room join of " + activity_id, !ok);
            if (callBack) callBack(ok, code, message.value_or(""), room);
        });
}

void LumatraSdkTool::QueryActive(const std::string& groupId, const std::string& activityId, int64_t endTime,
                                 int scoce, const std::function<std::string()>& getMyData,
                                 std::function<void(const std::string&)> changeGroupIdFunc,
                                 RoomFunc queryFunc, std::function<void()> errorHandle) {
    // Each path ends in queryFunc, which is called unchecked and so must not be empty. A held room
    // is read directly; without one, a join already in flight gives nullopt, and otherwise the
    // player joins and the new room is read.
    const std::string user = AdjustId();
    if (user.empty()) return queryFunc(std::nullopt);
    if (!groupId.empty())
        return QueryActive_1(groupId, activityId, std::move(queryFunc), std::move(errorHandle),
                             [changeGroupIdFunc] {
                                 // With the stored id emptied, the next query takes the join path
                                 // again.
                                 if (changeGroupIdFunc) changeGroupIdFunc(std::string());
                             });
    if (requestMarkDict[activityId]) return queryFunc(std::nullopt);
    // The mark is kept per activity, so a join under way for one does not hold back a join for
    // another.
    requestMarkDict[activityId] = true;
    JoinActivity(user, activityId, endTime, getMyData ? getMyData() : std::string(), scoce, std::nullopt,
                 [activityId, changeGroupIdFunc = std::move(changeGroupIdFunc),
                  queryFunc = std::move(queryFunc), errorHandle = std::move(errorHandle)](
                     bool, int code, const std::string&, const std::optional<std::string>& room) {
                     const bool noRoom = !room || room->empty();
                     if (code == 802 && noRoom && errorHandle) errorHandle();
                     // Each answer overwrites the stored id, with an empty string when no room
                     // came, so a failed join is tried again by the next query.
                     if (changeGroupIdFunc) changeGroupIdFunc(room.value_or(""));
                     if (noRoom)
                         queryFunc(std::nullopt);
                     else
                         QueryActive_1(*room, activityId, queryFunc, errorHandle);
                     // Cleared after the callbacks: when no room came, a queryFunc that asks again
                     // at once gets nullopt and does not send another join. When a room came, its
                     // read is still under way here, but the id stored above already leads later
                     // queries past the join.
                     requestMarkDict[activityId] = false;
                 });
}

void LumatraSdkTool::QueryActive_1(const std::string& groupId, const std::string& activityId,
                                   RoomFunc queryFunc, std::function<void()> errorHandle,
                                   std::function<void()> dropRoom) {
    VEVozudARU::Instance().FetchActivityRoom(
        activityId, groupId,
        [queryFunc = std::move(queryFunc), errorHandle = std::move(errorHandle),
         dropRoom = std::move(dropRoom), groupId,
         activityId](bool, int code, const VEVozudARU::Message&,
                     const std::optional<std::vector<QVActivtyRoomInfo>>& list) {
            // The captured id is const inside this lambda, so DropGoneRoom works on a copy. The id
            // that the caller stored is forgotten only through dropRoom.
            std::string gone = groupId;
            if (RoomRace::DropGoneRoom(code, gone, activityId) && dropRoom) dropRoom();
            if (!list) return queryFunc(std::nullopt);
            const std::string me = AdjustId();
            const bool mine = std::any_of(list->begin(), list->end(),
                                          [&me](const QVActivtyRoomInfo& m) { return m.user_id == me; });
            // A room whose list lacks the player's own attribution id is not passed on:
            // errorHandle runs and the caller gets nullopt. An empty list ends here too, whereas a
            // missing list has returned above without errorHandle.
            if (!mine) {
                if (errorHandle) errorHandle();
                return queryFunc(std::nullopt);
            }
            RoomMap map;
            for (const auto& m : *list) map[m.user_id] = m.extends_info;
            queryFunc(map);
        });
}

void LumatraSdkTool::SaveActiveData(const std::string& groupId, const std::string& activityId,
                                    int64_t endTime, int count, const std::function<std::string()>& getMyData,
                                    JoinCallback successFunc) {
    const std::string user = AdjustId();
    // successFunc is not called on this path, so a caller must not wait for it.
    if (user.empty() || groupId.empty()) return;
    JoinActivity(user, activityId, endTime, getMyData ? getMyData() : std::string(), count, groupId,
                 std::move(successFunc));
}

// ---------------------------------------------------------------- league

void LumatraSdkTool::LeagueGroupQuery(RoomFunc queryFunc) {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    LevelDataMgr* ld = LevelDataMgr::Instance();
    // The entry text is built only if a join is really sent. The room and end callbacks look the
    // manager up again when the answer arrives, on a later frame, and do not keep the pointer from
    // here.
    QueryActive(
        league->groupId, RankingDataInfoMgr::ActivityId(), league->leagueEndTime, ld ? ld->cupCount : 1,
        [] { return GetUserData().ToText(); },
        [](const std::string& room) { RankingDataInfoMgr::Instance()->groupId = room; }, std::move(queryFunc),
        [] { RankingDataInfoMgr::Instance()->LeagueEnd(); });
}

void LumatraSdkTool::LeagueGroupSaveData() {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    if (!league || league->groupId.empty()) return;
    LevelDataMgr* ld = LevelDataMgr::Instance();
    SaveActiveData(
        league->groupId, RankingDataInfoMgr::ActivityId(), league->leagueEndTime, ld ? ld->cupCount : 1,
        [] { return GetUserData().ToText(); }, nullptr);
}

// ---------------------------------------------------------------- weekly

void LumatraSdkTool::WeeklyGroupQuery(RoomFunc queryFunc) {
    const std::string user = PlayerDataMgr::Instance()->lumatraUserId();
    // Weekly rooms are joined under the backend user id, so until a login has stored one the query
    // is answered with nullopt.
    if (user.empty()) return queryFunc(std::nullopt);
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    // The end of the week is worked out from this time, so without a usable clock no join is sent.
    if (now < 1) return queryFunc(std::nullopt);
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    if (!weekly->groupId.empty()) return WeeklyGroupQuery_1(std::move(queryFunc));
    if (weeklyRequestLock) return queryFunc(std::nullopt);
    weeklyRequestLock = true;
    const int64_t endTime = WeeklyRankingDataMgr::WeekEnd(now);
    // The wins of this week made before its join, or the count of a room of this week that the
    // service has dropped: whichever is more.
    const int carried = weekly->tempEndTime >= endTime ? weekly->tempCount : 0;
    const int kept = weekly->endTime == endTime ? weekly->count() : 0;
    // The larger count is used, not the sum: 3 carried and 5 kept give 5. It is set before the
    // join because the entry text and the progress sent below are both read from the manager.
    weekly->SetCount(std::max(carried, kept));
    JoinActivity(user, WeeklyRankingDataMgr::ActivityId(), endTime, weekly->GetMyData().ToText(),
                 weekly->count(), std::nullopt,
                 [endTime, carried, queryFunc = std::move(queryFunc)](
                     bool, int, const std::string&, const std::optional<std::string>& room) {
                     // Released before the room is checked, so a failed join does not block the
                     // next query.
                     weeklyRequestLock = false;
                     if (!room || room->empty()) return queryFunc(std::nullopt);
                     WeeklyRankingDataMgr* w = WeeklyRankingDataMgr::Instance();
                     w->SetIsExpire(0);
                     // The room and its end time are stored before the upload further down:
                     // WeeklySaveData returns at once without a room id, and it sends the
                     // manager's endTime.
                     w->groupId = *room;
                     w->endTime = endTime;
                     // The carried wins are in the room's count now; wins made while the join was
                     // under way are added and uploaded.
                     if (w->tempEndTime <= endTime) {
                         // With 3 wins carried into the join and tempCount at 5 when the answer
                         // comes, extra is 2. The lower bound of 0 keeps a tempCount that shrank
                         // meanwhile from reducing the room's count.
                         const int extra = std::max(0, w->tempCount - carried);
                         w->tempCount = 0;
                         if (extra > 0) {
                             w->SetCount(w->count() + extra);
                             WeeklySaveData();
                         }
                     }
                     WeeklyGroupQuery_1(queryFunc);
                     QuvaneSDK::onEventTaskBegin("task_cycle_weeklyRanking");
                 });
}

void LumatraSdkTool::WeeklyGroupQuery_1(RoomFunc queryFunc) {
    VEVozudARU::Instance().FetchActivityRoom(
        WeeklyRankingDataMgr::ActivityId(), WeeklyRankingDataMgr::Instance()->groupId,
        [queryFunc = std::move(queryFunc)](bool, int code, const VEVozudARU::Message&,
                                           const std::optional<std::vector<QVActivtyRoomInfo>>& list) {
            // The manager's own groupId is passed, as it stands when the answer arrives. Unlike
            // QueryActive_1, this read does not check that the player is in the list.
            RoomRace::DropGoneRoom(code, WeeklyRankingDataMgr::Instance()->groupId,
                                   WeeklyRankingDataMgr::ActivityId());
            if (!list) return queryFunc(std::nullopt);
            RoomMap map;
            // Keys go through MemberKey, so a lookup in this map needs the same form and not the
            // raw user id. If two rows share a key, the later one wins.
            for (const auto& m : *list) map[WeeklyRankingDataMgr::MemberKey(m.user_id)] = m.extends_info;
            queryFunc(map);
        });
}

void LumatraSdkTool::WeeklySaveData() {
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    if (!weekly || weekly->groupId.empty()) return;
    // A failed upload waits in the outbox (the next one carries the whole count anyway).
    JoinActivity(PlayerDataMgr::Instance()->lumatraUserId(), WeeklyRankingDataMgr::ActivityId(),
                 weekly->endTime, weekly->GetMyData().ToText(), weekly->count(), weekly->groupId,
                 [](bool ok, int, const std::string&, const std::optional<std::string>&) {
                     ServiceOutbox::SetWeeklyPending(!ok);
                 });
}

// ---------------------------------------------------------------- gold race

void LumatraSdkTool::MinerGroupQuery(RoomFunc queryFunc) {
    const std::string user = PlayerDataMgr::Instance()->lumatraUserId();
    if (user.empty()) return queryFunc(std::nullopt);
    MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
    // Shared by both paths below. It holds its own copy of queryFunc because the join's answer
    // arrives after this method has returned.
    auto query = [queryFunc](const std::string& groupId) {
        Lumatra::LumatraSdk::GroupQuery(groupId, 1, [queryFunc](std::optional<Lumatra::Res_GroupInfo> res) {
            LogFailure("gold race group query", !res || res->code != 200);
            if (!res || res->code != 200 || !res->memberInfoDict) return queryFunc(std::nullopt);
            queryFunc(RoomMap(res->memberInfoDict->begin(), res->memberInfoDict->end()));
        });
    };
    if (!m->minerGroupId.empty()) return query(m->minerGroupId);
    // Group times travel in milliseconds.
    Lumatra::LumatraSdk::GroupJoin(
        user, m->startTime * 1000, m->endTime * 1000, m->GetMyData().ToJson().dump(), 1,
        [queryFunc, query](std::optional<Lumatra::Res_GroupInfo> res) {
            const bool ok = res && res->code == 200 && res->groupId && !res->groupId->empty();
            LogFailure("gold race group join", !ok);
            if (!ok) return queryFunc(std::nullopt);
            // Stored before the group is read, so even if that read fails the next query goes
            // straight to the group and does not join again.
            MinerRankingDataMgr::Instance()->minerGroupId = *res->groupId;
            query(*res->groupId);
        });
}

void LumatraSdkTool::MinerGroupSaveData() {
    MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
    if (!m || m->minerGroupId.empty()) return;
    Lumatra::LumatraSdk::GroupSaveData(PlayerDataMgr::Instance()->lumatraUserId(), m->minerGroupId,
                                       m->GetMyData().ToJson().dump(), 1,
                                       [](std::optional<Lumatra::Res_GroupSaveData> res) {
                                           // A failed upload is logged and not kept for a retry;
                                           // the next save sends the whole current entry again.
                                           LogFailure("gold race upload", !res || res->code != 200);
                                       });
}

// ---------------------------------------------------------------- star race

void LumatraSdkTool::StarGroupQuery(RoomFunc queryFunc) {
    const std::string user = PlayerDataMgr::Instance()->lumatraUserId();
    if (user.empty()) return queryFunc(std::nullopt);
    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    if (!star->groupId.empty()) return StarGroupQuery_1(std::move(queryFunc));
    // While a join is in flight further callers get nullopt at once; they are not queued for its
    // answer.
    if (starRequestLock) return queryFunc(std::nullopt);
    starRequestLock = true;
    star->useOldActivityId = false;
    JoinActivity(user, StarRankingDataMgr::ActivityId(), star->endTime, star->GetMyData().ToJson().dump(),
                 star->count(), std::nullopt,
                 [queryFunc = std::move(queryFunc)](bool, int, const std::string&,
                                                    const std::optional<std::string>& room) {
                     starRequestLock = false;
                     // A failed join leaves an empty id here, and that sends the next query back
                     // to the join.
                     StarRankingDataMgr::Instance()->groupId = room.value_or("");
                     if (!room || room->empty()) return queryFunc(std::nullopt);
                     StarGroupQuery_1(queryFunc);
                 });
}

void LumatraSdkTool::StarGroupQuery_1(RoomFunc queryFunc) {
    VEVozudARU::Instance().FetchActivityRoom(
        StarRankingDataMgr::ActivityId(), StarRankingDataMgr::Instance()->groupId,
        [queryFunc = std::move(queryFunc)](bool, int code, const VEVozudARU::Message&,
                                           const std::optional<std::vector<QVActivtyRoomInfo>>& list) {
            RoomRace::DropGoneRoom(code, StarRankingDataMgr::Instance()->groupId,
                                   StarRankingDataMgr::ActivityId());
            if (!list) return queryFunc(std::nullopt);
            RoomMap map;
            // The member keys are the raw user ids here, unlike in the weekly map.
            for (const auto& m : *list) map[m.user_id] = m.extends_info;
            queryFunc(map);
        });
}

void LumatraSdkTool::StarSaveData() {
    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    if (!star || star->groupId.empty()) return;
    // The whole count is sent each time, not the change since the last upload, so a later upload
    // makes up for a lost one. With no callback, a failure shows only in JoinActivity's log line.
    JoinActivity(PlayerDataMgr::Instance()->lumatraUserId(), StarRankingDataMgr::ActivityId(), star->endTime,
                 star->GetMyData().ToJson().dump(), star->count(), star->groupId, nullptr);
}

// ---------------------------------------------------------------- sailing race

void LumatraSdkTool::SeaMissionGroupQuery(RoomFunc queryFunc) {
    SeaMissionDataMgr* sea = SeaMissionDataMgr::Instance();
    // The last callback sets the expiry state to 2. It runs when a join is answered with code 802
    // and no room, or when the room's list does not contain the player.
    QueryActive(
        sea->groupId, SeaMissionDataMgr::ActivityId(), sea->endTime, sea->levelCount(),
        [] { return SeaMissionDataMgr::Instance()->GetMyData().ToJson().dump(); },
        [](const std::string& room) { SeaMissionDataMgr::Instance()->groupId = room; }, std::move(queryFunc),
        [] { SeaMissionDataMgr::Instance()->SetIsExpire(2); });
}

void LumatraSdkTool::SeaMissionSaveData() {
    SeaMissionDataMgr* sea = SeaMissionDataMgr::Instance();
    // Once the finished run has been acknowledged, nothing more is uploaded.
    if (!sea || sea->isSuccessUpload) return;
    auto entry = [] { return SeaMissionDataMgr::Instance()->GetMyData().ToJson().dump(); };
    // Below the last level this is an ordinary progress upload. It passes no callback, so its
    // success cannot set isSuccessUpload and cut off the later uploads.
    if (sea->levelCount() < SeaMissionDataMgr::kMaxLevel) {
        SaveActiveData(sea->groupId, SeaMissionDataMgr::ActivityId(), sea->endTime, sea->levelCount(), entry,
                       nullptr);
        return;
    }
    // The finishing time is taken once, so a repeated upload after a failure still carries the
    // first time and not that of the retry.
    if (sea->CompleteTime() < 1) {
        sea->SetCompleteTime(QuvaneSDK::UTGetUtcTime());
        sea->ReflushService(true);
    }
    // If the clock gave no usable time, the finished entry is held back, and the next call tries
    // to take the time again.
    if (sea->CompleteTime() < 1) return;
    SaveActiveData(sea->groupId, SeaMissionDataMgr::ActivityId(), sea->endTime, sea->levelCount(), entry,
                   [](bool ok, int, const std::string&, const std::optional<std::string>&) {
                       // Set only on an acknowledged upload; after a failure, or without a room
                       // id, it stays false and the next call sends the entry again.
                       if (ok) SeaMissionDataMgr::Instance()->isSuccessUpload = true;
                   });
}

void LumatraSdkTool::ResetForTests() {
    ServiceOutbox::ResetForTests();
    // Taking the step off stops the login attempts on each frame, and reporting a success to the
    // backoff ends a pause left by earlier failures.
    LoginStep().Remove();
    LoginBackoff().Succeeded();
    isGetUserIding = false;
    weeklyRequestLock = false;
    starRequestLock = false;
    requestMarkDict.clear();
}
