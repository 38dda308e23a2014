#pragma once
// Facade of the backend client: configuration, log channel and one asynchronous operation per
// service function. Every operation completes exactly once, on the main thread, with the
// response record (whatever its code) or none.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/BackendRecords.h"
#include "services/backend/SdkConfig.h"

namespace Lumatra {

struct Res_UserRegister;
struct Res_UserUidLogin;
struct Res_UserLogin;
struct Res_UserSaveData;
struct Res_UserOverrideData;
struct Res_QueryUserData;
struct Res_UserUidBind;
struct Res_UserDelete;
struct Res_Launch;
struct Res_EmailComplete;
struct Res_EmailMultiComplete;
struct Res_EmailQuery;
struct Res_TopInfo;
struct Res_TeamCreate;
struct Res_TeamEdit;
struct Res_TeamJoin;
struct Res_TeamLeave;
struct Res_TeamKickMember;
struct Res_TeamQuery;
struct Res_TeamQueryInfo;
struct Res_TeamSearch;
struct Res_TeamQueryMsg;
struct Res_TeamChat;
struct Res_TeamApplyHelps;
struct Res_TeamGivingLife;
struct Res_GroupInfo;
struct Res_GroupSaveData;
struct Res_FameInfo;
struct Res_QueryServerTime;
struct Res_DataEvent;
struct Req_DataEvent;

class LumatraSdk {
public:
    template <typename T>
    using Done = std::function<void(std::optional<T>)>;
    using LogEventHandle = std::function<void(const std::string& logStr)>;
    static constexpr const char* kNotInitLine =
        "### SDK is not init.Please call LumatraSdk.init() when launch application";

    // Holds the record by reference: later changes by the caller reach every following request.
    static void Init(SdkConfig* sdkConfig);
    static SdkConfig* GetSDKConfig() { return s_Config; }
    static bool IsInit() { return s_IsInitialize; }
    static void refreshSdkConfig();
    static void Log(const std::string& content);
    static void SetLogStatus(bool isOn) { s_IsLogPrint = isOn; }
    static int RegisterLogEventHandleFunc(LogEventHandle callback);
    static void UnregisterLogEventHandleFunc(int id);
    // Back to the state before Init; tests only.
    static void ResetForTests();

    static void UserUidRegister(Done<Res_UserRegister> done);
    static void UserUidLogin(const std::string& uid, const std::string& uidCategory,
                             Done<Res_UserUidLogin> done);
    static void UserLogin(const std::string& userId, Done<Res_UserLogin> done);
    static void UserSaveData(const std::string& userId, const std::string& data, Done<Res_UserSaveData> done);
    static void UserOverrideData(const std::string& userId, const std::string& data,
                                 Done<Res_UserOverrideData> done);
    static void QueryUserData(const std::string& userId, Done<Res_QueryUserData> done);
    static void UserUidBind(const std::string& userId, const std::string& uidCategory, const std::string& uid,
                            Done<Res_UserUidBind> done);
    static void DeleteUser(const std::string& userId, Done<Res_UserDelete> done);
    static void Launch(const std::string& userId, const std::vector<int32_t>& keyList,
                       const std::vector<int32_t>& topCategoryList, Done<Res_Launch> done);
    static void EmailComplete(const std::string& userId, const std::string& emailId, const std::string& data,
                              Done<Res_EmailComplete> done);
    static void EmailMultiComplete(const std::string& userId, const std::vector<std::string>& emailIdList,
                                   const std::string& data, Done<Res_EmailMultiComplete> done);
    static void EmailQuery(const std::string& userId, Done<Res_EmailQuery> done);
    static void QueryTopInfo(const std::string& userId, const std::vector<int32_t>& topCategoryList,
                             Done<Res_TopInfo> done);
    static void TeamCreate(const std::string& userId, const std::optional<CreateTeamParams>& createTeamParams,
                           Done<Res_TeamCreate> done);
    static void TeamEdit(const std::string& userId, const std::optional<EditTeamParams>& editTeamParams,
                         Done<Res_TeamEdit> done);
    static void TeamJoin(const std::string& userId, const std::string& teamId, Done<Res_TeamJoin> done);
    static void TeamLeave(const std::string& userId, Done<Res_TeamLeave> done);
    static void TeamKickMember(const std::string& userId, const std::string& kickMd5UserId,
                               Done<Res_TeamKickMember> done);
    static void TeamQuery(const std::string& userId, Done<Res_TeamQuery> done);
    static void TeamQueryInfo(const std::string& teamId, Done<Res_TeamQueryInfo> done);
    static void TeamSearch(const std::string& searchName, Done<Res_TeamSearch> done);
    static void TeamQueryMsg(const std::string& userId, Done<Res_TeamQueryMsg> done);
    static void TeamChat(const std::string& userId, const std::string& content, Done<Res_TeamChat> done);
    static void TeamApplyHelps(const std::string& userId, Done<Res_TeamApplyHelps> done);
    static void TeamGivingLife(const std::string& userId, const std::string& teamMsgId,
                               Done<Res_TeamGivingLife> done);
    static void GroupJoin(const std::string& userId, int64_t startTime, int64_t endTime,
                          const std::string& data, int32_t category, Done<Res_GroupInfo> done);
    static void GroupQuery(const std::string& groupId, int32_t category, Done<Res_GroupInfo> done);
    static void GroupQueryByCode(const std::string& userId, int64_t startTime, int64_t endTime,
                                 int32_t category, Done<Res_GroupInfo> done);
    static void GroupSaveData(const std::string& userId, const std::string& groupId, const std::string& data,
                              int32_t category, Done<Res_GroupSaveData> done);
    static void QueryFameInfo(Done<Res_FameInfo> done);
    static void QueryServerTime(Done<Res_QueryServerTime> done);
    // Batches events; a batch goes out with the third pending event or on a flush.
    static void AddDataEvent(const std::string& userId, const std::string& eventData, bool isFlush);
    static void SendDataEvent(const Req_DataEvent& reqDataEvent, Done<Res_DataEvent> done);
    static size_t PendingDataEventCount();

private:
    template <typename Res, typename Req>
    static void Post(const char* path, const Req& req, Done<Res> done);

    static inline SdkConfig* s_Config = nullptr;
    static inline bool s_IsInitialize = false;
    static inline bool s_IsLogPrint = true;
    static inline int s_NextHandlerId = 1;
    static inline std::mutex s_LogMutex;
    static inline std::vector<std::pair<int, LogEventHandle>> s_OnLogEvent;
    static inline std::mutex s_DataEventMutex;
    static inline std::vector<DataEvent> s_DataEventList;
};

}  // namespace Lumatra
