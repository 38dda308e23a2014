/*
 * Ties the chat socket, the guild service and the local store together for the guild chat.
 * Connecting and sending go to MsgSocket. A history call fetches what came after the cached time,
 * merges it into MessageDao and then reads the list back from there, so stored chat is shown even
 * when the fetch fails. Store results that lead to further work come back through OnMain. init has
 * to run first: until then calls are dropped, fail or give an empty result.
 */
#include "guild/MessageHandler.h"

#include <algorithm>
#include <chrono>

#include "guild/DatabaseManager.h"
#include "guild/DeskCacheUtils.h"
#include "guild/GuildHandler.h"
#include "guild/GuildSDCacheHelper.h"
#include "guild/LogUtils.h"
#include "guild/MessageDao.h"
#include "guild/MsgSocket.h"
#include "guild/NVMessage.h"
#include "platform/net/MainThreadQueue.h"

namespace {

GuildHandler& Guild() {
    return GuildHandler::Instance();
}

// Runs fn on the main thread with the store's result. An error fn raises is logged there and
// goes no further, so the other results waiting in the same frame are still delivered.
template <typename T>
MessageDao::Done<T> OnMain(std::function<void(const std::optional<T>&)> fn) {
    return [fn = std::move(fn)](const std::optional<T>& v) {
        // The posted closure owns its fn and value, since the store's callback may be gone by the
        // time the queue runs it.
        plat::MainThreadQueue::Post([fn, v = std::move(v)] {
            try {
                fn(v);
            } catch (const std::exception& e) {
                LogUtils::e("guild chat callback raised: ", e.what());
            } catch (...) {
                LogUtils::e("guild chat callback raised an unknown error");
            }
        });
    };
}

constexpr int32_t kStoreFailed = 204;
constexpr const char* kStoreFailedText = "the chat store failed";

}  // namespace

MessageHandler& MessageHandler::Instance() {
    // The store, the database and the cache are built first so they outlive the socket's threads
    // at exit.
    MessageDao::Instance();
    DeskCacheUtils::Instance();
    static MessageHandler instance;
    return instance;
}

void MessageHandler::init(const NVGuildConfig& guildConfig) {
    auto& db = DatabaseManager::Instance();
    // A repeated init keeps the open database and replaces only the socket.
    if (!db.IsOpen()) db.Open(DatabaseManager::DefaultPath());
    messageDao = &MessageDao::Instance();
    // Listeners are handed to the socket and not kept here, so they have to be set again after
    // each init.
    iMsgSocket = std::make_unique<MsgSocket>(guildConfig, *messageDao);
}

// Drops the socket only. messageDao stays set, so history and help counts still work from the
// store.
void MessageHandler::shutdown() {
    iMsgSocket.reset();
}

int64_t MessageHandler::Now() const {
    return iMsgSocket ? iMsgSocket->Now() : GuildHandler::Now();
}

// Without a socket the listener is lost, not kept for later; setMessageListener does the same.
void MessageHandler::setConnectListener(std::shared_ptr<ConnectStateListener> l) {
    if (iMsgSocket) iMsgSocket->SetConnectListener(std::move(l));
}

void MessageHandler::setMessageListener(std::shared_ptr<MessageListener> l) {
    if (iMsgSocket) iMsgSocket->AddMessageListener(std::move(l));
}

void MessageHandler::startConnect() {
    if (!iMsgSocket) return LogUtils::e("iMsgSocket is null");
    iMsgSocket->StartConnect(true);
}

void MessageHandler::closeConnection() {
    if (!iMsgSocket) return LogUtils::e("iMsgSocket is null");
    iMsgSocket->CloseConnection();
}

bool MessageHandler::isConnected() {
    return iMsgSocket && iMsgSocket->IsConnected();
}
bool MessageHandler::isDisconnected() {
    // No socket counts as disconnected, the opposite of isConnected.
    return !iMsgSocket || iMsgSocket->IsDisconnected();
}

// Stamps the caller's own object: sender, guild and times set before are overwritten, while type
// and content stay. In guild chat the target is the guild id itself.
void MessageHandler::sendGuildIMMessage(const NVMessagePtr& msg) {
    if (!msg) return;
    if (!iMsgSocket) return LogUtils::e("iMsgSocket is null");
    msg->fid = Guild().getUserId();
    msg->tid = msg->guildid = Guild().getMyGuildId();
    msg->ctime = msg->stime = Now();
    iMsgSocket->Send(msg);
}

// Books help in the stored request; sendHelpAnswer can then announce it and undoResponseHelp take
// it back. The message passed in supplies only the id, the numbers come from the stored copy.
// `then`, when set, gets the request, the count taken and 200, or null, 0 and an error code.
void MessageHandler::responseHelp(std::shared_ptr<NVHelpMessage> helpmsg, int32_t count, HelpTaken then) {
    auto fail = [then](int32_t code, const std::string& text) {
        if (then) then(nullptr, 0, code, text);
    };
    if (!messageDao || !helpmsg) return fail(kStoreFailed, "no chat store or no message");
    if (count <= 0) return fail(306, "help count must be above 0!");
    const std::string user = Guild().getUserId();
    messageDao->getMessage(
        helpmsg->messageid, user, OnMain<NVMessagePtr>([=, this](const std::optional<NVMessagePtr>& found) {
            if (!found) return fail(kStoreFailed, kStoreFailedText);
            auto stored = *found ? std::dynamic_pointer_cast<NVHelpMessage>(*found) : nullptr;
            if (!stored || stored->fid.empty()) {
                LogUtils::e("responseHelp: help request not stored ", helpmsg->messageid);
                return fail(304, "help request is not stored!");
            }
            // Target 10 with 8 received and a count of 5 takes 2, so the caller must go on with
            // `taken` and not with its own count. At 10 received nothing is left and the answer is
            // 305.
            const int32_t taken = std::min(count, stored->Target - stored->Received);
            if (taken <= 0) return fail(305, "this help is completed");
            stored->Received += taken;
            // Success is reported only after the new count is stored. If that fails, the changed
            // copy is dropped and the row keeps its old count.
            messageDao->updateMessage(stored, user, OnMain<bool>([=](const std::optional<bool>& ok) {
                                          if (!ok || !*ok) return fail(kStoreFailed, kStoreFailedText);
                                          if (then) then(stored, taken, 200, "sucess");
                                      }));
        }));
}

// Expects the request and the count that responseHelp handed out: with 10 received and 2 taken it
// writes 8. The count comes from this object and is not read again from the store.
void MessageHandler::undoResponseHelp(std::shared_ptr<NVHelpMessage> stored, int32_t taken) {
    if (!messageDao || !stored || taken <= 0) return;
    stored->Received = std::max(0, stored->Received - taken);
    messageDao->updateMessage(stored, Guild().getUserId(), [](std::optional<bool> ok) {
        if (!ok || !*ok) LogUtils::e("help answer: giving back the count failed in the store");
    });
}

// Only sends the answer and leaves the stored count alone, so `taken` should be the number
// responseHelp reported. Without a socket nothing is sent.
void MessageHandler::sendHelpAnswer(const std::shared_ptr<NVHelpMessage>& stored, int32_t taken) {
    if (!stored) return;
    auto answer = std::make_shared<NVMessage>(
        GuildJson::HelpAnswerJson(stored->messageid, taken, Guild().getUserName()));
    answer->msgType = MessageType::SUPPORT_RESPONSE;
    answer->fid = Guild().getUserId();
    answer->tid = stored->tid;
    answer->guildid = Guild().getMyGuildId();
    answer->ctime = answer->stime = Now();
    if (iMsgSocket) iMsgSocket->Send(answer);
}

void MessageHandler::getAllHistoryAndOnlyKitMessageAndApplyMsg(int64_t time, int64_t currentTime,
                                                               NVHistoryIMMsgListener listener) {
    // Applications are fetched for managers only; everyone else gets the plain history.
    if (!Guild().isManager()) return getAllHistoryAndOnlyKitMessage(time, currentTime, listener);
    Guild().getApply2JoinUserList(
        [=, this](bool ok, int32_t, const std::string&, const std::vector<gp::Message>* apps) {
            if (!ok || !apps || apps->empty())
                return getAllHistoryAndOnlyKitMessage(time, currentTime, listener);
            // Copied because the history arrives in a later callback, when the list behind `apps`
            // may no longer exist.
            std::vector<gp::Message> applications = *apps;
            getAllHistoryAndOnlyKitMessage(
                time, currentTime,
                [listener, applications](bool hok, int32_t code, const std::string& msg,
                                         const std::vector<NVMessagePtr>* list) {
                    if (!hok) {
                        if (listener) listener(false, code, msg, list);
                        return;
                    }
                    std::vector<NVMessagePtr> out = list ? *list : std::vector<NVMessagePtr>{};
                    // Applications are not in the store, so they are built from the fetched
                    // records each time. They go after the history and are not sorted into it by
                    // time.
                    for (const auto& a : applications) {
                        if (a.type() != 108) continue;
                        auto m = std::make_shared<NVApply2JoinMessage>();
                        m->ParseJsonContent(a.content());
                        m->messageid = a.mid(), m->fid = a.fid(), m->tid = a.tid(), m->guildid = a.guild_id();
                        m->msgState = kMsgDone, m->ctime = static_cast<int64_t>(a.ctime());
                        out.push_back(m);
                    }
                    // The list lives only for the length of this call, so a listener that needs it
                    // longer has to copy it.
                    if (listener) listener(true, 200, "sucess", &out);
                });
        });
}

void MessageHandler::getAllHistoryAndOnlyKitMessage(int64_t time, int64_t currentTime,
                                                    NVHistoryIMMsgListener listener) {
    auto guild = Guild().getMyGuild();
    if (!guild) {
        if (listener) listener(false, 104, "current player has not a guild yet!", nullptr);
        return;
    }
    // Turns the -1 for nothing stored into 0, which selects the first-time request below.
    int64_t last =
        std::max<int64_t>(0, GuildSDCacheHelper::getLastMessageTime(Guild().getUserId(), guild->id()));
    // A failed fetch is handled like an empty one, so the listener still gets the stored history.
    auto onFetched = [=, this](bool ok, int32_t, const std::string&, const std::vector<gp::Message>* list) {
        handleMessageListNew(time, currentTime, ok && list ? *list : std::vector<gp::Message>{}, listener);
    };
    // Without a cached time there is no point to continue from, so a request that takes none is
    // used. Help answers (110) are asked for only in the follow-up request.
    if (last < 1)
        Guild().getOfflineValidMsgs(guild->id(), {1, 2, 3}, onFetched);
    else
        Guild().getOfflineMsgList(guild->id(), {1, 2, 110, 3}, last, onFetched);
}

void MessageHandler::MergeFetched(const std::vector<gp::Message>& list, std::function<void()> done) {
    const std::string user = Guild().getUserId();
    const std::string guildId = Guild().getMyGuildId();
    // Starts at the cached time, so a batch of older records cannot lower it.
    int64_t newest = GuildSDCacheHelper::getLastMessageTime(user, guildId);
    MessageDao::MessageList msgs;
    for (const auto& r : list) {
        int32_t type = static_cast<int32_t>(r.type());
        // Any other type, such as 108, is stored as type 1.
        if (type != 2 && type != 3 && type != 100 && type != 110) type = 1;
        // A plain NVMessage is enough for every type: the raw content is stored as it is, and
        // parseMessage builds the proper class when the row is read.
        auto m = std::make_shared<NVMessage>();
        m->content = r.content();
        m->messageid = r.mid(), m->fid = r.fid(), m->tid = r.tid(), m->guildid = r.guild_id();
        m->msgType = static_cast<MessageType>(type), m->msgState = kMsgDone;
        m->ctime = static_cast<int64_t>(r.ctime());
        newest = std::max(newest, m->ctime);
        msgs.push_back(m);
    }
    // done runs on every path, with or without a store, because the caller's next step hangs on
    // it.
    if (!messageDao) return done();
    messageDao->saveMessage(msgs, user, guildId, OnMain<bool>([=](const std::optional<bool>& ok) {
                                // Without the merge the cached time stays, so the next fetch
                                // asks for these records again; what is stored is still shown.
                                if (!ok)
                                    LogUtils::e("history merge: the store failed");
                                else
                                    GuildSDCacheHelper::upTime(user, guildId, newest);
                                done();
                            }));
}

void MessageHandler::handleMessageListNew(int64_t time, int64_t currentTime,
                                          std::vector<gp::Message> messageList,
                                          NVHistoryIMMsgListener listener) {
    auto show = [=, this] {
        getLocalHistoryMessagesOnlyKitAndHelpRsp(
            time, currentTime, [listener](std::optional<std::vector<NVMessagePtr>> list) {
                if (!listener) return;
                if (!list) return listener(false, kStoreFailed, kStoreFailedText, nullptr);
                listener(true, 200, "sucess", &*list);
            });
    };
    // With nothing to merge the list is read at once. Otherwise show runs after the save, so the
    // new records are already in it.
    if (messageList.empty()) return show();
    MergeFetched(messageList, show);
}

void MessageHandler::getLocalHistoryMessagesOnlyKitAndHelpRsp(
    int64_t min, int64_t currentTime, std::function<void(std::optional<std::vector<NVMessagePtr>>)> done) {
    // `min` is the age limit for help requests in minutes; the history calls pass their `time` on
    // as this value.
    auto guild = Guild().getMyGuild();
    if (!guild || !messageDao) {
        LogUtils::e("current player has not a guild yet!");
        // No guild or no store gives an empty list; nullopt is kept for a store that failed.
        return done(std::vector<NVMessagePtr>{});
    }
    messageDao->getHelpMessageOnlyFidAndHelpRep(
        Guild().getUserId(), guild->id(), min, currentTime,
        OnMain<MessageDao::MessageList>([done](const std::optional<MessageDao::MessageList>& list) {
            if (!list) {
                LogUtils::e("chat history: the store failed");
                return done(std::nullopt);
            }
            done(*list);
        }));
}

// Has no listener: it brings the store up to date and then deletes help requests that are filled,
// too old or replaced by a newer one, together with their answers.
void MessageHandler::getAllHistoryMessage(int64_t time, int64_t currentTime) {
    auto guild = Guild().getMyGuild();
    if (!guild) return;
    const std::string user = Guild().getUserId();
    const std::string guildId = guild->id();
    int64_t last = std::max<int64_t>(0, GuildSDCacheHelper::getLastMessageTime(user, guildId));
    Guild().getOfflineMsgList(
        guildId, {1, 2, 110, 3}, last,
        [=, this](bool ok, int32_t, const std::string&, const std::vector<gp::Message>* list) {
            auto prune = [=, this] {
                if (!messageDao) return;
                messageDao->getHelpMessageMidList(
                    user, guildId, time, currentTime,
                    OnMain<MessageDao::TextList>([=, this](const std::optional<MessageDao::TextList>& keep) {
                        // Stopping here matters, as an empty keep list would delete all of the
                        // user's help rows.
                        if (!keep) return LogUtils::e("help prune: the store failed");
                        messageDao->delRspHelpMsg(*keep, user, [](std::optional<bool>) {});
                    }));
            };
            // The merge comes first because the fetched answers decide which requests are filled.
            // Without new records pruning still runs, since requests also run out with time.
            if (ok && list && !list->empty()) return MergeFetched(*list, prune);
            prune();
        });
}

// Goes through the socket and not through messageDao, so it does nothing before init or after
// shutdown. The same holds for delAllQuitGuildRequestHelpMsg.
void MessageHandler::delRequestMsg(const std::string& userid, const std::string& guildId) {
    if (iMsgSocket) iMsgSocket->delRequestMsg(userid, guildId);
}

void MessageHandler::delAllQuitGuildRequestHelpMsg(const std::vector<std::string>& useridList,
                                                   const std::string& guildId) {
    if (iMsgSocket) iMsgSocket->delAllQuitGuildRequestHelpMsg(useridList, guildId);
}

void MessageHandler::delAllNotInGuildMsg() {
    // Both ids are taken once, so a change of guild or user between the callbacks cannot mix two
    // sets of data.
    const std::string guildId = Guild().getMyGuildId();
    const std::string user = Guild().getUserId();
    Guild().getAllMembersWithGuild(
        guildId, [=, this](bool ok, int32_t, const std::string&, const std::vector<gp::Player>* members) {
            // Must stop on an empty list too: with no members every sender would look gone and
            // their requests would be deleted.
            if (!ok || !members || members->empty() || !messageDao)
                return LogUtils::i("member cleanup: no member list");
            std::vector<std::string> ids;
            for (const auto& p : *members) ids.push_back(p.user_id());
            messageDao->getHelpMessageOnlyFid(
                user, guildId, OnMain<MessageDao::MessageList>([=, this](const auto& list) {
                    if (!list) return LogUtils::e("member cleanup: the store failed");
                    std::vector<std::string> gone;
                    // A sender whose two newest requests share a time is listed twice, which makes
                    // no difference to the delete.
                    for (const auto& m : *list)
                        if (std::find(ids.begin(), ids.end(), m->fid) == ids.end()) gone.push_back(m->fid);
                    if (gone.empty()) return LogUtils::i("member cleanup: nothing to delete");
                    delAllQuitGuildRequestHelpMsg(gone, guildId);
                }));
        });
}
