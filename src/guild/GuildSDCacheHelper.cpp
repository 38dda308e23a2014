/*
 * Keeps one time per user and guild in the bound DeskCacheUtils, under the key userid + guildid,
 * with each access under s_Mutex. init must bind the cache first: until then reads give -1 and
 * writes are dropped.
 */
#include "guild/GuildSDCacheHelper.h"

#include "guild/DeskCacheUtils.h"
#include "guild/LogUtils.h"

void GuildSDCacheHelper::init(DeskCacheUtils* c) {
    std::lock_guard lock(s_Mutex);
    cache = c;
}

void GuildSDCacheHelper::updateLastMessageTime(const std::string& userid, const std::string& guildid,
                                               int64_t time) {
    std::lock_guard lock(s_Mutex);
    if (!cache) return LogUtils::e("guild cache not bound");
    cache->putLong(userid + guildid, time);
    LogUtils::i("updateLastMessageTime ", userid, " ", guildid, " = ", time);
}

int64_t GuildSDCacheHelper::getLastMessageTime(const std::string& userid, const std::string& guildid) {
    std::lock_guard lock(s_Mutex);
    if (!cache) return -1;
    return cache->getLong(userid + guildid, -1);
}

void GuildSDCacheHelper::upTime(const std::string& userid, const std::string& guildid, int64_t time) {
    std::lock_guard lock(s_Mutex);
    if (!cache) return;
    // With 500 stored, 400 or 500 writes nothing and 600 replaces it.
    if (cache->getLong(userid + guildid, -1) < time) cache->putLong(userid + guildid, time);
}
