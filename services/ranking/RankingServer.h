#pragma once
// The HTTP face of ranking-service: verifies each request's signature, undoes scrambling and
// compression, answers with a protobuf body scrambled with the bundle id.
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "services/ranking/RankingStore.h"

namespace ranking {

struct RankingSettings {
    int roomSize = 50;         // members per activity room
    int historyTop = 3;        // entries per finished period in the top history
    int historyPeriods = 20;   // finished periods returned, newest kept
    uint32_t maxFetch = 1001;  // entries per ranking page
    // Bytes the answered ranking pages kept for repeated fetches may take at most (keys and
    // bodies); a page larger than this is answered but not kept.
    size_t pageCacheBytes = 32u << 20;
    // Bundle ids served; a request naming another is refused with 403.
    std::set<std::string> bundles = {kGameBundleId};
    // The game's own bundle id, the default of `bundles`.
    static constexpr const char* kGameBundleId = "com.quvane.ballchain";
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
    // Installs the routes on `server`.
    void Install(httplib::Server& server);
    // Seconds of the clock that decides which periods are finished; tests replace it.
    void SetClock(std::function<int64_t()> nowSeconds) { m_Now = std::move(nowSeconds); }
    // Bytes the kept pages take now.
    size_t CachedPageBytes();

private:
    // An answered page kept until the board's top changes.
    struct CachedPage {
        uint64_t version = 0;
        std::string body;
    };
    void Fetch(const httplib::Request& req, httplib::Response& res);

    RankingStore& m_Store;
    RankingSettings m_Settings;
    std::function<int64_t()> m_Now;
    std::mutex m_PagesMutex;
    std::map<std::string, CachedPage> m_Pages;
    size_t m_PageBytes = 0;
};

}  // namespace ranking
