/*
 * Declares the request types of the backend client through one macro, giving each its fields and a
 * Serialize override. A caller fills the fields and hands the record to CustomResolver::Encode,
 * which finds the override through the ICustomSerialize base and returns the bytes that
 * HttpTools::SendPost scrambles and posts. Since values travel without names, the order in which
 * Serialize writes them is the format, and the receiver can tell fields apart by position alone.
 */
#pragma once
// The backend's request records. Each writes its values as bare positional MessagePack values,
// configuration values read from the client's current SdkConfig at the moment of writing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/BackendRecords.h"
#include "services/backend/CustomResolver.h"

namespace Lumatra {

// The variadic part carries the field declarations, so a comma inside a template argument list
// passes through intact, and each field needs its own semicolon. Only the declaration of Serialize
// is generated: a record added here also needs a definition of its override, or the program fails
// to link once the record is used.
#define LUMATRA_REQUEST(Name, ...)                                \
    struct Name final : ICustomSerialize {                        \
        __VA_ARGS__                                               \
        void Serialize(MessagePackWriter& writer) const override; \
    };

// With no variadic part the struct holds nothing but its override. In the records below, integers
// start at 0 and optional lists start unset, except in Req_DataEvent, whose list starts present
// but empty.
LUMATRA_REQUEST(Req_UserRegister)
LUMATRA_REQUEST(Req_UserUidLogin, Text uid; Text uidCategory;)
LUMATRA_REQUEST(Req_UserLogin, Text userId;)
LUMATRA_REQUEST(Req_UserSaveData, Text userId; Text data;)
LUMATRA_REQUEST(Req_UserOverrideData, Text userId; Text data;)
LUMATRA_REQUEST(Req_QueryUserData, Text userId;)
LUMATRA_REQUEST(Req_UserUidBind, Text userId; Text uid; Text uidCategory;)
LUMATRA_REQUEST(Req_UserDelete, Text userId;)
LUMATRA_REQUEST(Req_Launch, Text userId; std::optional<std::vector<int32_t>> keyList;
                std::optional<std::vector<int32_t>> topCategoryList;)
LUMATRA_REQUEST(Req_TopInfo, Text userId; std::optional<std::vector<int32_t>> topCategoryList;)
LUMATRA_REQUEST(Req_FameInfo)
LUMATRA_REQUEST(Req_QueryServerTime)
LUMATRA_REQUEST(Req_EmailQuery, Text userId;)
LUMATRA_REQUEST(Req_UserEmailComplete, Text userId; Text emailId; Text data;)
LUMATRA_REQUEST(Req_UserEmailMultiComplete, Text userId; std::optional<std::vector<Text>> emailIdlList;
                Text data;)
LUMATRA_REQUEST(Req_TeamCreate, Text userId; std::optional<CreateTeamParams> createTeamParams;)
LUMATRA_REQUEST(Req_TeamEdit, Text userId; std::optional<EditTeamParams> editTeamParams;)
LUMATRA_REQUEST(Req_TeamJoin, Text userId; Text teamId;)
LUMATRA_REQUEST(Req_TeamLeave, Text userId;)
LUMATRA_REQUEST(Req_TeamKickMember, Text userId; Text kickMd5UserId;)
LUMATRA_REQUEST(Req_TeamQuery, Text userId;)
LUMATRA_REQUEST(Req_TeamQueryInfo, Text teamId;)
LUMATRA_REQUEST(Req_TeamSearch, Text searchName;)
LUMATRA_REQUEST(Req_TeamQueryMsg, Text userId;)
LUMATRA_REQUEST(Req_TeamChat, Text userId; Text content;)
LUMATRA_REQUEST(Req_TeamApplyHelps, Text userId;)
LUMATRA_REQUEST(Req_TeamGivingLife, Text userId; Text teamMsgId;)
LUMATRA_REQUEST(Req_GroupJoin, Text userId; int64_t startTime = 0; int64_t endTime = 0; Text data;
                int32_t category = 0;)
LUMATRA_REQUEST(Req_GroupQuery, Text groupId; int32_t category = 0;)
LUMATRA_REQUEST(Req_GroupQueryByCode, Text userId; int64_t startTime = 0; int64_t endTime = 0;
                int32_t category = 0;)
LUMATRA_REQUEST(Req_GroupSaveData, Text userId; Text groupId; Text data; int32_t category = 0;)
LUMATRA_REQUEST(Req_DataEvent, std::optional<std::vector<std::optional<DataEvent>>> dataEventList =
                                   std::vector<std::optional<DataEvent>>{};)

#undef LUMATRA_REQUEST

}  // namespace Lumatra
