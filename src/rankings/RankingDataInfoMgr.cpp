/*
 * Keeps the league table and the state of the round that fills it. A service tick asks for the
 * room, the reply replaces the table, decides whether the round's time is over, sorts the rows and
 * only then announces the change. The state steers the rest: 0 lets refreshes run, 1 takes the
 * tick off, and closing the round banks the feathers and goes back to 2. The player's own row is
 * overwritten with local data instead of being taken from the room.
 */
#include "rankings/RankingDataInfoMgr.h"

#include <algorithm>

#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/AvatarConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "services/LumatraSdkTool.h"

std::string RankingDataInfoMgr::ActivityId() {
    return QuvaneSDK::IsDebugBuild() ? "all_leaderboard_test" : "all_leaderboard";
}

bool RankingDataInfoMgr::LeagueRuns() {
    RankingDataInfoMgr* m = Instance();
    return m && m->isExpire == 0;
}

// A failed query reports false and keeps the old table and state, so a later refresh can try
// again. isLeagueRequesting is cleared before the result is looked at; otherwise a failure would
// block later refreshes.
void RankingDataInfoMgr::UpdateLeagueRankingsData(std::function<void(bool)> completeFunc) {
    if (isExpire != 0 || leagueEndTime <= 0 || isLeagueRequesting) return;
    const int64_t sentAt = QuvaneSDK::UTGetUtcTime();
    isLeagueRequesting = true;
    LumatraSdkTool::LeagueGroupQuery(
        [sentAt, completeFunc = std::move(completeFunc)](const std::optional<LumatraSdkTool::RoomMap>& room) {
            RankingDataInfoMgr* m = Instance();
            m->isLeagueRequesting = false;
            if (room) {
                m->leagueRankings.clear();
                for (const auto& [playerId, text] : *room) {
                    PlayerLeaderboardInfoAndId row;
                    row.playerId = playerId;
                    if (!PlayerLeaderboardInfo::FromText(text, row.info)) {
                        Log::E("联赛条目无法解析，跳过：", playerId);
                        continue;
                    }
                    m->leagueRankings.push_back(std::move(row));
                }
                // The time of sending decides, not the arrival, so the table that ends a round was
                // asked for after its end. With leagueEndTime 1000, a query sent at 999 and
                // answered at 1003 leaves the round running, while one sent at 1000 ends it. This
                // must precede the next call, which unbinds the tick only when the state is no
                // longer 0.
                if (sentAt >= m->leagueEndTime) m->isExpire = 1;
                m->ReflushLeagueMicroService(false);
                m->SortLeagueRanking();
                // Sent after the sort because the ranking panel rebuilds its rows straight from
                // the table on this event.
                TypeEventSystem::Send(EventType::LeagueRankingDataChange{});
            }
            if (completeFunc) completeFunc(room.has_value());
        });
}

void RankingDataInfoMgr::ReflushLeagueMicroService(bool isInstantlyUpdate) {
    if (leagueEndTime <= 0) return;
    if (isExpire != 0) {
        ServerManager::Instance().UnbindMicroService(ServerName);
        return;
    }
    ServerManager::Instance().BindMicroService(
        ServerName, 300,
        [](ServerManager::Completion done) {
            RankingDataInfoMgr* m = Instance();
            // A refresh that cannot run now (in flight, no round) leaves the tick waiting.
            m->UpdateLeagueRankingsData([done](bool ok) {
                if (done) done(ok);
            });
        },
        isInstantlyUpdate);
}

void RankingDataInfoMgr::LeagueEnd() {
    LevelDataMgr* ld = LevelDataMgr::Instance();
    // The count starts a round at 1, so 38 cups bank 37 feathers and 1 banks none. It has to be
    // read before the reset below.
    const int feathers = ld->cupCount - 1;
    leagueCupTotalCount += feathers;
    leagueCupMaxCount = std::max(leagueCupMaxCount, feathers);
    groupId.clear();
    leagueEndTime = 0;
    isExpire = 2;
    ld->RoundLevel = 1;
    ld->cupCount = 1;
    leagueRankings.clear();
}

// The own row is refreshed before sorting because its feather count decides its place. Without a
// user id the table keeps the order it has. Rows with equal counts may land in either order, as
// std::sort is not stable.
void RankingDataInfoMgr::SortLeagueRanking() {
    if (leagueRankings.empty() || PlayerDataMgr::Instance()->lumatraUserId().empty()) return;
    const std::string me = QuvaneSDK::GetAttributionId();
    for (auto& row : leagueRankings)
        if (row.playerId == me) {
            row.info = LumatraSdkTool::GetUserData();
            break;
        }
    std::sort(leagueRankings.begin(), leagueRankings.end(),
              [](const PlayerLeaderboardInfoAndId& a, const PlayerLeaderboardInfoAndId& b) {
                  return a.info.featherCount > b.info.featherCount;
              });
}

void RankingDataInfoMgr::OnEnter() {
    if (UseName.empty()) UseName = "Player" + Tool::GetRandomCode(6);
    if (headIconId == 0) headIconId = Tool::GetRandHeadIconId();
    // A record of the kind older installs kept is seeded once, and shows as a finished round.
    if (RankReward) return;
    // The flag is saved with the record and defaults to true, so only a record that stores false
    // gets past the check above, and setting it here keeps the seeding from running again.
    RankReward = true;
    leagueRankings.clear();
    for (const auto& [name, feathers] : SeedRivals())
        leagueRankings.push_back(GetLeaderboardInfoAndId(name, feathers));
    PlayerLeaderboardInfoAndId own;
    own.playerId = QuvaneSDK::GetAttributionId();
    own.info = LumatraSdkTool::GetUserData();
    leagueRankings.push_back(std::move(own));
    // Own row included, the seeded table has 20 rows. A player with 300 feathers sorts between 310
    // and 292, at index 7.
    SortLeagueRanking();
    isExpire = 1;
}

void RankingDataInfoMgr::RegisterEvent() {
    DataMgrBase::RegisterEvent();
    m_OnName = TypeEventSystem::Register<EventType::ChangeName>(this, [this](const EventType::ChangeName&) {
        // The row copies UseName, so UseName must already hold the new name when the event is
        // sent.
        if (PlayerLeaderboardInfoAndId* row = OwnRow()) row->info.name = UseName;
    });
    m_OnPass = TypeEventSystem::Register<EventType::ChangePossPartState>(
        this, [this](const EventType::ChangePossPartState&) {
            if (PlayerLeaderboardInfoAndId* row = OwnRow())
                if (TreasureDataMgr* pass = TreasureDataMgr::Instance())
                    row->info.nameIndex = pass->GetNameColorIndex();
        });
}

// The pointer leads into leagueRankings and is good only until the table is refilled, sorted or
// cleared.
PlayerLeaderboardInfoAndId* RankingDataInfoMgr::OwnRow() {
    const std::string me = QuvaneSDK::GetAttributionId();
    for (auto& row : leagueRankings)
        if (row.playerId == me) return &row;
    return nullptr;
}

PlayerLeaderboardInfoAndId RankingDataInfoMgr::GetLeaderboardInfoAndId(const std::string& name,
                                                                       int featherCount) {
    PlayerLeaderboardInfoAndId row;
    row.info.name = name;
    row.info.featherCount = featherCount;
    return row;
}

const std::vector<std::pair<const char*, int>>& RankingDataInfoMgr::SeedRivals() {
    static const std::vector<std::pair<const char*, int>> rivals = {
        {"BubbleQueen", 397}, {"ZumaKid", 391},   {"MarbleMage", 385},  {"ChainBreaker", 381},
        {"LuckyFrog", 364},   {"SunnyPop", 354},  {"ComboKing", 310},   {"RollingStone", 292},
        {"PixelPanda", 268},  {"MintyBall", 251}, {"StarShooter", 220}, {"CoralReef", 191},
        {"TikiTom", 156},     {"NeonNova", 145},  {"JellyBean", 130},   {"OrbitOtter", 111},
        {"MossyMoss", 98},    {"QuickQuail", 95}, {"PebblePip", 66}};
    return rivals;
}

int RankingDataInfoMgr::GetLeagueRankingIndex() const {
    const std::string me = QuvaneSDK::GetAttributionId();
    for (size_t i = 0; i < leagueRankings.size(); ++i)
        if (leagueRankings[i].playerId == me) return static_cast<int>(i);
    return -1;
}

void RankingDataInfoMgr::SetHeadIconId(int id) {
    const auto& rows = AvatarConfig::Instance().dataArray;
    // With no avatar rows loaded there is no first one to fall back to, so the id is kept as
    // given.
    headIconId = Tool::IsHaveHeadIcon(id) || rows.empty() ? id : rows.front().picId;
    TypeEventSystem::Send(EventType::ChangeHead{});
}
