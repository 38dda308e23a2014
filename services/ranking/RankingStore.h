#pragma once
// Storage of ranking-service. Ranking boards live in memory (an ordered index per board,
// loaded from SQLite at start) and are written behind to SQLite in batches: a commit is
// answered once it is in the index and queued, and the queue is written every flush window
// and on Close. Activity rooms, their members and the top players of finished periods are
// read and written in SQLite directly. Every method is safe to call from several threads.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/common/Database.h"
#include "services/common/PeriodicTask.h"

namespace ranking {

class RankingBoard;

class RankingStore {
public:
    struct Entry {
        std::string user_id;
        std::vector<uint32_t> scores;
        std::string extends_info;
    };
    struct Member {
        std::string user_id, extends_info;
    };
    struct Period {
        uint64_t end_time = 0;
        std::vector<std::string> players;
    };
    struct JoinInput {
        std::string bundle_id, activity_id, user_id, room_id, tag, extends_info;
        uint64_t end_time = 0, score = 0;
        uint32_t weight = 0, active = 0, progress = 0;
    };
    enum class JoinResult { Ok, RoomUnknown, RoomFull, Failed };

    RankingStore();
    ~RankingStore();

    // Opens the file, loads every board and starts writing commits behind every `flushWindow`.
    bool Open(const std::string& path, std::string& error,
              std::chrono::milliseconds flushWindow = std::chrono::milliseconds(50));
    // Stops the writer and writes what is queued, trying again for a moment when SQLite refuses;
    // false when acknowledged commits could not be written (they are lost with the process).
    // The destructor closes too.
    bool Close();
    // Writes the queued commits now; false (and they stay queued) when SQLite refuses them.
    bool Flush();
    // Empty while the queue is being written; otherwise what keeps it from the file. While it
    // is not empty new ranking commits are refused rather than acknowledged.
    std::string WriteProblem();
    // Commits acknowledged and not yet in the file.
    size_t PendingCount();
    void SetRoomSize(int size) { m_RoomSize = size < 1 ? 1 : size; }
    // Places of a board whose changes are tracked for cached top lists (the largest page).
    void SetTopCount(size_t count);

    // Ranking ids starting with "country." keep one board per user region.
    static std::string Partition(const std::string& ranking_id, const std::string& geo);
    bool CommitScore(const std::string& bundle, const std::string& ranking, const std::string& partition,
                     const std::string& user, const std::vector<uint32_t>& scores,
                     const std::string& extends_info);
    // Places start..end (inclusive) in rank order: scores compared value by value, highest first,
    // ties by the earlier commit. `topVersion`, when given, receives the board's TopVersion
    // read together with the entries (0 for a board that does not exist).
    std::vector<Entry> Fetch(const std::string& bundle, const std::string& ranking,
                             const std::string& partition, uint32_t start, uint32_t end, uint32_t maxCount,
                             uint64_t* topVersion = nullptr);
    // The board's TopVersion (0 when it does not exist).
    uint64_t TopVersion(const std::string& bundle, const std::string& ranking, const std::string& partition);
    JoinResult Join(const JoinInput& in, std::string& roomId);
    // None when the room is unknown in that activity.
    std::optional<std::vector<Member>> FetchRoom(const std::string& bundle, const std::string& activity,
                                                 const std::string& roomId);
    // Oldest first: the periods whose end time has passed, with their best `top` entries by score.
    std::vector<Period> TopHistory(const std::string& bundle, const std::string& activity, int64_t nowSeconds,
                                   int top, int maxPeriods);
    // Deletes the rooms (with their members) whose period ended more than `keepSeconds` before
    // `nowSeconds`; the number of rooms deleted, or -1 on a storage failure.
    int64_t PruneRooms(int64_t nowSeconds, int64_t keepSeconds);

private:
    struct Pending {
        std::string bundle, ranking, partition, user, packed, info;
        int64_t seq = 0;
    };
    static std::string BoardKey(const std::string& bundle, const std::string& ranking,
                                const std::string& partition);
    RankingBoard& BoardFor(const std::string& key);
    int64_t NextSeq() { return ++m_Seq; }

    svc::Database m_Db;
    int m_RoomSize = 50;
    size_t m_TopCount = 1001;
    std::atomic<int64_t> m_Seq{0};

    std::mutex m_BoardsMutex;
    std::unordered_map<std::string, std::unique_ptr<RankingBoard>> m_Boards;

    std::mutex m_PendingMutex;
    std::unordered_map<std::string, Pending> m_Pending;  // latest commit per board and user
    std::mutex m_FlushMutex;                             // one batch at a time
    svc::PeriodicTask m_Writer;
    bool m_Open = false;
    std::atomic<bool> m_WriteFailing{false};
    std::mutex m_ProblemMutex;
    std::string m_Problem;
};

}  // namespace ranking
