/*
 * Serves score commits, ranking pages, activity rooms and period history over HTTP. Each route
 * first passes Accept, which checks the signature, undoes the XOR and gzip and parses the message;
 * the handler then checks ids and sizes, asks the store, and sends any body XORed with the same
 * bundle id. Fetch also keeps encoded pages under m_PagesMutex, each tagged with the board's top
 * version, and reuses one only while that version still matches. The constructor hands the store
 * the room size and the page limit, so the tracked top and the cacheable range agree.
 */
#include "services/ranking/RankingServer.h"

#include <algorithm>
#include <chrono>

#include "platform/net/Gzip.h"
#include "platform/net/Md5.h"
#include "rankinglist.pb.h"
#include "services/common/ServiceHost.h"

namespace pb = com::corvane::rankinglist::r;

namespace ranking {

namespace {

constexpr size_t kMaxIdBytes = 128;
constexpr size_t kMaxInfoBytes = 16 * 1024;
constexpr size_t kMaxScores = 16;
constexpr size_t kMaxInflated = 1u << 20;
constexpr size_t kMaxCachedPages = 256;

// XOR is its own inverse, so the same call scrambles and unscrambles. The key must not be empty,
// since the index is taken modulo its size; Accept refuses an empty bundle id before it gets here.
void Xor(std::string& body, const std::string& key) {
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(body[i] ^ key[i % key.size()]);
}

// Takes only the 36-character form with dashes at 8, 13, 18 and 23 and lowercase hex digits
// elsewhere; an uppercase digit is refused.
bool IsNonce(const std::string& n) {
    if (n.size() != 36) return false;
    for (size_t i = 0; i < n.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = n[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Checks signature, bundle and limits, and parses the body as Req; false after setting the status.
template <typename Req>
bool Accept(const httplib::Request& req, httplib::Response& res, const RankingSettings& settings, Req& msg) {
    const std::string bid = req.get_header_value("x-ass-bid");
    const std::string nid = req.get_header_value("x-ass-nid");
    const std::string sn = req.get_header_value("x-ass-sn");
    // The digest covers the body as it arrived, still scrambled and compressed, followed by the
    // nonce, so this check has to come before any decoding.
    if (bid.empty() || bid.size() > kMaxIdBytes || !IsNonce(nid) || sn.size() != 32 || req.body.empty() ||
        plat::Md5::Hex(req.body + nid) != sn) {
        res.status = RankingServer::kBadSignature;
        return false;
    }
    if (!settings.bundles.count(bid)) {
        res.status = RankingServer::kWrongBundle;
        return false;
    }
    std::string body = req.body;
    Xor(body, bid);
    if (req.has_header("x-svc-gzip")) {
        // The sender compresses first and scrambles afterwards, so unscrambling comes before this.
        // kMaxInflated, 1 MiB, is handed over as the output limit.
        auto inflated = plat::Gzip::Decompress(body, kMaxInflated);
        if (!inflated) {
            res.status = RankingServer::kMalformed;
            return false;
        }
        body = std::move(*inflated);
    }
    if (!msg.ParseFromString(body)) {
        res.status = RankingServer::kMalformed;
        return false;
    }
    // The header chose the XOR key and the served bundle; the message must name the same one,
    // because handlers use m.bundle_id() for store lookups and for scrambling the reply.
    if (msg.bundle_id() != bid) {
        res.status = RankingServer::kWrongBundle;
        return false;
    }
    return true;
}

bool TooLong(const std::string& s, size_t limit = kMaxIdBytes) {
    return s.size() > limit;
}

void Reply(httplib::Response& res, const google::protobuf::MessageLite& msg, const std::string& bid) {
    std::string body = msg.SerializeAsString();
    Xor(body, bid);
    res.status = 200;
    res.set_content(body, "application/octet-stream");
}

}  // namespace

RankingServer::RankingServer(RankingStore& store, RankingSettings settings)
    : m_Store(store), m_Settings(settings), m_Now([] {
          return std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
              .count();
      }) {
    m_Store.SetRoomSize(m_Settings.roomSize);
    m_Store.SetTopCount(m_Settings.maxFetch);
}

void RankingServer::Install(httplib::Server& server) {
    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        svc::ServiceHost::TakeContentEncoding(req);
        return httplib::Server::HandlerResponse::Unhandled;
    });

    server.Post("/v1/r/commit", [this](const httplib::Request& req, httplib::Response& res) {
        pb::RankingScoreCommitReq m;
        if (!Accept(req, res, m_Settings, m)) return;
        // Between 1 and 16 scores are accepted; the info text has its own limit of 16 KiB, while
        // the ids use the 128-byte default.
        if (m.ranking_id().empty() || m.user_id().empty() || m.score_size() == 0 || TooLong(m.ranking_id()) ||
            TooLong(m.user_id()) || TooLong(m.user_geo()) || TooLong(m.extends_info(), kMaxInfoBytes) ||
            static_cast<size_t>(m.score_size()) > kMaxScores) {
            res.status = kMalformed;
            return;
        }
        std::vector<uint32_t> scores(m.score().begin(), m.score().end());
        if (!m_Store.CommitScore(m.bundle_id(), m.ranking_id(),
                                 RankingStore::Partition(m.ranking_id(), m.user_geo()), m.user_id(), scores,
                                 m.extends_info())) {
            res.status = kStoreFailed;
            return;
        }
        res.status = 200;  // success without data
    });

    server.Post("/v1/r/fetch",
                [this](const httplib::Request& req, httplib::Response& res) { Fetch(req, res); });

    server.Post("/v2/a/join", [this](const httplib::Request& req, httplib::Response& res) {
        pb::JoinActivityReqV2 m;
        if (!Accept(req, res, m_Settings, m)) return;
        if (m.activity_id().empty() || m.user_id().empty() || TooLong(m.activity_id()) ||
            TooLong(m.user_id()) || TooLong(m.room_id()) || TooLong(m.tag()) ||
            TooLong(m.extends_info(), kMaxInfoBytes)) {
            res.status = kMalformed;
            return;
        }
        RankingStore::JoinInput in{m.bundle_id(), m.activity_id(),  m.user_id(),  m.room_id(),
                                   m.tag(),       m.extends_info(), m.end_time(), m.score(),
                                   m.weight(),    m.active(),       m.progress()};
        std::string roomId;
        switch (m_Store.Join(in, roomId)) {
            case RankingStore::JoinResult::Ok: {
                pb::JoinActivityResp out;
                out.set_room_id(roomId);
                Reply(res, out, m.bundle_id());
                return;
            }
            case RankingStore::JoinResult::RoomUnknown:
            case RankingStore::JoinResult::RoomFull:
                res.status = kJoinRefused;
                return;
            case RankingStore::JoinResult::Failed:
                res.status = kStoreFailed;
                return;
        }
    });

    server.Post("/v2/a/fetchRoom", [this](const httplib::Request& req, httplib::Response& res) {
        pb::FetchActivityRoomReq m;
        if (!Accept(req, res, m_Settings, m)) return;
        if (m.activity_id().empty() || m.room_id().empty() || TooLong(m.activity_id()) ||
            TooLong(m.room_id())) {
            res.status = kMalformed;
            return;
        }
        auto members = m_Store.FetchRoom(m.bundle_id(), m.activity_id(), m.room_id());
        // An empty optional means no such room for this bundle and activity, which is answered
        // differently from a room without members.
        if (!members) {
            res.status = kJoinRefused;
            return;
        }
        pb::FetchActivityRoomResp out;
        for (auto& mem : *members) {
            auto* info = out.add_activity_room_info();
            info->set_user_id(mem.user_id);
            info->set_extends_info(mem.extends_info);
        }
        Reply(res, out, m.bundle_id());
    });

    server.Post("/v2/a/fetchTopHistory", [this](const httplib::Request& req, httplib::Response& res) {
        pb::ActivityHistoryTopReq m;
        if (!Accept(req, res, m_Settings, m)) return;
        if (m.activity_id().empty() || TooLong(m.activity_id())) {
            res.status = kMalformed;
            return;
        }
        pb::ActivityHistoryTopResp out;
        for (auto& p : m_Store.TopHistory(m.bundle_id(), m.activity_id(), m_Now(), m_Settings.historyTop,
                                          m_Settings.historyPeriods)) {
            auto* h = out.add_list();
            h->set_end_time(p.end_time);
            for (auto& text : p.players) h->add_player_list(text);
        }
        Reply(res, out, m.bundle_id());
    });
}

void RankingServer::Fetch(const httplib::Request& req, httplib::Response& res) {
    pb::FetchRankingReq m;
    if (!Accept(req, res, m_Settings, m)) return;
    if (m.ranking_id().empty() || TooLong(m.ranking_id()) || TooLong(m.user_geo())) {
        res.status = kMalformed;
        return;
    }
    const std::string part = RankingStore::Partition(m.ranking_id(), m.user_geo());
    // Pages inside the tracked top are kept encoded until a change reaches them.
    const uint64_t count =
        m.end() < m.start() ? 0 : std::min<uint64_t>(uint64_t(m.end()) - m.start() + 1, m_Settings.maxFetch);
    // The end is inclusive: start 0, end 1000 gives 1001 entries and fits a maxFetch of 1001,
    // while start 1, end 1001 gives 1001 as well but reaches place 1001, outside the tracked top,
    // so it bypasses the cache.
    const bool cacheable = count > 0 && m.start() + count <= m_Settings.maxFetch;
    std::string key;
    if (cacheable) {
        // The clipped count is part of the key, so with a maxFetch of 1001 the ranges 0 to 1000
        // and 0 to 5000 share one page. The bundle id belongs in it too, because the kept body is
        // already scrambled with that id.
        key = m.bundle_id() + '\0' + m.ranking_id() + '\0' + part + '\0' + std::to_string(m.start()) + ':' +
              std::to_string(count);
        // Asked before m_PagesMutex is taken, so the page lock is not held while the store's lock
        // is waited for. Version 0 stands for a board that does not exist yet and never matches.
        uint64_t version = m_Store.TopVersion(m.bundle_id(), m.ranking_id(), part);
        std::lock_guard<std::mutex> lock(m_PagesMutex);
        auto it = m_Pages.find(key);
        if (version != 0 && it != m_Pages.end() && it->second.version == version) {
            res.status = 200;
            res.set_content(it->second.body, "application/octet-stream");
            return;
        }
    }
    // The store sets this under the same lock as it reads the rows. The earlier version cannot be
    // used for the new page: a commit in between would label newer rows with an old number.
    uint64_t version = 0;
    pb::FetchRankingResp out;
    for (auto& e : m_Store.Fetch(m.bundle_id(), m.ranking_id(), part, m.start(), m.end(), m_Settings.maxFetch,
                                 &version)) {
        auto* info = out.add_userinfos();
        info->set_user_id(e.user_id);
        for (uint32_t s : e.scores) info->add_scores(s);
        info->set_extends_info(e.extends_info);
    }
    Reply(res, out, m.bundle_id());
    if (cacheable && version != 0) {
        std::lock_guard<std::mutex> lock(m_PagesMutex);
        const size_t size = key.size() + res.body.size();
        auto it = m_Pages.find(key);
        if (it != m_Pages.end()) {
            if (it->second.version > version) return;  // a newer answer is kept already
            // m_PageBytes is the sum of key and body sizes over m_Pages, so each erase and insert
            // has to adjust it in the same locked section.
            m_PageBytes -= key.size() + it->second.body.size();
            m_Pages.erase(it);
        }
        if (size > m_Settings.pageCacheBytes) return;
        if (m_Pages.size() >= kMaxCachedPages) {
            m_Pages.clear();
            m_PageBytes = 0;
        }
        // Older pages make room; any page is refetched from the store when asked again.
        while (!m_Pages.empty() && m_PageBytes + size > m_Settings.pageCacheBytes) {
            // The page given up is the one whose key sorts first; its size is read before the
            // erase ends the iterator's life.
            auto victim = m_Pages.begin();
            m_PageBytes -= victim->first.size() + victim->second.body.size();
            m_Pages.erase(victim);
        }
        m_Pages.emplace(key, CachedPage{version, res.body});
        m_PageBytes += size;
    }
}

size_t RankingServer::CachedPageBytes() {
    std::lock_guard<std::mutex> lock(m_PagesMutex);
    return m_PageBytes;
}

}  // namespace ranking
