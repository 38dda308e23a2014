#pragma once
// SQLite storage of ranking-service: ranking entries, activity rooms with their members, and
// the top players of finished periods. Every method is safe to call from several threads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/common/Database.h"

namespace ranking {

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

    bool Open(const std::string& path, std::string& error);
    void SetRoomSize(int size) { m_RoomSize = size < 1 ? 1 : size; }

    // Ranking ids starting with "country." keep one board per user region.
    static std::string Partition(const std::string& ranking_id, const std::string& geo);
    bool CommitScore(const std::string& bundle, const std::string& ranking, const std::string& partition,
                     const std::string& user, const std::vector<uint32_t>& scores,
                     const std::string& extends_info);
    // Places start..end (inclusive) in rank order: scores compared value by value, highest first,
    // ties by the earlier commit.
    std::vector<Entry> Fetch(const std::string& bundle, const std::string& ranking,
                             const std::string& partition, uint32_t start, uint32_t end, uint32_t maxCount);
    JoinResult Join(const JoinInput& in, std::string& roomId);
    // None when the room is unknown in that activity.
    std::optional<std::vector<Member>> FetchRoom(const std::string& bundle, const std::string& activity,
                                                 const std::string& roomId);
    // Oldest first: the periods whose end time has passed, with their best `top` entries by score.
    std::vector<Period> TopHistory(const std::string& bundle, const std::string& activity, int64_t nowSeconds,
                                   int top, int maxPeriods);

private:
    int64_t NextSeq();
    svc::Database m_Db;
    int m_RoomSize = 50;
    int64_t m_Seq = 0;
};

}  // namespace ranking
