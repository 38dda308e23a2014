/*
 * Plain data holders without behaviour. Lists and the member map are optional, so an absent one
 * can be told from an empty one, and integers start at zero. The order on the wire is set by the
 * code that writes a record, not by the order of its fields.
 */
#pragma once
// Entry records carried inside the backend's requests and responses; written and read inline
// by the record that holds them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/MessagePackWriter.h"

namespace Lumatra {

using TextMap = std::map<std::string, std::string>;

struct ServerUserInfo {
    Text userId, data;
};
struct UserEmail {
    Text id;
    int32_t category = 0;
    Text content;
};
struct UserStrategy {
    Text strategyId;
    int64_t remainingTime = 0;
    std::optional<std::vector<Text>> strategyInfoList;
};
struct TopInfo {
    Text encryptUserId, topData, teamId, teamName;
};
struct TeamTopInfo {
    Text id, name, logo;
    int32_t curMemberCount = 0, maxMemberCount = 0, score = 0;
};
struct Team {
    Text id, logo, name, description;
    int32_t maxMemberCount = 0, minJoinLevel = 0, score = 0, weekHelps = 0;
    Text leaderId;
    int32_t status = 0;
    std::optional<TextMap> memberDictionary;
};
struct TeamBaseInfo {
    Text id, logo, name;
    int32_t maxMemberCount = 0, curMemberCount = 0;
};
struct TeamMsg {
    Text id;
    int32_t category = 0;
    Text md5SenderId, senderNickname, content;
    int64_t createTime = 0;
};
struct FameMemberInfo {
    Text md5UserId, data;
};
struct FameInfo {
    int32_t index = 0;
    std::optional<std::vector<FameMemberInfo>> fameMemberInfoList;
};
struct CreateTeamParams {
    Text logo, name, description;
    int32_t status = 0, minJoinLevel = 0;
    Text data;
};
// Req_TeamEdit writes status before minJoinLevel, the reverse of the order here.
struct EditTeamParams {
    Text logo, description;
    int32_t minJoinLevel = 0, status = 0;
};
// Req_DataEvent writes each of these as an array of four texts; a field added here needs a larger
// count there.
struct DataEvent {
    Text projectId, userId, baseData, eventData;
};

}  // namespace Lumatra
