/*
 * Joins the base address, shared by the whole process, with the path of an action; a new base
 * affects only addresses built after it is set.
 */
#include "services/ranking/QVRURLConfig.h"

void QVRURLConfig::SetBaseUrl(std::string url) {
    // The paths have no leading slash, so the base must end in one; an empty base stays empty.
    if (!url.empty() && url.back() != '/') url.push_back('/');
    s_BaseUrl = std::move(url);
}

std::string QVRURLConfig::GetRankingUrlAction(TAction action) {
    return s_BaseUrl + EnumExtend::MemberStr(action);
}

std::string QVRURLConfig::GetActivityUrlAction(TAction action) {
    return s_BaseUrl + EnumExtend::MemberStr(action);
}

std::string EnumExtend::MemberStr(QVRURLConfig::TAction action) {
    using A = QVRURLConfig::TAction;
    switch (action) {
        case A::COMMIT_ACTIVITY_SCORE:
            return "v2/a/commit";
        case A::FETCH_ACTIVITY_ROOM:
            return "v2/a/fetchRoom";
        case A::FETCH_TOP_HISTORY:
            return "v2/a/fetchTopHistory";
        case A::JOIN_ACTIVITY:
            return "v2/a/join";
        case A::FETCH_ACTIVITY:
            return "v2/a/fetch";
        case A::FETCH_RANKING:
            return "v1/r/fetch";
        case A::COMMIT_RANKING_SCORE:
            return "v1/r/commit";
    }
    // Reached only by a value outside the enumerators, such as a cast 7, which gives "7".
    return std::to_string(static_cast<int>(action));
}
