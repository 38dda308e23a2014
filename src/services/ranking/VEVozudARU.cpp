/*
 * Gives callers a thin front to the ranking client: each call goes on to the one QVRWebRequestMgr,
 * which keeps the settings, checks the inputs and sends the request. Call Init and setMonBehaviour
 * before the first operation, since a missing bundle id or runner is answered with a failure
 * through the callback.
 */
#include "services/ranking/VEVozudARU.h"

#include "services/ranking/QVRWebRequestMgr.h"

void VEVozudARU::Init(const std::string& bundleId, const std::string& userId, const std::string& user_geo) {
    auto& mgr = QVRWebRequestMgr::Instance();
    // Empty values are accepted here and reported only by an operation that needs them: 201 for
    // the bundle id, 203 for the geo, and 205 for the user id if the call passes none either.
    mgr.setBundleId(bundleId);
    mgr.setUserId(userId);
    mgr.setUserGeo(user_geo);
}

void VEVozudARU::setUserGeo(const std::string& user_geo) {
    QVRWebRequestMgr::Instance().setUserGeo(user_geo);
}

void VEVozudARU::setMonBehaviour(plat::Component* runner) {
    QVRWebRequestMgr::Instance().setMonBehaviour(runner);
}

void VEVozudARU::FetchRanking(const std::string& ranking_id, int32_t start, int32_t end,
                              onFetchRankingCallback callback) {
    QVRWebRequestMgr::Instance().FetchRanking(ranking_id, start, end, std::move(callback));
}

void VEVozudARU::CommitRankingScore(const std::string& userid, const std::string& ranking_id,
                                    const std::vector<int32_t>& scores, const std::string& extends_info,
                                    onBoolCallback callBack) {
    QVRWebRequestMgr::Instance().CommitRankingScore(userid, ranking_id, scores, extends_info,
                                                    std::move(callBack));
}

void VEVozudARU::JoinActivity(const std::string& user_id, int32_t active, const std::string& activity_id,
                              int32_t weight, int64_t end_time, const std::string& extends_info,
                              int32_t progress, const std::string& room_id, int64_t score,
                              const std::string& tag, onJoinActivityCallback callBack) {
    // active, weight and progress are all int32_t, so swapping two of them would still compile.
    QVRWebRequestMgr::Instance().JoinActivity(active, user_id, activity_id, weight, end_time, extends_info,
                                              progress, room_id, score, tag, std::move(callBack));
}

void VEVozudARU::FetchActivityRoom(const std::string& activity_id, const std::string& room_id,
                                   onFetchActivityRoomCallback callBack) {
    QVRWebRequestMgr::Instance().FetchActivityRoom(activity_id, room_id, std::move(callBack));
}

void VEVozudARU::FetchActivityHistoryTop(const std::string& activity_id,
                                         onFetchActivityHistoryTopCallback callBack) {
    // The callback is this method's own copy, so it can be moved on.
    QVRWebRequestMgr::Instance().FetchActivityHistoryTop(activity_id, std::move(callBack));
}
