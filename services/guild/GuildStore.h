#pragma once
// What guild-service keeps in SQLite: players, guilds, the guilds' messages and the progress of
// help requests. Every call takes the store's lock and binds its values as parameters; a
// Transaction makes a check and the write that depends on it one unit.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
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

struct GuildStoreSettings {
    // true: every commit reaches the disk before it is acknowledged (survives a power cut);
    // false: a commit survives a crash of the service, not of the machine.
    bool syncFull = true;
    // Messages older than this many days are deleted (0 keeps them for ever).
    int messageDays = 30;
};

class GuildStore {
public:
    static constexpr uint32_t kCapacity = 50;
    // A life request asks for 5 lives, 8 with the battle pass; no request, help answer or gift
    // moves more than that.
    static constexpr int64_t kMaxHelpLives = 8;
    // Called once a queued chat line is committed (true) or could not be written (false).
    using Written = std::function<void(bool stored)>;

    // Holds the store for one unit of work: checks made inside see no concurrent write, and the
    // writes inside commit together. Nested transactions join the outer one.
    class Transaction {
    public:
        explicit Transaction(GuildStore& store);
        ~Transaction();  // rolls back unless committed
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool ok() const { return m_Ok; }
        bool Commit();

    private:
        GuildStore& m_Store;
        std::unique_lock<std::recursive_mutex> m_Lock;
        bool m_Outer = false, m_Ok = true, m_Done = false;
    };

    ~GuildStore();
    bool Open(const std::string& path, std::string& error, GuildStoreSettings settings = {});
    // Server time in Unix milliseconds, strictly increasing across calls.
    int64_t NextTime();

    std::optional<gp::Player> GetUser(const std::string& userId);
    bool SaveUser(const gp::Player& p);
    std::optional<gp::GuildInfo> GetGuild(const std::string& guildId);  // count, score, max_count filled in
    bool SaveGuild(const gp::GuildInfo& g);
    bool DeleteGuild(const std::string& guildId);
    std::vector<gp::Player> Members(const std::string& guildId);
    uint32_t MemberCount(const std::string& guildId);
    // A guild's score: the sum of its members' scores.
    int64_t GuildScore(const std::string& guildId);
    // Guilds whose name holds the keyword (when given), page `index` (from 1) of `number`.
    std::vector<gp::GuildInfo> FindGuilds(const std::string& keyword, uint32_t index, uint32_t number);
    // Guilds a player of `level` may join at once or apply to (room left, minimum level reached),
    // page `index` (from 1) of `number`: the page is cut from the eligible guilds only.
    std::vector<gp::GuildInfo> RecommendGuilds(uint32_t level, uint32_t index, uint32_t number);
    // By score, best first; only guilds of `geo` when it is not empty. Positions start..end inclusive.
    std::vector<gp::GuildInfo> Ranking(const std::string& geo, int64_t start, int64_t end);

    bool InsertMessage(const gp::Message& m);  // false when the id is taken or the write failed
    // Chat lines are written by a writer thread in batches, so the chat thread never waits for
    // the disk; `done` runs (on the writing thread) once the line's batch is committed. Every
    // read of messages first writes what is queued.
    void QueueMessage(gp::Message m, Written done);
    void FlushQueued();
    std::optional<gp::Message> GetMessage(const std::string& mid);
    bool SetMessageStatus(const std::string& mid, uint32_t status);
    bool DeleteMessage(const std::string& mid);
    std::vector<gp::Message> ListMessages(const std::string& tid, const std::vector<uint32_t>& types,
                                          uint64_t since);
    std::vector<gp::Message> LatestMessages(const std::string& guildId, const std::vector<uint32_t>& types,
                                            uint32_t count);
    bool HasOpenApplication(const std::string& fid, const std::string& guildId);
    // Deletes messages (and the progress of help requests) created before `cutoffMs`; the count.
    int64_t PruneMessagesBefore(int64_t cutoffMs);

    // Help requests: target and received so far.
    bool AddHelp(const std::string& mid, const std::string& guildId, const std::string& fid, int32_t target,
                 int32_t received);
    // Adds up to `count` to the request and returns how many were taken; 0 when it is unknown,
    // in another guild, complete, or the answerer is the asker.
    int32_t TakeHelp(const std::string& mid, const std::string& guildId, const std::string& answerer,
                     int32_t count);

    // For tests: makes every later batch of chat lines fail as a disk error would.
    void FailWritesForTests(bool fail) { m_FailWrites = fail; }

private:
    struct Queued {
        gp::Message message;
        Written done;
    };
    std::vector<gp::GuildInfo> ReadGuilds(svc::Statement& st);
    bool Exec(const char* sql);
    bool Migrate(std::string& error);
    void WriterLoop();
    bool WriteBatch(const std::deque<Queued>& batch);  // caller holds the lock
    void PruneIfDue();

    svc::Database m_Db;
    GuildStoreSettings m_Settings;
    std::recursive_mutex m_Lock;
    int m_TxDepth = 0;  // under m_Lock
    std::atomic<int64_t> m_LastTime{0};
    std::mutex m_QueueMutex;
    std::condition_variable m_QueueCv;
    std::deque<Queued> m_Queue;
    bool m_StopWriter = false;
    std::atomic<bool> m_FailWrites{false};
    int64_t m_NextPruneMs = 0;
    std::thread m_Writer;
};

}  // namespace gsvc
