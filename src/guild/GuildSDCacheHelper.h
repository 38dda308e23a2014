#pragma once
// Time of the newest chat message seen per user and guild, kept in the file cache so history
// fetches only newer messages, also after a restart.
#include <cstdint>
#include <mutex>
#include <string>

class DeskCacheUtils;

class GuildSDCacheHelper {
public:
    static void init(DeskCacheUtils* cache);
    static void updateLastMessageTime(const std::string& userid, const std::string& guildid, int64_t time);
    // -1 when nothing is stored.
    static int64_t getLastMessageTime(const std::string& userid, const std::string& guildid);
    // Raises the stored time to `time` when it is newer; read and write under one lock.
    static void upTime(const std::string& userid, const std::string& guildid, int64_t time);

private:
    static inline DeskCacheUtils* cache = nullptr;
    static inline std::mutex s_Mutex;
};
