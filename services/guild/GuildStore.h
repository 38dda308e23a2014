#pragma once
// What guild-service keeps in SQLite: players, guilds, the guilds' messages and the progress of
// help requests. Every call takes the database lock and binds its values as parameters.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "guild.pb.h"
#include "guild_offline_message.pb.h"
#include "services/common/Database.h"

namespace gsvc {

namespace gp = com::corvane::guild::p;

class GuildStore {
public:
    static constexpr uint32_t kCapacity = 50;

    ~GuildStore();
    bool Open(const std::string& path, std::string& error);
    // Server time in Unix milliseconds, strictly increasing across calls.
    int64_t NextTime();

    std::optional<gp::Player> GetUser(const std::string& userId);
    bool SaveUser(const gp::Player& p);
    std::optional<gp::GuildInfo> GetGuild(const std::string& guildId);  // count and max_count filled in
    bool SaveGuild(const gp::GuildInfo& g);
    bool DeleteGuild(const std::string& guildId);
    std::vector<gp::Player> Members(const std::string& guildId);
    uint32_t MemberCount(const std::string& guildId);
    // Guilds whose name holds the keyword (when given), page `index` (from 1) of `number`.
    std::vector<gp::GuildInfo> FindGuilds(const std::string& keyword, uint32_t index, uint32_t number);
    // By score, best first; only guilds of `geo` when it is not empty. Positions start..end inclusive.
    std::vector<gp::GuildInfo> Ranking(const std::string& geo, int64_t start, int64_t end);

    bool InsertMessage(const gp::Message& m);  // false when the id is taken
    // Chat lines are written by a writer thread in batches, so the chat thread never waits for
    // the disk; every read of messages first writes what is queued.
    void QueueMessage(gp::Message m);
    void FlushQueued();
    std::optional<gp::Message> GetMessage(const std::string& mid);
    bool SetMessageStatus(const std::string& mid, uint32_t status);
    std::vector<gp::Message> ListMessages(const std::string& tid, const std::vector<uint32_t>& types,
                                          uint64_t since);
    std::vector<gp::Message> LatestMessages(const std::string& guildId, const std::vector<uint32_t>& types,
                                            uint32_t count);
    bool HasOpenApplication(const std::string& fid, const std::string& guildId);

    // Help requests: target and received so far.
    bool AddHelp(const std::string& mid, const std::string& guildId, const std::string& fid, int32_t target,
                 int32_t received);
    // Adds up to `count` to the request and returns how many were taken; 0 when it is unknown,
    // in another guild, complete, or the answerer is the asker.
    int32_t TakeHelp(const std::string& mid, const std::string& guildId, const std::string& answerer,
                     int32_t count);

private:
    std::vector<gp::GuildInfo> ReadGuilds(svc::Statement& st);
    void WriterLoop();
    void WriteBatch(std::deque<gp::Message>& batch);  // caller holds the database lock

    svc::Database m_Db;
    std::atomic<int64_t> m_LastTime{0};
    std::mutex m_QueueMutex;
    std::condition_variable m_QueueCv;
    std::deque<gp::Message> m_Queue;
    bool m_StopWriter = false;
    std::thread m_Writer;
};

}  // namespace gsvc
