#include "rankings/RankingDataInfoMgr.h"

#include "core/Log.h"

bool RankingDataInfoMgr::LeagueRuns() {
    RankingDataInfoMgr* m = Instance();
    return m && m->isExpire == 0;
}

void RankingDataInfoMgr::SortLeagueRanking() {
    // TODO(RankingDataInfoMgr): the table's entries are not modelled yet, so there is nothing to
    // order; the league boards sort them by feathers when they come.
    Log::I("联赛排行重新排序：", leagueRankings.size(), " 条");
}
