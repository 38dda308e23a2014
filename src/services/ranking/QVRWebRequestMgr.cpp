/*
 * Turns each ranking or activity call into a protobuf message, sends it as a signed and scrambled
 * POST, and turns the reply back into plain values for the caller's callback. An operation checks
 * its inputs, serializes the message, lets IEWebRequest wrap the bytes in a routine and hands that
 * to Start, which runs it or answers the failure. The identity strings and the runner live in the
 * one manager, so the bundle id and the runner have to be set before the first operation. Results
 * arrive as a success flag, a code, an optional message and, except for a score commit, an
 * optional value.
 */
#include "services/ranking/QVRWebRequestMgr.h"

#include <exception>
#include <memory>

#include "core/Log.h"
#include "platform/engine/Component.h"
#include "platform/net/Gzip.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RetryBackoff.h"
#include "rankinglist.pb.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/SignTools.h"

namespace pb = com::corvane::rankinglist::r;
using Action = QVRURLConfig::TAction;
using Opt = std::optional<std::string>;

namespace {

const char* kNoRunnerMessage = "no request runner set";

// A caller's callback that throws is logged and left alone: one request, one callback.
template <typename Fn, typename... Args>
void Deliver(const Fn& cb, const char* op, Args&&... args) {
    // A caller may pass no callback; the outcome is then dropped.
    if (!cb) return;
    try {
        cb(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        Log::E(op, " callback failed: ", e.what());
    } catch (...) {
        Log::E(op, " callback failed");
    }
}

std::string Serialize(const google::protobuf::MessageLite& msg) {
    // The buffer gets its full size first, because SerializeToArray writes into the memory it is
    // given and does not grow it.
    std::string buf(msg.ByteSizeLong(), '\0');
    msg.SerializeToArray(buf.data(), static_cast<int>(buf.size()));
    return buf;
}

// Logs the failed check and answers it; true when the value is empty.
template <typename Fail>
bool FailIfEmpty(const std::string& value, const char* logText, int code, const char* message,
                 const Fail& fail) {
    if (!value.empty()) return false;
    Log::E(logText, value);
    fail(code, message);
    return true;
}

constexpr const char* kLogBundle = "参数不能为空 bundle_id = ";
constexpr const char* kLogActivity = "参数不能为空 activity_id = ";
constexpr const char* kLogGeo = "参数不能为空 user_geo = ";
constexpr const char* kLogRanking = "参数不能为空 ranking_id = ";
constexpr const char* kLogUser = "参数不能为空 user_id = ";
constexpr const char* kLogRoom = "参数不能为空 room_id = ";

}  // namespace

plat::RetryBackoff& QVRWebRequestMgr::Backoff() {
    // 2 s after the first failure, doubled up to a minute.
    static plat::RetryBackoff pause(2.0, 60.0);
    // Requests keep the address of this object, so it has to be the one static instance and not a
    // copy.
    return pause;
}

void QVRWebRequestMgr::setBundleId(const std::string& v) {
    // The id serves as a message field, as a header and as the XOR key in both directions. Keep it
    // unchanged while a request is in flight, because the reply is unscrambled with the value held
    // at that moment.
    m_BundleId = v;
    Log::I("初始化设置当前业务标识id:", v);
}

void QVRWebRequestMgr::setUserId(const std::string& v) {
    m_UserId = v;
    Log::I("初始化设置当前用户id:", v);
}

void QVRWebRequestMgr::setUserGeo(const std::string& v) {
    m_UserGeo = v;
    Log::I("初始化设置当前用户geo:", v);
}

void QVRWebRequestMgr::setMonBehaviour(plat::Component* runner) {
    m_Runner = plat::MakeHandle(runner);
    Log::I("初始化设置当前Activity");
}

bool QVRWebRequestMgr::HasRunner() const {
    return static_cast<bool>(m_Runner);
}

std::string QVRWebRequestMgr::compress(const std::string& bytes) {
    // The limit is strict: 1024 bytes go out as they are, 1025 are gzipped. IEWebRequest repeats
    // this test for its header, so the two must change together.
    if (bytes.size() > kCompressAbove) return plat::Gzip::Compress(bytes);
    return bytes;
}

std::function<void()> QVRWebRequestMgr::IEWebRequest(std::string url, std::string bytes,
                                                     VEVozudARU::onWebRequestCallback handler) {
    return [this, url = std::move(url), bytes = std::move(bytes), handler = std::move(handler)]() mutable {
        std::string nonce = SignTools::NewNonce();
        // Taken from the size before compression, since a gzipped body may itself end up below the
        // limit and still needs its header.
        bool compressed = bytes.size() > kCompressAbove;
        std::string body = compress(bytes);
        // The order of steps matters: compress, XOR with the bundle id, then sign the result
        // together with the nonce, so that the signature covers the bytes exactly as they are
        // sent.
        SignTools::simple_xor(body, m_BundleId);
        std::string sign = SignTools::getMD5Byte(body, nonce);
        Log::I("bid:", m_BundleId, " nid:", nonce, " xor:byte[", body.size(), "] sign:", sign,
               " 是否压缩:", compressed ? "True" : "False");

        plat::HttpRequest req;
        req.method = "POST";
        req.url = url;
        req.body = std::move(body);
        req.timeoutSeconds = kTimeoutSeconds;
        req.maxBodyBytes = kMaxAnswerBytes;
        req.backoff = &Backoff();
        req.headers = {{"x-ass-bid", m_BundleId}, {"x-ass-nid", nonce}, {"x-ass-sn", sign}};
        if (compressed) req.headers.emplace_back("content-encoding", "gzip");

        // The reply callback copies url and handler, because the routine that owns them may be
        // gone when the answer arrives. The manager is held by plain pointer and must outlive the
        // request.
        plat::HttpClient::Instance().Send(std::move(req), [this, url, handler](const plat::HttpResponse& r) {
            // Handlers tell the outcomes apart by the bytes: unset means failure, set means status
            // 200. A network error gives code 4000, an empty 200 answer gives an empty string with
            // 2001, and another status is passed on as the code, for example 404.
            if (r.networkError) {
                Log::E(" url = ", url, "，请求错误，网络异常 = ", r.error);
                Deliver(handler, "IEWebRequest", Opt{}, Opt{r.error}, kCodeNetwork);
                return;
            }
            if (r.status == 200) {
                if (!r.body.empty()) {
                    // Status and size only: the scrambled body next to its key would be the body.
                    Log::I(" url = ", url, "，请求成功~ status = ", r.status, " bytes = ", r.body.size());
                    // The response is const, so the XOR that restores the bytes works on a copy.
                    std::string plain = r.body;
                    SignTools::simple_xor(plain, m_BundleId);
                    // The operations' handlers parse the reply in here and pass the result on
                    // through Deliver, which catches what a caller's callback throws. This outer
                    // try keeps an exception from the parsing or list building from unwinding into
                    // the HTTP client.
                    try {
                        if (handler) handler(Opt{std::move(plain)}, Opt{}, kCodeOk);
                    } catch (const std::exception& e) {
                        // Logged only: the handler already had its one call.
                        Log::E("IEWebRequest 网络请求解析异常,请检查回调内操作是否有问题：", e.what());
                    } catch (...) {
                        Log::E("IEWebRequest 网络请求解析异常,请检查回调内操作是否有问题：");
                    }
                } else {
                    // Code 2001 tells handlers to skip parsing. Protobuf can read zero bytes as a
                    // message full of defaults, which would look like a real but empty result.
                    Deliver(handler, "IEWebRequest", Opt{std::string()}, Opt{}, kCodeEmptyBody);
                }
                return;
            }
            Log::E(" url = ", url, "，请求错误 = ", r.error);
            Deliver(handler, "IEWebRequest", Opt{}, Opt{r.error}, static_cast<int>(r.status));
        });
    };
}

void QVRWebRequestMgr::Start(std::function<void()> routine, const std::function<void()>& fail) {
    if (!m_Runner) {
        // Without a runner nothing can be sent; answer now rather than leave the caller waiting.
        Log::E("QVRWebRequestMgr ", kNoRunnerMessage);
        // `fail` refers to the operation's locals, which is valid because it is called before
        // Start returns and is not stored.
        fail();
        return;
    }
    // The runner is only tested; the routine itself is called directly on the current thread,
    // before Start returns.
    routine();
}

void QVRWebRequestMgr::FetchRanking(const std::string& ranking_id, int32_t start, int32_t end,
                                    VEVozudARU::onFetchRankingCallback callback) {
    auto fail = [&](int code, const char* msg) {
        Deliver(callback, "FetchRanking", false, code, Opt{msg}, std::nullopt);
    };
    // Each check answers the caller itself, so the method must return after the first one that
    // fires. With both the bundle id and the geo empty, the caller gets one answer, 201.
    if (FailIfEmpty(m_BundleId, kLogBundle, 201, "bundle_id不能为空", fail)) return;
    if (FailIfEmpty(m_UserGeo, kLogGeo, 203, "userGeo不能为空", fail)) return;
    if (FailIfEmpty(ranking_id, kLogRanking, 204, "ranking_id不能为空", fail)) return;
    // The message field is unsigned, so a start of -1 would otherwise be sent as 4294967295.
    if (start < 0) start = 0;
    pb::FetchRankingReq req;
    req.set_bundle_id(m_BundleId);
    req.set_ranking_id(ranking_id);
    req.set_user_geo(m_UserGeo);
    req.set_start(static_cast<uint32_t>(start));
    req.set_end(static_cast<uint32_t>(end));
    std::string buf = Serialize(req);
    Log::I(" FetchRanking ranking_id = ", ranking_id, " start = ", start, " end = ", end);
    auto url = QVRURLConfig::GetRankingUrlAction(Action::FETCH_RANKING);
    // The reply may arrive after this method has returned, so the callback is copied in. `fail`
    // above only refers to it and serves the exits taken during the call.
    auto handler = [callback](const Opt& bytes, const Opt& error, int code) {
        if (!bytes) {
            // This operation builds its own text: the error "timeout" with code 4000 becomes
            // "FetchRanking error :timeout4000". The other operations pass the transport's text on
            // unchanged.
            Deliver(callback, "FetchRanking", false, code,
                    Opt{"FetchRanking error :" + error.value_or("") + std::to_string(code)}, std::nullopt);
            return;
        }
        if (code == kCodeEmptyBody) {
            // A success without a list, so callers have to test the optional even when the flag is
            // true.
            Deliver(callback, "FetchRanking", true, kCodeEmptyBody, Opt{"http sucess"}, std::nullopt);
            return;
        }
        pb::FetchRankingResp resp;
        if (!resp.ParseFromString(*bytes)) {
            Log::E("FetchRanking reply is not a FetchRankingResp");
            // 204 stands for an unreadable reply here and for an empty ranking_id above; the
            // message tells the two apart.
            Deliver(callback, "FetchRanking", false, 204, Opt{"FetchRanking reply is not a FetchRankingResp"},
                    std::nullopt);
            return;
        }
        std::vector<QVRankingInfo> list;
        for (const auto& e : resp.userinfos()) {
            QVRankingInfo info;
            info.setUser_id(e.user_id());
            std::vector<int32_t> scores;
            for (uint32_t s : e.scores()) scores.push_back(static_cast<int32_t>(s));
            info.setScores(std::move(scores));
            info.setExtends_info(e.extends_info());
            Log::I(" 查询榜单数据 返回结果 item = ", info.toString());
            list.push_back(std::move(info));
        }
        // A reply with no entries gives a set but empty list, unlike the unset one that goes with
        // an empty body.
        Deliver(callback, "FetchRanking", true, code, Opt{"FetchRanking sucess"},
                std::optional{std::move(list)});
    };
    Start(IEWebRequest(url, std::move(buf), handler), [&] { fail(kCodeNetwork, kNoRunnerMessage); });
}

void QVRWebRequestMgr::CommitRankingScore(const std::string& userid, const std::string& ranking_id,
                                          const std::vector<int32_t>& scores, const std::string& extends_info,
                                          VEVozudARU::onBoolCallback callBack) {
    auto fail = [&](int code, const char* msg) {
        Deliver(callBack, "CommitRankingScore", false, code, Opt{msg});
    };
    if (FailIfEmpty(m_BundleId, kLogBundle, 201, "bundle_id不能为空", fail)) return;
    if (FailIfEmpty(m_UserGeo, kLogGeo, 203, "userGeo不能为空", fail)) return;
    if (FailIfEmpty(ranking_id, kLogRanking, 204, "ranking_id不能为空", fail)) return;
    // The id stored by setUserId steps in for an empty argument, so 205 is answered only when both
    // are empty.
    std::string user = userid.empty() ? m_UserId : userid;
    if (FailIfEmpty(user, kLogUser, 205, "user_id不能为空", fail)) return;
    if (scores.empty()) {
        Log::E("参数不能为空  scores = ");
        fail(206, "scores不能为空");
        return;
    }
    pb::RankingScoreCommitReq req;
    req.set_bundle_id(m_BundleId);
    req.set_ranking_id(ranking_id);
    req.set_user_id(user);
    req.set_user_geo(m_UserGeo);
    // A negative score keeps its bit pattern: -5 is sent as 4294967291, and the cast in
    // FetchRanking turns that value back into -5.
    for (int32_t s : scores) req.add_score(static_cast<uint32_t>(s));
    req.set_extends_info(extends_info);
    std::string buf = Serialize(req);
    Log::I(" CommitRankingScore ranking_id = ", ranking_id, " user_id = ", user);
    auto url = QVRURLConfig::GetRankingUrlAction(Action::COMMIT_RANKING_SCORE);
    auto handler = [callBack](const Opt& bytes, const Opt& error, int code) {
        // The answer's content is not parsed; set bytes already mean status 200. With code 200 the
        // transport gives no error text, so the message of a normal success is unset.
        if (bytes)
            Deliver(callBack, "CommitRankingScore", true, code,
                    code == kCodeEmptyBody ? Opt{"http sucess"} : error);
        else
            Deliver(callBack, "CommitRankingScore", false, code, error);
    };
    Start(IEWebRequest(url, std::move(buf), handler), [&] { fail(kCodeNetwork, kNoRunnerMessage); });
}

void QVRWebRequestMgr::JoinActivity(int32_t active, const std::string& user_id,
                                    const std::string& activity_id, int32_t weight, int64_t end_time,
                                    const std::string& extends_info, int32_t progress,
                                    const std::string& room_id, int64_t score, const std::string& tag,
                                    VEVozudARU::onJoinActivityCallback callBack) {
    auto fail = [&](int code, const char* msg) {
        Deliver(callBack, "JoinActivity", false, code, Opt{msg}, std::nullopt);
    };
    if (FailIfEmpty(m_BundleId, kLogBundle, 201, "bundle_id不能为空", fail)) return;
    if (FailIfEmpty(activity_id, kLogActivity, 202, "activity_id不能为空", fail)) return;
    std::string user = user_id.empty() ? m_UserId : user_id;
    if (FailIfEmpty(user, kLogUser, 205, "user_id不能为空", fail)) return;
    pb::JoinActivityReqV2 req;
    req.set_bundle_id(m_BundleId);
    req.set_user_id(user);
    req.set_activity_id(activity_id);
    req.set_end_time(static_cast<uint64_t>(end_time));
    req.set_weight(static_cast<uint32_t>(weight));
    req.set_active(static_cast<uint32_t>(active));
    req.set_extends_info(extends_info);
    req.set_progress(static_cast<uint32_t>(progress));
    req.set_score(static_cast<uint64_t>(score));
    // An empty tag or room_id counts as not given, so its setter is skipped and the field stays
    // unset. extends_info, by contrast, is set even when empty.
    if (!tag.empty()) req.set_tag(tag);
    if (!room_id.empty()) req.set_room_id(room_id);
    std::string buf = Serialize(req);
    Log::I(" JoinActivity user_id = ", user, " activity_id = ", activity_id, " weight = ", weight,
           " end_time = ", end_time, " active = ", active, " extends_info = ", extends_info,
           " progress = ", progress, " room_id = ", room_id);
    auto url = QVRURLConfig::GetActivityUrlAction(Action::JOIN_ACTIVITY);
    auto handler = [callBack](const Opt& bytes, const Opt& error, int code) {
        if (!bytes) {
            Deliver(callBack, "JoinActivity", false, code, error, std::nullopt);
            return;
        }
        if (code == kCodeEmptyBody) {
            Deliver(callBack, "JoinActivity", true, kCodeEmptyBody, Opt{"http sucess"}, std::nullopt);
            return;
        }
        pb::JoinActivityResp resp;
        if (!resp.ParseFromString(*bytes)) {
            Log::E("JoinActivity reply is not a JoinActivityResp");
            Deliver(callBack, "JoinActivity", false, 204, Opt{"JoinActivity reply is not a JoinActivityResp"},
                    std::nullopt);
            return;
        }
        // The message is unset here because code 200 comes without error text. The room id is set
        // even if the reply left it empty.
        Deliver(callBack, "JoinActivity", true, code, error, Opt{resp.room_id()});
    };
    Start(IEWebRequest(url, std::move(buf), handler), [&] { fail(kCodeNetwork, kNoRunnerMessage); });
}

void QVRWebRequestMgr::FetchActivityRoom(const std::string& activity_id, const std::string& room_id,
                                         VEVozudARU::onFetchActivityRoomCallback callBack) {
    auto fail = [&](int code, const char* msg) {
        Deliver(callBack, "FetchActivityRoom", false, code, Opt{msg}, std::nullopt);
    };
    if (FailIfEmpty(m_BundleId, kLogBundle, 201, "bundle_id不能为空", fail)) return;
    if (FailIfEmpty(activity_id, kLogActivity, 202, "activity_id不能为空", fail)) return;
    // A room is required here, while JoinActivity accepts an empty room_id.
    if (FailIfEmpty(room_id, kLogRoom, 207, "room_id不能为空", fail)) return;
    pb::FetchActivityRoomReq req;
    req.set_bundle_id(m_BundleId);
    req.set_activity_id(activity_id);
    req.set_room_id(room_id);
    std::string buf = Serialize(req);
    Log::I(" FetchActivity activity_id = ", activity_id, " room_id = ", room_id);
    auto url = QVRURLConfig::GetActivityUrlAction(Action::FETCH_ACTIVITY_ROOM);
    auto handler = [callBack](const Opt& bytes, const Opt& error, int code) {
        if (!bytes) {
            Deliver(callBack, "FetchActivityRoom", false, code, error, std::nullopt);
            return;
        }
        if (code == kCodeEmptyBody) {
            Deliver(callBack, "FetchActivityRoom", true, kCodeEmptyBody, Opt{"http sucess"}, std::nullopt);
            return;
        }
        pb::FetchActivityRoomResp resp;
        if (!resp.ParseFromString(*bytes)) {
            Log::E("FetchActivityRoom reply is not a FetchActivityRoomResp");
            Deliver(callBack, "FetchActivityRoom", false, 204,
                    Opt{"FetchActivityRoom reply is not a FetchActivityRoomResp"}, std::nullopt);
            return;
        }
        // The entries are copied into plain structs, so callers need no protobuf types and hold
        // nothing that ends with resp.
        std::vector<QVActivtyRoomInfo> list;
        for (const auto& m : resp.activity_room_info()) {
            QVActivtyRoomInfo info;
            info.setUser_id(m.user_id());
            info.setExtends_info(m.extends_info());
            Log::I(" 查询活动房间数据 返回结果 item = ", info.toString());
            list.push_back(std::move(info));
        }
        Deliver(callBack, "FetchActivityRoom", true, code, error, std::optional{std::move(list)});
    };
    Start(IEWebRequest(url, std::move(buf), handler), [&] { fail(kCodeNetwork, kNoRunnerMessage); });
}

void QVRWebRequestMgr::FetchActivityHistoryTop(const std::string& activity_id,
                                               VEVozudARU::onFetchActivityHistoryTopCallback callBack) {
    auto fail = [&](int code, const char* msg) {
        Deliver(callBack, "FetchActivityHistoryTop", false, code, Opt{msg}, std::nullopt);
    };
    // Only the bundle id and the activity id are sent, so neither the user id nor the geo is
    // checked.
    if (FailIfEmpty(m_BundleId, kLogBundle, 201, "bundle_id不能为空", fail)) return;
    if (FailIfEmpty(activity_id, kLogActivity, 202, "activity_id不能为空", fail)) return;
    pb::ActivityHistoryTopReq req;
    req.set_bundle_id(m_BundleId);
    req.set_activity_id(activity_id);
    std::string buf = Serialize(req);
    Log::I(" GetActivityHistoryTop activity_id = ", activity_id);
    auto url = QVRURLConfig::GetActivityUrlAction(Action::FETCH_TOP_HISTORY);
    auto handler = [callBack](const Opt& bytes, const Opt& error, int code) {
        if (!bytes) {
            Deliver(callBack, "FetchActivityHistoryTop", false, code, error, std::nullopt);
            return;
        }
        if (code == kCodeEmptyBody) {
            Deliver(callBack, "FetchActivityHistoryTop", true, kCodeEmptyBody, Opt{"http sucess"},
                    std::nullopt);
            return;
        }
        pb::ActivityHistoryTopResp resp;
        if (!resp.ParseFromString(*bytes)) {
            Log::E("FetchActivityHistoryTop reply is not an ActivityHistoryTopResp");
            Deliver(callBack, "FetchActivityHistoryTop", false, 204,
                    Opt{"FetchActivityHistoryTop reply is not an ActivityHistoryTopResp"}, std::nullopt);
            return;
        }
        std::vector<QVHistoryRankingInfo> list;
        for (const auto& h : resp.list()) {
            QVHistoryRankingInfo info;
            info.setEnd_time(static_cast<int64_t>(h.end_time()));
            // The repeated field belongs to resp, so its texts are copied into a vector that the
            // caller can keep.
            info.setPlayer_list(std::vector<std::string>(h.player_list().begin(), h.player_list().end()));
            Log::I(" 获取名人堂数据 返回结果 item = ", info.toString());
            list.push_back(std::move(info));
        }
        Deliver(callBack, "FetchActivityHistoryTop", true, code, error, std::optional{std::move(list)});
    };
    Start(IEWebRequest(url, std::move(buf), handler), [&] { fail(kCodeNetwork, kNoRunnerMessage); });
}
