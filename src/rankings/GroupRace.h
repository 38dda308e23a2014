#pragma once
// What the races kept in a backend group share (the star race, the sailing race, the weekly
// board): the player's own row among the standings, one group query at a time merged into the
// race's manager, and the refresher the service tick polls.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/ServerManager.h"
#include "rankings/RoomRace.h"
#include "services/LumatraSdkTool.h"

namespace GroupRace {

// The player's own row, -1 when the standings do not list it.
template <class Row>
int OwnIndex(const std::vector<Row>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (RoomRace::IsOwnMember(rows[i].playerId)) return static_cast<int>(i);
    return -1;
}

// Sends the group query and merges its answer into the manager; completeFunc gets false when no
// answer came, true once one was merged (an answer the manager refuses reports nothing).
template <class Mgr>
void Query(Mgr& m, void (*query)(LumatraSdkTool::RoomFunc), std::function<void(bool)> completeFunc) {
    m.isRequesting = true;
    query([completeFunc = std::move(completeFunc)](const std::optional<LumatraSdkTool::RoomMap>& room) {
        Mgr* mgr = Mgr::Instance();
        mgr->isRequesting = false;
        if (!room) {
            if (completeFunc) completeFunc(false);
            return;
        }
        if (!mgr->Merge(*room)) return;
        if (completeFunc) completeFunc(true);
    });
}

// The manager's standings are fetched every `seconds` by the service tick (at once when asked).
template <class Mgr>
void BindRefresh(int seconds, bool isInstantlyUpdate) {
    ServerManager::Instance().BindMicroService(
        Mgr::ServerName, seconds,
        [](ServerManager::Completion done) {
            Mgr::Instance()->UpdateRankingsData([done](bool ok) {
                if (done) done(ok);
            });
        },
        isInstantlyUpdate);
}

}  // namespace GroupRace
