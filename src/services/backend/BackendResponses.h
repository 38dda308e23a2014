/*
 * Defines the typed results of backend calls and ties each to the reading routine for its layout.
 * Layouts shared by several operations live in an intermediate struct with a protected reader, and
 * small final structs supply the log name and, where it varies, the success code.
 * CustomResolver::Decode default-constructs a record and calls Deserialize once, so the initial
 * values here are what a caller sees when the payload is not read. Check the code before relying
 * on the payload fields.
 */
#pragma once
// The backend's response records: an array whose first value is the result code, then a layout
// only the record knows. Records with payload stop at nil or at a code other than their success code.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/BackendRecords.h"
#include "services/backend/Constants.h"
#include "services/backend/CustomResolver.h"

namespace Lumatra {

struct ResponseBase : ICustomDeserialize {
    // Stays 0 until ReadEnvelope runs; 0 is not among the success codes used here.
    int32_t code = 0;

protected:
    // Log line, array header (count unused) and code.
    void ReadEnvelope(MessagePackReader& reader, const char* name);
    // True when the payload follows: no nil after the code and `code` is one of the success codes.
    bool PayloadFollows(MessagePackReader& reader, int32_t success, int32_t alsoSuccess = -1);
};

// Records that carry nothing after the code.
#define LUMATRA_BARE_RESPONSE(Name)                                                           \
    struct Name final : ResponseBase {                                                        \
        void Deserialize(MessagePackReader& reader) override { ReadEnvelope(reader, #Name); } \
    };
// Anything a reply carries after the code stays unread in these records. That does not affect
// later replies, because Decode creates a new reader for each one.
LUMATRA_BARE_RESPONSE(Res_UserDelete)
LUMATRA_BARE_RESPONSE(Res_EmailComplete)
LUMATRA_BARE_RESPONSE(Res_EmailMultiComplete)
LUMATRA_BARE_RESPONSE(Res_TeamEdit)
LUMATRA_BARE_RESPONSE(Res_TeamLeave)
LUMATRA_BARE_RESPONSE(Res_TeamKickMember)
LUMATRA_BARE_RESPONSE(Res_TeamGivingLife)
LUMATRA_BARE_RESPONSE(Res_GroupSaveData)
LUMATRA_BARE_RESPONSE(Res_DataEvent)
#undef LUMATRA_BARE_RESPONSE

struct UserResponse : ResponseBase {
    // Set only when the payload was read in full.
    std::optional<ServerUserInfo> serverUserInfo;

protected:
    void ReadUser(MessagePackReader& reader, const char* name, int32_t success);
};
// The stringized struct name becomes the log name, so the two cannot drift apart.
#define LUMATRA_USER_RESPONSE(Name, Success)                                                       \
    struct Name final : UserResponse {                                                             \
        void Deserialize(MessagePackReader& reader) override { ReadUser(reader, #Name, Success); } \
    };
// The success code differs by operation: the first four expect 200, the last three 100. A
// Res_UserSaveData reply with code 200 would therefore leave serverUserInfo unset.
LUMATRA_USER_RESPONSE(Res_UserRegister, 200)
LUMATRA_USER_RESPONSE(Res_UserUidLogin, 200)
LUMATRA_USER_RESPONSE(Res_UserLogin, 200)
LUMATRA_USER_RESPONSE(Res_QueryUserData, 200)
LUMATRA_USER_RESPONSE(Res_UserSaveData, 100)
LUMATRA_USER_RESPONSE(Res_UserOverrideData, 100)
LUMATRA_USER_RESPONSE(Res_UserUidBind, 100)
#undef LUMATRA_USER_RESPONSE

using TopInfoMap = std::map<int32_t, std::vector<TopInfo>>;
using TeamTopInfoMap = std::map<int32_t, std::vector<TeamTopInfo>>;

// Each field is filled by its own key of the launch map, apart from the two top maps and
// refreshSecond, which arrive together under one key. An unset optional means that its section was
// missing, was empty in the case of emails and strategies, or that the whole payload was not read.
struct Res_Launch final : ResponseBase {
    int64_t serverTime = 0;
    std::optional<std::vector<UserEmail>> userEmailsList;
    std::optional<TopInfoMap> topInfoDictionary;
    std::optional<TeamTopInfoMap> teamTopInfoDictionary;
    std::optional<std::vector<UserStrategy>> userStrategyList;
    int32_t refreshSecond = 0;
    std::optional<ServerUserInfo> serverUserInfo;
    Text userTeamId;
    void Deserialize(MessagePackReader& reader) override;
};

struct Res_EmailQuery final : ResponseBase {
    std::optional<std::vector<UserEmail>> userEmailsList;
    void Deserialize(MessagePackReader& reader) override;
};

struct Res_TopInfo final : ResponseBase {
    // Both maps must start present, because Deserialize dereferences them without creating them
    // first. Res_Launch starts them unset and creates them while reading.
    std::optional<TopInfoMap> topInfoDictionary = TopInfoMap{};
    std::optional<TeamTopInfoMap> teamTopInfoDictionary = TeamTopInfoMap{};
    int32_t refreshSecond = 0;
    int64_t curServerTime = 0;
    void Deserialize(MessagePackReader& reader) override;
};

struct TeamResponse : ResponseBase {
    // Starts present because ReadTeam writes through it, so has_value() does not show whether a
    // team was received.
    std::optional<Team> team = Team{};

protected:
    // A negative alsoSuccess leaves 200 as the only success code.
    void ReadTeam(MessagePackReader& reader, const char* name, int32_t alsoSuccess);
};
struct Res_TeamCreate final : TeamResponse {
    // Code 1005 also brings a team, so callers that test for 200 alone would overlook a team that
    // was read.
    void Deserialize(MessagePackReader& reader) override { ReadTeam(reader, "Res_TeamCreate", 1005); }
};
struct Res_TeamJoin final : TeamResponse {
    void Deserialize(MessagePackReader& reader) override { ReadTeam(reader, "Res_TeamJoin", -1); }
};
struct Res_TeamQueryInfo final : TeamResponse {
    void Deserialize(MessagePackReader& reader) override { ReadTeam(reader, "Res_TeamQueryInfo", -1); }
};

struct TeamListResponse : ResponseBase {
    // Must start present, since ReadList appends without creating it.
    std::optional<std::vector<TeamBaseInfo>> teamBaseInfoList = std::vector<TeamBaseInfo>{};

protected:
    void ReadList(MessagePackReader& reader, const char* name);
};
struct Res_TeamQuery final : TeamListResponse {
    void Deserialize(MessagePackReader& reader) override { ReadList(reader, "Res_TeamQuery"); }
};
struct Res_TeamSearch final : TeamListResponse {
    void Deserialize(MessagePackReader& reader) override { ReadList(reader, "Res_TeamSearch"); }
};

struct TeamMsgResponse : ResponseBase {
    // Must start present for ReadMsgs; it is empty both after a failure and when there are no
    // messages.
    std::optional<std::vector<TeamMsg>> teamMsgList = std::vector<TeamMsg>{};
    int64_t serverTime = 0;

protected:
    void ReadMsgs(MessagePackReader& reader, const char* name);
};
struct Res_TeamQueryMsg final : TeamMsgResponse {
    void Deserialize(MessagePackReader& reader) override { ReadMsgs(reader, "Res_TeamQueryMsg"); }
};
struct Res_TeamChat final : TeamMsgResponse {
    void Deserialize(MessagePackReader& reader) override { ReadMsgs(reader, "Res_TeamChat"); }
};
struct Res_TeamApplyHelps final : TeamMsgResponse {
    void Deserialize(MessagePackReader& reader) override { ReadMsgs(reader, "Res_TeamApplyHelps"); }
};

struct Res_GroupInfo final : ResponseBase {
    Text groupId;
    // Unlike the team and message lists, this starts unset and is created only once the payload is
    // known to follow.
    std::optional<TextMap> memberInfoDict;
    void Deserialize(MessagePackReader& reader) override;
};

struct Res_FameInfo final : ResponseBase {
    // Starts present for the appends in Deserialize, with one element per index in reply order.
    std::optional<std::vector<FameInfo>> fameInfosList = std::vector<FameInfo>{};
    void Deserialize(MessagePackReader& reader) override;
};

struct Res_QueryServerTime final : ResponseBase {
    int64_t curServerTime = 0;
    void Deserialize(MessagePackReader& reader) override;
};

}  // namespace Lumatra
