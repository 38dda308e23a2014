#pragma once
// Identity settings of the ranking client, its request builders and the signed, scrambled POST
// that every operation ends in.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Handle.h"
#include "services/ranking/VEVozudARU.h"

namespace plat {
class Component;
class RetryBackoff;
}  // namespace plat

class QVRWebRequestMgr : public Singleton<QVRWebRequestMgr> {
public:
    // Bodies longer than this are sent gzip-compressed.
    static constexpr size_t kCompressAbove = 1024;
    static constexpr int kTimeoutSeconds = 8;
    // A ranking page of 1001 entries stays far below this; a longer answer fails the request.
    static constexpr size_t kMaxAnswerBytes = 4u << 20;
    // Result codes the transport hands to reply handlers besides HTTP statuses.
    static constexpr int kCodeOk = 200;
    static constexpr int kCodeEmptyBody = 2001;
    static constexpr int kCodeNetwork = 4000;

    // The ranking service's retry pause, shared by every ranking request.
    static plat::RetryBackoff& Backoff();

    void setBundleId(const std::string& v);
    void setUserId(const std::string& v);
    void setUserGeo(const std::string& v);
    void setMonBehaviour(plat::Component* runner);
    const std::string& bundle_id() const { return m_BundleId; }
    const std::string& userId() const { return m_UserId; }
    const std::string& userGeo() const { return m_UserGeo; }
    bool HasRunner() const;

    // The request routine of one POST; nothing is sent until the returned routine is run.
    std::function<void()> IEWebRequest(std::string url, std::string bytes,
                                       VEVozudARU::onWebRequestCallback handler);
    static std::string compress(const std::string& bytes);

    // Request builders of the facade's operations (same parameters; JoinActivity takes active first).
    void FetchRanking(const std::string& ranking_id, int32_t start, int32_t end,
                      VEVozudARU::onFetchRankingCallback callback);
    void CommitRankingScore(const std::string& userid, const std::string& ranking_id,
                            const std::vector<int32_t>& scores, const std::string& extends_info,
                            VEVozudARU::onBoolCallback callBack);
    void JoinActivity(int32_t active, const std::string& user_id, const std::string& activity_id,
                      int32_t weight, int64_t end_time, const std::string& extends_info, int32_t progress,
                      const std::string& room_id, int64_t score, const std::string& tag,
                      VEVozudARU::onJoinActivityCallback callBack);
    void FetchActivityRoom(const std::string& activity_id, const std::string& room_id,
                           VEVozudARU::onFetchActivityRoomCallback callBack);
    void FetchActivityHistoryTop(const std::string& activity_id,
                                 VEVozudARU::onFetchActivityHistoryTopCallback callBack);

private:
    // Runs the routine on the runner; without one, fails the call at once through `fail`.
    void Start(std::function<void()> routine, const std::function<void()>& fail);

    plat::Handle<plat::Component> m_Runner;
    std::string m_BundleId, m_UserId, m_UserGeo;
};
