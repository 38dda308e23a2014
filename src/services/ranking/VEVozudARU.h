/*
 * Declares the singleton through which the game reads and writes rankings and activity rooms. A
 * caller sets the identity with Init and the routine runner with setMonBehaviour, then makes a
 * request and gets the answer through the callback passed with it. The callbacks share one shape:
 * a success flag, a result code and an optional message, followed in the fetch and join calls by
 * an optional result. An absent list and an empty list are different values, so test the optional
 * before reading it.
 */
#pragma once
// The game's entrance to the ranking and activity-room service: world and country rankings,
// activity rooms and their past top lists. Every callback runs on the main thread, exactly once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/ranking/QVActivtyRoomInfo.h"
#include "services/ranking/QVHistoryRankingInfo.h"
#include "services/ranking/QVRankingInfo.h"

namespace plat {
// A forward declaration is enough because this header only passes a pointer to the component.
class Component;
}

class VEVozudARU : public Singleton<VEVozudARU> {
public:
    using Message = std::optional<std::string>;
    using onBoolCallback = std::function<void(bool isSucess, int code, const Message& message)>;
    using onFetchRankingCallback = std::function<void(bool isSucess, int code, const Message& message,
                                                      const std::optional<std::vector<QVRankingInfo>>& list)>;
    using onJoinActivityCallback = std::function<void(bool isSucess, int code, const Message& message,
                                                      const std::optional<std::string>& room_id)>;
    using onFetchActivityRoomCallback =
        std::function<void(bool isSucess, int code, const Message& message,
                           const std::optional<std::vector<QVActivtyRoomInfo>>& list)>;
    using onFetchActivityHistoryTopCallback =
        std::function<void(bool isSucess, int code, const Message& message,
                           const std::optional<std::vector<QVHistoryRankingInfo>>& list)>;
    // The transport's reply handler: (bytes or none, error text or none, result code).
    using onWebRequestCallback = std::function<void(const std::optional<std::string>& bytes,
                                                    const std::optional<std::string>& error, int code)>;

    void Init(const std::string& bundleId, const std::string& userId, const std::string& user_geo);
    // Changes the region on its own, without giving the bundle and user ids again as Init
    // requires.
    void setUserGeo(const std::string& user_geo);
    // The component that runs request routines (the app entry component).
    void setMonBehaviour(plat::Component* runner);

    void FetchRanking(const std::string& ranking_id, int32_t start, int32_t end,
                      onFetchRankingCallback callback);
    // The scores travel as a list, so one commit can carry several values for the same ranking.
    void CommitRankingScore(const std::string& userid, const std::string& ranking_id,
                            const std::vector<int32_t>& scores, const std::string& extends_info,
                            onBoolCallback callBack);
    // A room id goes in and an optional one comes back: read the room from the callback instead of
    // assuming the one passed. The end time and score are 64-bit, while weight and progress are
    // 32-bit.
    void JoinActivity(const std::string& user_id, int32_t active, const std::string& activity_id,
                      int32_t weight, int64_t end_time, const std::string& extends_info, int32_t progress,
                      const std::string& room_id, int64_t score, const std::string& tag,
                      onJoinActivityCallback callBack);
    void FetchActivityRoom(const std::string& activity_id, const std::string& room_id,
                           onFetchActivityRoomCallback callBack);
    void FetchActivityHistoryTop(const std::string& activity_id, onFetchActivityHistoryTopCallback callBack);
};
