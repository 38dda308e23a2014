#include "services/backend/LumatraSdk.h"

#include <cstdio>
#include <exception>

#include "platform/engine/Debug.h"
#include "services/backend/BackendRequests.h"
#include "services/backend/BackendResponses.h"
#include "services/backend/HttpTools.h"

namespace Lumatra {

void LumatraSdk::Init(SdkConfig* sdkConfig) {
    if (!sdkConfig) {
        Log("### SDK config is null.Please set the config first.");
        return;
    }
    s_Config = sdkConfig;
    s_Config->baseLabel = s_Config->getBaseData();
    s_Config->RefreshRequestUrl();
    s_IsInitialize = true;
    s_Config->PrintInfo();
}

void LumatraSdk::refreshSdkConfig() {
    if (s_Config) s_Config->baseLabel = s_Config->getBaseData();
}

void LumatraSdk::Log(const std::string& content) {
    if (!s_IsLogPrint) return;
    // The engine's info channel (stderr when verbose): standard output carries the game's summary.
    plat::Debug::Log(content);
    std::vector<std::pair<int, LogEventHandle>> handlers;
    {
        std::lock_guard<std::mutex> lock(s_LogMutex);
        handlers = s_OnLogEvent;
    }
    for (auto& [id, h] : handlers)
        if (h) h(content);
}

int LumatraSdk::RegisterLogEventHandleFunc(LogEventHandle callback) {
    std::lock_guard<std::mutex> lock(s_LogMutex);
    int id = s_NextHandlerId++;
    s_OnLogEvent.emplace_back(id, std::move(callback));
    return id;
}

void LumatraSdk::UnregisterLogEventHandleFunc(int id) {
    std::lock_guard<std::mutex> lock(s_LogMutex);
    std::erase_if(s_OnLogEvent, [id](const auto& p) { return p.first == id; });
}

void LumatraSdk::ResetForTests() {
    s_Config = nullptr;
    s_IsInitialize = false;
    s_IsLogPrint = true;
    {
        std::lock_guard<std::mutex> lock(s_LogMutex);
        s_OnLogEvent.clear();
    }
    std::lock_guard<std::mutex> lock(s_DataEventMutex);
    s_DataEventList.clear();
}

template <typename Res, typename Req>
void LumatraSdk::Post(const char* path, const Req& req, Done<Res> done) {
    if (!IsInit()) {
        Log(kNotInitLine);
        HttpTools::Complete(done, std::optional<Res>{});
        return;
    }
    std::string body;
    try {
        body = CustomResolver::Encode(req);
    } catch (const std::exception& e) {
        // A record that cannot be encoded is never sent; the caller gets none.
        Log(std::string("### ") + path + " request could not be encoded:" + e.what());
        HttpTools::Complete(done, std::optional<Res>{});
        return;
    }
    HttpTools::SendPost<Res>(s_Config->requestUrl.value_or("") + path, body, std::move(done));
}

namespace {

template <typename Res>
bool Refuse(bool missing, const char* line, const LumatraSdk::Done<Res>& done) {
    if (!missing) return false;
    if (line) LumatraSdk::Log(line);
    HttpTools::Complete(done, std::optional<Res>{});
    return true;
}

Text T(const std::string& s) {
    return s;
}

}  // namespace

void LumatraSdk::UserUidRegister(Done<Res_UserRegister> done) {
    Post<Res_UserRegister>("v1/userRegister", Req_UserRegister{}, std::move(done));
}

void LumatraSdk::UserUidLogin(const std::string& uid, const std::string& uidCategory,
                              Done<Res_UserUidLogin> done) {
    if (Refuse(uid.empty(), "### UserUidLogin device could not to be null or empty string", done)) return;
    Req_UserUidLogin req;
    req.uid = uid;
    req.uidCategory = uidCategory;
    Post<Res_UserUidLogin>("v1/userUidLogin", req, std::move(done));
}

void LumatraSdk::UserLogin(const std::string& userId, Done<Res_UserLogin> done) {
    if (Refuse(userId.empty(), "### UserLogin userId could not to be null or empty string", done)) return;
    Req_UserLogin req;
    req.userId = userId;
    Post<Res_UserLogin>("v2/userLogin", req, std::move(done));
}

void LumatraSdk::UserSaveData(const std::string& userId, const std::string& data,
                              Done<Res_UserSaveData> done) {
    if (Refuse(userId.empty() || data.empty(),
               "### UserSaveData userId, userData could not to be null or empty string", done))
        return;
    Req_UserSaveData req;
    req.userId = userId;
    req.data = data;
    Post<Res_UserSaveData>("v2/userSaveData", req, std::move(done));
}

void LumatraSdk::UserOverrideData(const std::string& userId, const std::string& data,
                                  Done<Res_UserOverrideData> done) {
    if (Refuse(userId.empty() || data.empty(),
               "### UserOverrideData userId, userData could not to be null or empty string", done))
        return;
    Req_UserOverrideData req;
    req.userId = userId;
    req.data = data;
    Post<Res_UserOverrideData>("v1/userOverrideData", req, std::move(done));
}

void LumatraSdk::QueryUserData(const std::string& userId, Done<Res_QueryUserData> done) {
    if (Refuse(userId.empty(), "### QueryUserData userId could not to be null or empty string", done)) return;
    Req_QueryUserData req;
    req.userId = userId;
    Post<Res_QueryUserData>("v2/queryUserData", req, std::move(done));
}

void LumatraSdk::UserUidBind(const std::string& userId, const std::string& uidCategory,
                             const std::string& uid, Done<Res_UserUidBind> done) {
    if (Refuse(userId.empty() || uidCategory.empty() || uid.empty(),
               "### UserBind userId ,uidCategory or uid could not to be null or empty string", done))
        return;
    Req_UserUidBind req;
    req.userId = userId;
    req.uid = uid;
    req.uidCategory = uidCategory;
    Post<Res_UserUidBind>("v1/userBind", req, std::move(done));
}

void LumatraSdk::DeleteUser(const std::string& userId, Done<Res_UserDelete> done) {
    if (Refuse(userId.empty(), "### DeleteUser userId could not to be null or empty string", done)) return;
    Req_UserDelete req;
    req.userId = userId;
    Post<Res_UserDelete>("v2/deleteUser", req, std::move(done));
}

void LumatraSdk::Launch(const std::string& userId, const std::vector<int32_t>& keyList,
                        const std::vector<int32_t>& topCategoryList, Done<Res_Launch> done) {
    if (Refuse(userId.empty(), "### launch userId could not to be null or empty string", done)) return;
    if (Refuse(keyList.empty(), "### launch keyList could not to be null or empty string", done)) return;
    Req_Launch req;
    req.userId = userId;
    req.keyList = keyList;
    req.topCategoryList = topCategoryList;
    Post<Res_Launch>("v4/launch", req, std::move(done));
}

void LumatraSdk::EmailComplete(const std::string& userId, const std::string& emailId, const std::string& data,
                               Done<Res_EmailComplete> done) {
    if (Refuse(userId.empty(), "### complete user email userId could not to be null or empty string", done))
        return;
    if (Refuse(emailId.empty(), "### complete user email emailId could not to be null or empty string", done))
        return;
    Req_UserEmailComplete req;
    req.userId = userId;
    req.emailId = emailId;
    req.data = data.empty() ? std::string("{}") : data;
    Post<Res_EmailComplete>("v1/completeUserEmail", req, std::move(done));
}

void LumatraSdk::EmailMultiComplete(const std::string& userId, const std::vector<std::string>& emailIdList,
                                    const std::string& data, Done<Res_EmailMultiComplete> done) {
    if (Refuse(userId.empty(), "### complete user email userId could not to be null or empty string", done))
        return;
    if (Refuse(emailIdList.empty(), "### complete user emailIdList could not to be null or empty", done))
        return;
    Req_UserEmailMultiComplete req;
    req.userId = userId;
    req.emailIdlList = std::vector<Text>(emailIdList.begin(), emailIdList.end());
    req.data = data.empty() ? std::string("{}") : data;
    Post<Res_EmailMultiComplete>("v1/multiCompleteUserEmail", req, std::move(done));
}

void LumatraSdk::EmailQuery(const std::string& userId, Done<Res_EmailQuery> done) {
    if (Refuse(userId.empty(), nullptr, done)) return;
    Req_EmailQuery req;
    req.userId = userId;
    Post<Res_EmailQuery>("v1/queryUserEmail", req, std::move(done));
}

void LumatraSdk::QueryTopInfo(const std::string& userId, const std::vector<int32_t>& topCategoryList,
                              Done<Res_TopInfo> done) {
    if (Refuse(userId.empty(), "### query top info userId could not to be null or empty string", done))
        return;
    Req_TopInfo req;
    req.userId = userId;
    req.topCategoryList = topCategoryList;
    Post<Res_TopInfo>("v4/queryTopInfo", req, std::move(done));
}

void LumatraSdk::TeamCreate(const std::string& userId,
                            const std::optional<CreateTeamParams>& createTeamParams,
                            Done<Res_TeamCreate> done) {
    if (Refuse(userId.empty(), "### TeamCreate userId could not to be null or empty string", done)) return;
    if (Refuse(!createTeamParams, "### TeamCreate createTeamParams could not to be null", done)) return;
    Req_TeamCreate req;
    req.userId = userId;
    req.createTeamParams = createTeamParams;
    Post<Res_TeamCreate>("v1/createTeam", req, std::move(done));
}

void LumatraSdk::TeamEdit(const std::string& userId, const std::optional<EditTeamParams>& editTeamParams,
                          Done<Res_TeamEdit> done) {
    if (Refuse(userId.empty(), "### TeamEdit userId could not to be null or empty string", done)) return;
    if (Refuse(!editTeamParams, "### TeamEdit editTeamParams could not to be null", done)) return;
    Req_TeamEdit req;
    req.userId = userId;
    req.editTeamParams = editTeamParams;
    Post<Res_TeamEdit>("v1/editTeam", req, std::move(done));
}

void LumatraSdk::TeamJoin(const std::string& userId, const std::string& teamId, Done<Res_TeamJoin> done) {
    if (Refuse(userId.empty(), "### TeamJoin userId could not to be null or empty string", done)) return;
    if (Refuse(teamId.empty(), "### TeamJoin teamId could not to be null or empty string", done)) return;
    Req_TeamJoin req;
    req.userId = userId;
    req.teamId = teamId;
    Post<Res_TeamJoin>("v1/joinTeam", req, std::move(done));
}

void LumatraSdk::TeamLeave(const std::string& userId, Done<Res_TeamLeave> done) {
    if (Refuse(userId.empty(), "### TeamLeave userId could not to be null or empty string", done)) return;
    Req_TeamLeave req;
    req.userId = userId;
    Post<Res_TeamLeave>("v1/leaveTeam", req, std::move(done));
}

void LumatraSdk::TeamKickMember(const std::string& userId, const std::string& kickMd5UserId,
                                Done<Res_TeamKickMember> done) {
    if (Refuse(userId.empty(), "### TeamKickMember userId could not to be null or empty string", done))
        return;
    if (Refuse(kickMd5UserId.empty(), "### TeamKickMember kickMd5UserId could not to be null or empty string",
               done))
        return;
    Req_TeamKickMember req;
    req.userId = userId;
    req.kickMd5UserId = kickMd5UserId;
    Post<Res_TeamKickMember>("v1/kickTeamMember", req, std::move(done));
}

void LumatraSdk::TeamQuery(const std::string& userId, Done<Res_TeamQuery> done) {
    if (Refuse(userId.empty(), "### TeamQuery userId could not to be null or empty string", done)) return;
    Req_TeamQuery req;
    req.userId = userId;
    Post<Res_TeamQuery>("v1/queryTeam", req, std::move(done));
}

void LumatraSdk::TeamQueryInfo(const std::string& teamId, Done<Res_TeamQueryInfo> done) {
    if (Refuse(teamId.empty(), "### TeamQueryInfo teamId could not to be null or empty string", done)) return;
    Req_TeamQueryInfo req;
    req.teamId = teamId;
    Post<Res_TeamQueryInfo>("v2/queryTeamInfo", req, std::move(done));
}

void LumatraSdk::TeamSearch(const std::string& searchName, Done<Res_TeamSearch> done) {
    if (Refuse(searchName.empty(), "### TeamSearch searchName could not to be null or empty string", done))
        return;
    Req_TeamSearch req;
    req.searchName = searchName;
    Post<Res_TeamSearch>("v2/searchTeam", req, std::move(done));
}

void LumatraSdk::TeamQueryMsg(const std::string& userId, Done<Res_TeamQueryMsg> done) {
    if (Refuse(userId.empty(), "### TeamQueryMsg userId could not to be null or empty string", done)) return;
    Req_TeamQueryMsg req;
    req.userId = userId;
    Post<Res_TeamQueryMsg>("v1/queryTeamMsg", req, std::move(done));
}

void LumatraSdk::TeamChat(const std::string& userId, const std::string& content, Done<Res_TeamChat> done) {
    if (Refuse(userId.empty(), "### TeamChat userId could not to be null or empty string", done)) return;
    if (Refuse(content.empty(), "### TeamChat content could not to be null or empty string", done)) return;
    Req_TeamChat req;
    req.userId = userId;
    req.content = content;
    Post<Res_TeamChat>("v1/chatInTeam", req, std::move(done));
}

void LumatraSdk::TeamApplyHelps(const std::string& userId, Done<Res_TeamApplyHelps> done) {
    if (Refuse(userId.empty(), "### TeamApplyHelps userId could not to be null or empty string", done))
        return;
    Req_TeamApplyHelps req;
    req.userId = userId;
    Post<Res_TeamApplyHelps>("v1/applyHelpInTeam", req, std::move(done));
}

void LumatraSdk::TeamGivingLife(const std::string& userId, const std::string& teamMsgId,
                                Done<Res_TeamGivingLife> done) {
    if (Refuse(userId.empty(), "### TeamGivingLife userId could not to be null or empty string", done))
        return;
    if (Refuse(teamMsgId.empty(), "### TeamGivingLife teamMsgId could not to be null or empty string", done))
        return;
    Req_TeamGivingLife req;
    req.userId = userId;
    req.teamMsgId = teamMsgId;
    Post<Res_TeamGivingLife>("v1/givingLifeInTeam", req, std::move(done));
}

void LumatraSdk::GroupJoin(const std::string& userId, int64_t startTime, int64_t endTime,
                           const std::string& data, int32_t category, Done<Res_GroupInfo> done) {
    if (Refuse(userId.empty(), "### GroupJoin userId could not to be null or empty string", done)) return;
    if (Refuse(data.empty(), "### GroupJoin data could not to be null or empty string", done)) return;
    Req_GroupJoin req;
    req.userId = userId;
    req.startTime = startTime;
    req.endTime = endTime;
    req.data = data;
    req.category = category;
    Post<Res_GroupInfo>("v2/joinGroup", req, std::move(done));
}

void LumatraSdk::GroupQuery(const std::string& groupId, int32_t category, Done<Res_GroupInfo> done) {
    if (Refuse(groupId.empty(), "### GroupQuery groupId could not to be null or empty string", done)) return;
    Req_GroupQuery req;
    req.groupId = groupId;
    req.category = category;
    Post<Res_GroupInfo>("v2/queryGroup", req, std::move(done));
}

void LumatraSdk::GroupQueryByCode(const std::string& userId, int64_t startTime, int64_t endTime,
                                  int32_t category, Done<Res_GroupInfo> done) {
    if (Refuse(userId.empty(), "### GroupQueryByCode userId could not to be null or empty string", done))
        return;
    Req_GroupQueryByCode req;
    req.userId = userId;
    req.startTime = startTime;
    req.endTime = endTime;
    req.category = category;
    Post<Res_GroupInfo>("v2/queryGroupByCode", req, std::move(done));
}

void LumatraSdk::GroupSaveData(const std::string& userId, const std::string& groupId, const std::string& data,
                               int32_t category, Done<Res_GroupSaveData> done) {
    if (Refuse(userId.empty(), "### GroupSaveData userId could not to be null or empty string", done)) return;
    if (Refuse(groupId.empty(), "### GroupSaveData groupId could not to be null or empty string", done))
        return;
    if (Refuse(data.empty(), "### GroupSaveData data could not to be null or empty string", done)) return;
    Req_GroupSaveData req;
    req.userId = userId;
    req.groupId = groupId;
    req.data = data;
    req.category = category;
    Post<Res_GroupSaveData>("v2/saveDataToGroup", req, std::move(done));
}

void LumatraSdk::QueryFameInfo(Done<Res_FameInfo> done) {
    Post<Res_FameInfo>("v1/queryFameInfo", Req_FameInfo{}, std::move(done));
}

void LumatraSdk::QueryServerTime(Done<Res_QueryServerTime> done) {
    Post<Res_QueryServerTime>("v1/queryServerTime", Req_QueryServerTime{}, std::move(done));
}

void LumatraSdk::AddDataEvent(const std::string& userId, const std::string& eventData, bool isFlush) {
    if (!IsInit()) {
        Log(kNotInitLine);
        return;
    }
    DataEvent e{s_Config->projectId, T(userId), s_Config->baseLabel, T(eventData)};
    std::optional<Req_DataEvent> batch;
    {
        std::lock_guard<std::mutex> lock(s_DataEventMutex);
        s_DataEventList.push_back(std::move(e));
        if (isFlush || s_DataEventList.size() >= 3) {
            batch.emplace();
            for (auto& pending : s_DataEventList) batch->dataEventList->push_back(std::move(pending));
            s_DataEventList.clear();
        }
    }
    if (batch && !batch->dataEventList->empty()) SendDataEvent(*batch, nullptr);
}

void LumatraSdk::SendDataEvent(const Req_DataEvent& reqDataEvent, Done<Res_DataEvent> done) {
    Post<Res_DataEvent>("v1/dataEvent", reqDataEvent, std::move(done));
}

size_t LumatraSdk::PendingDataEventCount() {
    std::lock_guard<std::mutex> lock(s_DataEventMutex);
    return s_DataEventList.size();
}

}  // namespace Lumatra
