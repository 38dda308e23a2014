#pragma once
// Addresses of the ranking and activity-room service: a base address (a setting) and one path per action.
#include <string>

class QVRURLConfig {
public:
    enum class TAction {
        COMMIT_ACTIVITY_SCORE = 0,
        FETCH_ACTIVITY_ROOM = 1,
        FETCH_TOP_HISTORY = 2,
        JOIN_ACTIVITY = 3,
        FETCH_ACTIVITY = 4,
        FETCH_RANKING = 5,
        COMMIT_RANKING_SCORE = 6,
    };

    // The service's base address, ending in "/"; defaults to a ranking-service on this machine.
    static const std::string& BaseUrl() { return s_BaseUrl; }
    static void SetBaseUrl(std::string url);

    static std::string GetRankingUrlAction(TAction action);
    static std::string GetActivityUrlAction(TAction action);

private:
    static inline std::string s_BaseUrl = "http://127.0.0.1:8610/";
};

class EnumExtend {
public:
    // The path text attached to an action.
    static std::string MemberStr(QVRURLConfig::TAction action);
};
