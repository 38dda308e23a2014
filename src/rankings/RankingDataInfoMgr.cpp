#include "rankings/RankingDataInfoMgr.h"

#include <algorithm>

#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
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
                    if (!PlayerLeaderboardInfo::FromText(text, row.info))
                        Log::E("联赛条目无法解析，按空条目显示：", playerId);
                    m->leagueRankings.push_back(std::move(row));
                }
                if (sentAt >= m->leagueEndTime) m->isExpire = 1;
                m->ReflushLeagueMicroService(false);
                m->SortLeagueRanking();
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

int RankingDataInfoMgr::GetLeagueRankingIndex() const {
    const std::string me = QuvaneSDK::GetAttributionId();
    for (size_t i = 0; i < leagueRankings.size(); ++i)
        if (leagueRankings[i].playerId == me) return static_cast<int>(i);
    return -1;
}

void RankingDataInfoMgr::SetHeadIconId(int id) {
    const auto& rows = AvatarConfig::Instance().dataArray;
    headIconId = Tool::IsHaveHeadIcon(id) || rows.empty() ? id : rows.front().picId;
    TypeEventSystem::Send(EventType::ChangeHead{});
}
