/*
 * Writes the body of each backend request to a MessagePackWriter, taking shared values from the
 * SDK configuration and the rest from the request's own fields. Integers go out without a name, so
 * the order of the calls is the layout, and moving one changes the message. Small helpers write
 * the openings that several requests share, and all but the data event request start with
 * projectId. A missing configuration or required part throws MessagePackError, possibly after some
 * fields are written, so the writer's content is then incomplete.
 */
#include "services/backend/BackendRequests.h"

#include <algorithm>
#include <cctype>

#include "services/backend/LumatraSdk.h"

namespace Lumatra {

namespace {

// Looked up anew on each call, and throws instead of returning a null pointer, so the serializers
// can use the result directly.
const SdkConfig& Cfg() {
    const SdkConfig* c = LumatraSdk::GetSDKConfig();
    if (!c) throw MessagePackError("no configuration");
    return *c;
}

// An absent text stays absent; "us" becomes "US". The unsigned char parameter matters because
// toupper is undefined for negative char values.
Text Upper(const Text& t) {
    if (!t) return t;
    std::string s = *t;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

Text Lower(const Text& t) {
    if (!t) return t;
    std::string s = *t;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The name goes to the log and not into the message, and it is logged before a missing
// configuration can throw.
void Begin(MessagePackWriter& w, const char* name) {
    LumatraSdk::Log(std::string("### ") + name + " Serialize");
    w.WriteText(Cfg().projectId, "projectId");
}

// projectId, userId, platformId: the shape of most user and team requests.
void UserAndPlatform(MessagePackWriter& w, const char* name, const Text& userId) {
    Begin(w, name);
    w.WriteText(userId, "userId");
    w.WriteInt32(Cfg().platformId);
}

// An absent list is written as an empty array, so the field keeps its place and the receiver
// cannot tell the two apart.
void Int32List(MessagePackWriter& w, const std::optional<std::vector<int32_t>>& list) {
    w.WriteInt32Array(list.value_or(std::vector<int32_t>{}));
}

}  // namespace

void Req_UserRegister::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_UserRegister");
    const auto& c = Cfg();
    w.WriteText(Upper(c.country), "country");
    w.WriteInt32(c.platformId);
    w.WriteInt32(c.channelId);
    w.WriteText(c.version, "version");
    w.WriteText(c.userCategory, "userCategory");
    w.WriteText(c.origin, "origin");
    w.WriteText(c.campaign, "campaign");
}

// Same order as Req_UserRegister, with uid inserted after version and uidCategory added at the
// end.
void Req_UserUidLogin::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_UserUidLogin");
    const auto& c = Cfg();
    w.WriteText(Upper(c.country), "country");
    w.WriteInt32(c.platformId);
    w.WriteInt32(c.channelId);
    w.WriteText(c.version, "version");
    w.WriteText(uid, "uid");
    w.WriteText(c.userCategory, "userCategory");
    w.WriteText(c.origin, "origin");
    w.WriteText(c.campaign, "campaign");
    w.WriteText(uidCategory, "uidCategory");
}

// Version stands between userId and platformId, so UserAndPlatform does not fit here.
void Req_UserLogin::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_UserLogin");
    w.WriteText(userId, "userId");
    w.WriteText(Cfg().version, "version");
    w.WriteInt32(Cfg().platformId);
}

void Req_UserSaveData::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_UserSaveData");
    w.WriteText(userId, "userId");
    w.WriteText(data, "data");
    w.WriteInt32(Cfg().platformId);
}

// The body has the same layout as that of Req_UserSaveData; nothing written here tells the two
// apart.
void Req_UserOverrideData::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_UserOverrideData");
    w.WriteText(userId, "userId");
    w.WriteText(data, "data");
    w.WriteInt32(Cfg().platformId);
}

void Req_QueryUserData::Serialize(MessagePackWriter& w) const {
    UserAndPlatform(w, "Req_QueryUserData", userId);
}

// The category comes before the uid here, while Req_UserUidLogin writes uid first and the category
// last.
void Req_UserUidBind::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_UserUidBind");
    w.WriteText(userId, "userId");
    w.WriteText(uidCategory, "uidCategory");
    w.WriteText(uid, "uid");
    w.WriteText(Cfg().version, "version");
    w.WriteInt32(Cfg().platformId);
    w.WriteInt32(Cfg().channelId);
}

void Req_UserDelete::Serialize(MessagePackWriter& w) const {
    UserAndPlatform(w, "Req_UserDelete", userId);
}

void Req_Launch::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_Launch");
    w.WriteText(userId, "userId");
    w.WriteText(Lower(Cfg().language), "language");
    w.WriteInt32(Cfg().platformId);
    // Unlike topCategoryList below, this list is required: an absent one throws, an empty one is
    // written as an empty array.
    if (!keyList) throw MessagePackError("cannot write an absent list: keyList");
    w.WriteInt32Array(*keyList);
    Int32List(w, topCategoryList);
}

void Req_TopInfo::Serialize(MessagePackWriter& w) const {
    UserAndPlatform(w, "Req_TopInfo", userId);
    Int32List(w, topCategoryList);
}

void Req_FameInfo::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_FameInfo");
    w.WriteInt32(Cfg().platformId);
}

void Req_QueryServerTime::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_QueryServerTime");
}

void Req_EmailQuery::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_EmailQuery");
    w.WriteText(userId, "userId");
    w.WriteText(Lower(Cfg().language), "language");
}

void Req_UserEmailComplete::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_UserEmailComplete");
    w.WriteText(userId, "userId");
    w.WriteText(emailId, "emailId");
    w.WriteText(data, "data");
}

void Req_UserEmailMultiComplete::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_UserEmailMultiComplete");
    w.WriteText(userId, "userId");
    const auto ids = emailIdlList.value_or(std::vector<Text>{});
    // The count must match the texts that follow: three ids give a header of 3, three texts, then
    // data. An absent list gives a header of 0.
    w.WriteArrayHeader(static_cast<uint32_t>(ids.size()));
    for (const auto& id : ids) w.WriteText(id, "emailId");
    w.WriteText(data, "data");
}

void Req_TeamCreate::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_TeamCreate");
    w.WriteText(userId, "userId");
    // Checked before the dereference; projectId and userId have already been written when this
    // throws.
    if (!createTeamParams) throw MessagePackError("cannot write an absent createTeamParams");
    const auto& p = *createTeamParams;
    w.WriteText(p.logo, "logo");
    w.WriteText(p.name, "name");
    w.WriteText(p.description, "description");
    w.WriteInt32(p.status);
    w.WriteInt32(p.minJoinLevel);
    w.WriteText(p.data, "data");
}

void Req_TeamEdit::Serialize(MessagePackWriter& w) const {
    Begin(w, "Req_TeamEdit");
    w.WriteText(userId, "userId");
    if (!editTeamParams) throw MessagePackError("cannot write an absent editTeamParams");
    const auto& p = *editTeamParams;
    w.WriteText(p.logo, "logo");
    w.WriteText(p.description, "description");
    // Status goes before minJoinLevel, as in Req_TeamCreate, although EditTeamParams declares them
    // the other way round.
    w.WriteInt32(p.status);
    w.WriteInt32(p.minJoinLevel);
}

namespace {
// A null `extra` means the request has no third field, so Req_TeamLeave writes projectId and
// userId, and Req_TeamJoin adds teamId. A pointer to an absent Text is still passed to WriteText.
// No platformId is written.
void UserThen(MessagePackWriter& w, const char* name, const Text& userId, const Text* extra,
              const char* extraName) {
    Begin(w, name);
    w.WriteText(userId, "userId");
    if (extra) w.WriteText(*extra, extraName);
}
// For requests that carry no user: projectId, platformId, then the one value.
void PlatformThen(MessagePackWriter& w, const char* name, const Text& value, const char* valueName) {
    Begin(w, name);
    w.WriteInt32(Cfg().platformId);
    w.WriteText(value, valueName);
}
}  // namespace

void Req_TeamJoin::Serialize(MessagePackWriter& w) const {
    UserThen(w, "Req_TeamJoin", userId, &teamId, "teamId");
}
void Req_TeamLeave::Serialize(MessagePackWriter& w) const {
    UserThen(w, "Req_TeamLeave", userId, nullptr, "");
}
void Req_TeamKickMember::Serialize(MessagePackWriter& w) const {
    UserThen(w, "Req_TeamKickMember", userId, &kickMd5UserId, "kickMd5UserId");
}
void Req_TeamQuery::Serialize(MessagePackWriter& w) const {
    UserThen(w, "Req_TeamQuery", userId, nullptr, "");
}
void Req_TeamQueryInfo::Serialize(MessagePackWriter& w) const {
    PlatformThen(w, "Req_TeamQueryInfo", teamId, "teamId");
}
void Req_TeamSearch::Serialize(MessagePackWriter& w) const {
    PlatformThen(w, "Req_TeamSearch", searchName, "searchName");
}
void Req_TeamQueryMsg::Serialize(MessagePackWriter& w) const {
    UserThen(w, "Req_TeamQueryMsg", userId, nullptr, "");
}
void Req_TeamChat::Serialize(MessagePackWriter& w) const {
    UserThen(w, "Req_TeamChat", userId, &content, "content");
}
void Req_TeamApplyHelps::Serialize(MessagePackWriter& w) const {
    UserThen(w, "Req_TeamApplyHelps", userId, nullptr, "");
}
void Req_TeamGivingLife::Serialize(MessagePackWriter& w) const {
    UserThen(w, "Req_TeamGivingLife", userId, &teamMsgId, "teamMsgId");
}

namespace {
// Puts platformId ahead of the ids, whereas UserAndPlatform puts it after userId. The four group
// requests all start this way and end with category.
void GroupBegin(MessagePackWriter& w, const char* name) {
    Begin(w, name);
    w.WriteInt32(Cfg().platformId);
}
}  // namespace

void Req_GroupJoin::Serialize(MessagePackWriter& w) const {
    GroupBegin(w, "Req_GroupJoin");
    w.WriteText(userId, "userId");
    w.WriteInt64(startTime);
    w.WriteInt64(endTime);
    w.WriteText(data, "data");
    w.WriteInt32(category);
}

void Req_GroupQuery::Serialize(MessagePackWriter& w) const {
    GroupBegin(w, "Req_GroupQuery");
    w.WriteText(groupId, "groupId");
    w.WriteInt32(category);
}

// The layout of Req_GroupJoin without data.
void Req_GroupQueryByCode::Serialize(MessagePackWriter& w) const {
    GroupBegin(w, "Req_GroupQueryByCode");
    w.WriteText(userId, "userId");
    w.WriteInt64(startTime);
    w.WriteInt64(endTime);
    w.WriteInt32(category);
}

void Req_GroupSaveData::Serialize(MessagePackWriter& w) const {
    GroupBegin(w, "Req_GroupSaveData");
    w.WriteText(userId, "userId");
    w.WriteText(groupId, "groupId");
    w.WriteText(data, "data");
    w.WriteInt32(category);
}

// Has no projectId of its own, since each event carries one; it therefore never calls Cfg and does
// not need a configuration to be written.
void Req_DataEvent::Serialize(MessagePackWriter& w) const {
    LumatraSdk::Log("### Req_DataEvent Serialize");
    if (!dataEventList) throw MessagePackError("cannot write an absent list: dataEventList");
    w.WriteArrayHeader(static_cast<uint32_t>(dataEventList->size()));
    for (const auto& e : *dataEventList) {
        // The header has already announced the full count, so skipping an empty element would
        // leave the array one short.
        if (!e) throw MessagePackError("cannot write an absent data event");
        // Must equal the number of texts written for the event below.
        w.WriteArrayHeader(4);
        w.WriteText(e->projectId, "projectId");
        w.WriteText(e->userId, "userId");
        w.WriteText(e->baseData, "baseData");
        w.WriteText(e->eventData, "eventData");
    }
}

}  // namespace Lumatra
