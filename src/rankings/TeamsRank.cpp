/*
 * Fetches the world or country team ranking and keeps each answer under its key. OnOpen shows a
 * cached board first and then asks for a fresh one; Select copies a board from the cache into
 * infos. Both build the key with GetKey, so they meet at the same cache entry.
 */
#include "rankings/TeamsRank.h"

#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "guild/NVGuildAgent.h"
#include "teams/QVGuildMgr.h"

// Any subKind other than 0 means the country board.
std::string TeamsRank::GetKey(int subKind) {
    std::string key = subKind == 0 ? "world.guild.ranking" : "country.guild.ranking";
    return QuvaneSDK::IsDebugBuild() ? key + ".test" : key;
}

void TeamsRank::OnOpen(int subKind, std::function<void(int, int)> UpdateUIFunc,
                       std::function<void(bool)> showLoading, std::function<void()> onFailed) {
    const std::string key = GetKey(subKind);
    if (auto it = guildInfoDict.find(key); it != guildInfoDict.end()) {
        if (UpdateUIFunc) UpdateUIFunc(2, subKind);
    } else if (showLoading) {
        showLoading(true);
    }
    // Checked after the cached board was shown, so a board fetched earlier stays visible without a
    // guild session.
    if (!QVGuildMgr::Instance().m_IsInitSuccess) {
        if (onFailed) onFailed();
        return;
    }
    // An answer arriving after the page is gone finds its token expired and is dropped.
    std::weak_ptr<int> alive = m_Alive;
    NVGuildAgent::getRankingSorce(
        key, 0, 999, PlayerDataMgr::Instance()->Country(),
        [this, alive, key, subKind, UpdateUIFunc, showLoading, onFailed](
            bool ok, int32_t code, const std::string&, const std::vector<gp::GuildInfo>* list) {
            if (alive.expired()) return;
            if (!ok || !list || list->empty()) {
                Log::I("队伍排行榜无数据 ", key, " code=", code);
                if (!ok && onFailed) onFailed();
                return;
            }
            // Stored before UpdateUIFunc runs, so a Select made from that callback finds the new
            // board.
            guildInfoDict[key] = *list;
            if (showLoading) showLoading(false);
            if (UpdateUIFunc) UpdateUIFunc(2, subKind);
        });
}

void TeamsRank::Select(int subKind) {
    auto it = guildInfoDict.find(GetKey(subKind));
    if (it != guildInfoDict.end())
        infos = it->second;
    else
        infos.clear();
}
