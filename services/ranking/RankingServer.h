#pragma once
// The HTTP face of ranking-service: verifies each request's signature, undoes scrambling and
// compression, answers with a protobuf body scrambled with the bundle id.
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <string>

#include "services/ranking/RankingStore.h"

namespace ranking {

struct RankingSettings {
    int roomSize = 50;         // members per activity room
    int historyTop = 3;        // entries per finished period in the top history
    int historyPeriods = 20;   // finished periods returned, newest kept
    uint32_t maxFetch = 1001;  // entries per ranking page
};

class RankingServer {
public:
    // Statuses of refused requests.
    static constexpr int kBadSignature = 401;
    static constexpr int kMalformed = 400;
    static constexpr int kWrongBundle = 403;
    static constexpr int kJoinRefused = 802;  // unknown or full room
    static constexpr int kStoreFailed = 500;

    RankingServer(RankingStore& store, RankingSettings settings);
    // Installs the routes and the shared limits on `server`.
    void Install(httplib::Server& server);
    // Seconds of the clock that decides which periods are finished; tests replace it.
    void SetClock(std::function<int64_t()> nowSeconds) { m_Now = std::move(nowSeconds); }

private:
    RankingStore& m_Store;
    RankingSettings m_Settings;
    std::function<int64_t()> m_Now;
};

}  // namespace ranking
