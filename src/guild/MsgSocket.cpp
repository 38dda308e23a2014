/*
 * Carries an outgoing message from Send to its outcome, and an incoming frame from the socket to
 * the store and the message listener. Send queues a task that stores the message, lists it in
 * sendingMsgList and writes it; onReply, Tick or stopConnection later settles it. The reader cuts
 * the byte stream into frames, and parseFrame picks a handler by package type. Writes go through
 * the single worker queue, so frames cannot interleave. m_Lock guards the shared connection state
 * but is released before store and listener calls, because MsgListener and ConnListener lock it
 * again and it is not recursive.
 */
#include "guild/MsgSocket.h"

#include <algorithm>
#include <chrono>

#include "guild/GuildHandler.h"
#include "guild/GuildProto.h"
#include "guild/GuildSDCacheHelper.h"
#include "guild/LogUtils.h"
#include "guild/MessageDao.h"
#include "guild/NVMessage.h"
#include "guild/SocketConfigs.h"
#include "platform/net/SocketFrameReader.h"
#include "platform/net/TcpSocket.h"

namespace {

int64_t SystemMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Turns a wire message into the local message class for its type. A system package counts as type
// 100 whatever its own type field says, and a type without a branch here, say 7, becomes a plain
// text message. Returns null only for a type 2 message whose content does not parse; callers must
// check for that.
NVMessagePtr BuildIncoming(const gp::Message& m, bool system) {
    NVMessagePtr out;
    const uint32_t type = system ? 100u : m.type();
    if (type == 2) {
        auto h = std::make_shared<NVHelpMessage>();
        // Only help requests are rejected on a failed parse; the system and join branches ignore
        // the parse result and pass the message on.
        if (!h->ParseJsonContent(m.content())) return nullptr;
        out = h;
    } else if (type == 3) {
        out = std::make_shared<NVEmoteMessage>(m.content());
    } else if (type == 100) {
        auto s = std::make_shared<NVSystemMessage>();
        s->ParseJsonContent(m.content());
        out = s;
    } else if (type == 108) {
        auto a = std::make_shared<NVApply2JoinMessage>();
        a->ParseJsonContent(m.content());
        out = a;
    } else {
        out = std::make_shared<NVMessage>();
        out->content = m.content();
        out->msgType = MessageType::TEXT;
    }
    // The shared fields are filled after the branches, so the wire values for id, time, sender and
    // guild win over anything the content parser may have set.
    out->messageid = m.mid();
    out->ctime = static_cast<int64_t>(m.ctime());
    out->fid = m.fid();
    out->tid = m.tid();
    out->guildid = m.guild_id();
    out->msgState = kMsgDone;
    return out;
}

// Runs fn on a socket thread; whatever it throws is logged and the thread goes on.
template <typename F>
void Guarded(const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogUtils::e(what, " raised: ", e.what());
    } catch (...) {
        LogUtils::e(what, " raised an unknown error");
    }
}

}  // namespace

// The identity is a set of functions, not a snapshot, so a change of player, guild or rank is seen
// at the next call. They run on the socket's own threads as well as on the caller's.
MsgSocket::Identity MsgSocket::GuildHandlerIdentity() {
    return {[] { return GuildHandler::Instance().getUserId(); },
            [] { return GuildHandler::Instance().getMyGuildId(); },
            [] { return GuildHandler::Instance().isGuildMember(); },
            [] { return GuildHandler::Instance().isManager(); }};
}

// The DAO is kept by reference and must outlive the socket. The threads start in the body, once
// the members they use are constructed, and the times are set first so that they hold a real clock
// value from the start.
MsgSocket::MsgSocket(const NVGuildConfig& guildConfigs, MessageDao& dao, Identity identity)
    : guildConfig(guildConfigs), messageDao(dao), m_Id(std::move(identity)) {
    lastReceiveTime = lastHeartbeatTime = Now();
    m_Worker = std::thread([this] { WorkerLoop(); });
    m_Reader = std::thread([this] { ReaderLoop(); });
    m_Timer = std::thread([this] { TimerLoop(); });
}

// Tells all three threads to stop, wakes them and joins them before any member is destroyed. Tasks
// still queued are dropped, because WorkerLoop checks m_Quit before it takes the next one. It must
// not run on one of these threads, for example from a listener, since a thread cannot join itself.
MsgSocket::~MsgSocket() {
    {
        std::lock_guard lock(m_TaskMutex);
        m_Quit = true;
    }
    {
        // Set under the reader's own lock, so that its wait cannot miss it: the owner (a new
        // guild configuration on the main thread) must not wait out the reader's idle period.
        std::lock_guard lock(m_Lock);
        m_Stopping = true;
        if (mSocket) mSocket->Shutdown();
        // A connect under way ends now instead of at its deadline, so the worker can be joined.
        if (mConnecting) mConnecting->Shutdown();
    }
    m_TaskCv.notify_all();
    m_ReaderCv.notify_all();
    m_TimerCv.notify_all();
    m_Worker.join();
    m_Reader.join();
    m_Timer.join();
}

void MsgSocket::SetClock(std::function<int64_t()> clock) {
    std::lock_guard lock(m_ClockMutex);
    m_Clock = std::move(clock);
}

// The clock runs with m_ClockMutex held, so a function given to SetClock must not call Now or
// SetClock itself.
int64_t MsgSocket::Now() const {
    std::lock_guard lock(m_ClockMutex);
    return m_Clock ? m_Clock() : SystemMs();
}

size_t MsgSocket::SendingCount() {
    std::lock_guard lock(m_Lock);
    return sendingMsgList.size();
}

MsgSocket& MsgSocket::SetConnectListener(std::shared_ptr<ConnectStateListener> connectListener) {
    std::lock_guard lock(m_Lock);
    mConnectListener = std::move(connectListener);
    return *this;
}

// Replaces the current listener despite the word Add; there is one slot.
MsgSocket& MsgSocket::AddMessageListener(std::shared_ptr<MessageListener> messageListener) {
    std::lock_guard lock(m_Lock);
    mMessageListener = std::move(messageListener);
    return *this;
}

// Hands out a shared copy, so the caller can use the listener without m_Lock and it stays alive
// even if another thread replaces it meanwhile.
std::shared_ptr<MessageListener> MsgSocket::MsgListener() {
    std::lock_guard lock(m_Lock);
    return mMessageListener;
}

std::shared_ptr<ConnectStateListener> MsgSocket::ConnListener() {
    std::lock_guard lock(m_Lock);
    return mConnectListener;
}

// Queues a task for the worker, which runs tasks one at a time in the order posted. After the
// destructor has set m_Quit the task is silently discarded.
void MsgSocket::Post(std::function<void()> task) {
    {
        std::lock_guard lock(m_TaskMutex);
        if (m_Quit) return;
        m_Tasks.push_back(std::move(task));
    }
    m_TaskCv.notify_one();
}

void MsgSocket::WorkerLoop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_TaskMutex);
            m_TaskCv.wait(lock, [&] { return m_Quit || !m_Tasks.empty(); });
            if (m_Quit) return;
            // The task is moved out and the lock dropped before it runs, since tasks may call
            // Post, which takes m_TaskMutex again.
            task = std::move(m_Tasks.front());
            m_Tasks.pop_front();
        }
        // A listener that throws must not end the worker: later sends and reconnects need it.
        Guarded("socket task", task);
    }
}

// Checks for a user and a guild, then leaves the blocking connect to the worker. The 304 refusal
// is reported directly on the calling thread. Retries also come through here, so leaving the guild
// between two attempts ends the series with 304.
void MsgSocket::StartConnect(bool isFirst) {
    if (m_Id.userId().empty() || !m_Id.isGuildMember()) {
        m_SocketState = SocketState::Disconnected;
        if (auto l = ConnListener()) l->onConnectFailed(304, "current user is null or no guild!");
        return;
    }
    Post([this, isFirst] { TCPConnectionRunnable(isFirst); });
}

// Runs one connection attempt on the worker. A first attempt allows two more, so an unreachable
// server is tried three times, with mLeftConnectTry going 2, 1, 0, before 204 is reported. A retry
// is posted as a new task, not looped, so tasks already queued get their turn in between.
void MsgSocket::TCPConnectionRunnable(bool isFirst) {
    isClose = false;
    if (isFirst) {
        mLeftConnectTry = 2;
        if (auto l = ConnListener()) l->onStartConnect();
        // Ends any earlier connection first, which also fails its unacknowledged messages. isClose
        // is already false here.
        stopConnection();
    }
    m_SocketState = SocketState::Connecting;
    auto socket = std::make_shared<plat::TcpSocket>();
    {
        std::lock_guard lock(m_Lock);
        // Checked under the same lock that publishes mConnecting: either the destructor finds the
        // socket and shuts it down, or this attempt sees m_Stopping and never starts.
        if (m_Stopping) return;
        mConnecting = socket;
    }
    std::string error;
    const bool connected = socket->Connect(SocketConfigs::IP(), SocketConfigs::Port(), error);
    bool closed;
    {
        std::lock_guard lock(m_Lock);
        mConnecting.reset();
        // The close flags are read in the same locked step that installs the socket, so a
        // connection closed by its owner while connecting never becomes mSocket and the reader
        // never sees it.
        closed = m_Stopping || isClose;
        if (connected && !closed) {
            mSocket = socket;
            ++m_Generation;
        }
    }
    if (closed) {
        // Closed by the owner while connecting: nothing to report and nothing to try again.
        socket->Shutdown();
        m_SocketState = SocketState::Disconnected;
        return;
    }
    if (connected) {
        m_SocketState = SocketState::Connected;
        // Both times restart here, before the timer is enabled; otherwise the silence before this
        // connection would count against it and Tick could drop it at once.
        lastReceiveTime = lastHeartbeatTime = Now();
        m_ReaderCv.notify_all();
        if (auto l = ConnListener()) l->onConnected();
        login();
        m_TimerRunning = true;
        m_TimerCv.notify_all();
        return;
    }
    LogUtils::e("chat connect failed: ", error);
    m_SocketState = SocketState::Disconnected;
    if (mLeftConnectTry > 0) {
        --mLeftConnectTry;
        StartConnect(false);
        return;
    }
    if (auto l = ConnListener()) l->onConnectFailed(204, "Can not connect to server");
}

// Sends the sign-in as a type 1 package. Without a guild id it only logs, and the connection stays
// up without a sign-in.
void MsgSocket::login() {
    const std::string guildId = m_Id.guildId();
    if (guildId.empty()) return LogUtils::e("[login] failed, current user has not join guild!");
    gp::SignIn s;
    s.set_app_key(guildConfig.appKey), s.set_platform(SocketConfigs::PlatformCode), s.set_group_id(guildId);
    s.set_user_id(m_Id.userId());
    WritePackage(1, s.SerializeAsString());
}

// Wraps data in a typed package, frames it and writes it. False means an oversized frame, no live
// socket or a failed write; telling the listener is left to the caller. The socket is copied under
// the lock and written outside it, so a slow write does not block other users of m_Lock and a
// concurrent stopConnection cannot free the socket midway.
bool MsgSocket::WritePackage(uint32_t type, const std::string& data) {
    gp::Package pkg;
    pkg.set_type(type);
    pkg.set_data(data);
    std::string frame;
    if (!plat::SocketFrameReader::Frame(pkg.SerializeAsString(), frame)) {
        LogUtils::e("package too long for a frame: ", data.size());
        return false;
    }
    std::shared_ptr<plat::TcpSocket> s;
    {
        std::lock_guard lock(m_Lock);
        s = mSocket;
    }
    if (!s || !s->IsAlive()) return false;
    if (!s->WriteAll(frame)) {
        LogUtils::e("chat write failed");
        return false;
    }
    return true;
}

// Also corrects the state: Connected with a missing or dead socket becomes Disconnected. It does
// not call the listener; Tick or the reader reports the loss through stopConnection.
bool MsgSocket::IsConnected() {
    std::shared_ptr<plat::TcpSocket> s;
    {
        std::lock_guard lock(m_Lock);
        s = mSocket;
    }
    if (m_SocketState == SocketState::Connected && (!s || !s->IsAlive())) {
        LogUtils::e("chat socket found closed");
        m_SocketState = SocketState::Disconnected;
    }
    return m_SocketState == SocketState::Connected;
}

bool MsgSocket::IsDisconnected() {
    // Called for its side effect of correcting a stale Connected state. While a connect is under
    // way, both this method and IsConnected return false.
    IsConnected();
    return m_SocketState == SocketState::Disconnected;
}

// Takes the connection down and fails the messages still waiting for an acknowledgement with code
// 105. mSocket is moved out under the lock, so when reader and timer notice the same loss only one
// gets true and onDisconnected is not sent twice.
bool MsgSocket::stopConnection() {
    std::vector<NVMessagePtr> failed;
    std::shared_ptr<plat::TcpSocket> s;
    {
        std::lock_guard lock(m_Lock);
        for (auto& m : sendingMsgList)
            if (m->msgState == kMsgSending) {
                // Failed messages stay in sendingMsgList, marked as failed, so onReply can
                // recognise a late acknowledgement and Tick does not time them out again.
                m->msgState = kMsgFailed;
                failed.push_back(m);
            }
        s = std::move(mSocket);
        mSocket.reset();
        ++m_Generation;
        // A connect under way is cut short only when the owner asked to close; clearing up an old
        // connection must not abort the attempt that replaces it.
        if (isClose && mConnecting) mConnecting->Shutdown();
    }
    m_TimerRunning = false;
    m_SocketState = SocketState::Disconnected;
    if (s) s->Shutdown();
    const std::string user = m_Id.userId();
    for (auto& m : failed) {
        messageDao.updateMessageSync(m, user);
        if (auto l = MsgListener())
            Guarded("send listener", [&] { l->onSendFailed(m, 105, "The connection was closed!"); });
    }
    return s != nullptr;
}

// isClose must be set before stopConnection: it makes a pending connect give up and keeps the
// reader from reporting a disconnection the owner asked for. The list is cleared last, after its
// waiting messages have been failed.
void MsgSocket::CloseConnection() {
    isClose = true;
    stopConnection();
    std::lock_guard lock(m_Lock);
    sendingMsgList.clear();
}

void MsgSocket::ReaderLoop() {
    char buffer[1024];
    for (;;) {
        std::shared_ptr<plat::TcpSocket> s;
        uint64_t gen = 0;
        {
            std::unique_lock lock(m_Lock);
            // m_Lock guards the socket; the quit flag is read under its own mutex below.
            m_ReaderCv.wait_for(lock, std::chrono::milliseconds(50),
                                [&] { return mSocket != nullptr || m_Stopping; });
            s = mSocket;
            // Taken in the same locked step as the socket, so the pair can be compared after
            // reading ends to tell whether this is still the current connection.
            gen = m_Generation;
        }
        {
            std::lock_guard q(m_TaskMutex);
            if (m_Quit) return;
        }
        if (!s) continue;
        // A fresh frame reader for this connection; half a frame left over from the previous one
        // would otherwise shift every later frame boundary.
        plat::SocketFrameReader frames;
        for (;;) {
            long n = s->ReadSome(buffer, sizeof buffer);
            if (n <= 0) break;  // end of stream or error: the connection is over
            frames.Append(buffer, static_cast<size_t>(n));
            std::string body;
            while (frames.Next(body)) parseFrame(body);
        }
        bool current;
        {
            std::lock_guard lock(m_Lock);
            // If someone else has already stopped or replaced the connection, the generation
            // differs and the reader stays silent, leaving the newer connection alone.
            current = gen == m_Generation && mSocket == s;
        }
        if (current && !isClose) {
            LogUtils::e("chat server closed the connection");
            if (stopConnection())
                if (auto l = ConnListener()) Guarded("disconnection listener", [&] { l->onDisconnected(0); });
        }
    }
}

void MsgSocket::TimerLoop() {
    for (;;) {
        {
            std::unique_lock lock(m_TaskMutex);
            m_TimerCv.wait_for(lock, std::chrono::milliseconds(m_TickMs.load()), [&] { return m_Quit; });
            if (m_Quit) return;
        }
        // Tick runs after m_TaskMutex is released, because its heartbeat goes through Post, which
        // locks that mutex.
        if (m_TimerRunning) Guarded("socket check", [this] { Tick(); });
    }
}

// One periodic check: first a dead socket, then message timeouts, then server silence, then the
// heartbeat. A lost connection returns early, so no heartbeat is queued for it.
void MsgSocket::Tick() {
    if (!IsConnected()) {
        if (stopConnection())
            if (auto l = ConnListener()) l->onDisconnected(0);
        return;
    }
    const int64_t now = Now();
    std::vector<NVMessagePtr> timedOut;
    {
        std::lock_guard lock(m_Lock);
        for (auto& m : sendingMsgList)
            if (m->msgState == kMsgSending && now - m->stime > SocketConfigs::MESSAGE_SEND_TIMEOUT) {
                // States change under m_Lock, while the store and listener calls wait until it is
                // released. The entry stays listed for onReply, and its new state keeps the next
                // check from failing it again.
                m->msgState = kMsgFailed;
                timedOut.push_back(m);
            }
    }
    for (auto& m : timedOut) {
        messageDao.updateMessageSync(m, m_Id.userId());
        if (auto l = MsgListener())
            Guarded("send listener", [&] { l->onSendFailed(m, 103, "send time out"); });
    }
    if (now - lastReceiveTime > SocketConfigs::HEARTBEAT_TIME_OUT) {
        LogUtils::e("chat server silent for too long, dropping the connection");
        if (stopConnection())
            if (auto l = ConnListener()) l->onDisconnected(0);
        return;
    }
    if (now - lastHeartbeatTime > SocketConfigs::HEARTBEAT_MESSAGE_DURATION) {
        // Set when the heartbeat is queued, not when it is written, so a busy worker does not
        // collect another heartbeat at each tick.
        lastHeartbeatTime = now;
        Post([this] { WritePackage(3, std::string()); });
    }
}

// Runs on the reader thread. Any complete frame counts as a sign of life, even one that does not
// parse, because the receive time is set first. Exceptions from handlers or listeners are caught
// here so that they do not end the thread.
void MsgSocket::parseFrame(const std::string& body) {
    lastReceiveTime = Now();
    gp::Package pkg;
    if (!pkg.ParseFromString(body)) return LogUtils::e("parseContent error: frame is no package");
    try {
        switch (pkg.type()) {
            case 4:
                return onChatMessage(pkg.data(), false);
            case 5:
                return onReply(pkg.data());
            case 100:
                return onChatMessage(pkg.data(), true);
            default:
                LogUtils::d("[receive] pkg => ", pkg.type());
        }
    } catch (const std::exception& e) {
        LogUtils::e("noticeReceiveMsg error:", e.what());
    } catch (...) {
        LogUtils::e("noticeReceiveMsg error:", "unknown error");
    }
}

void MsgSocket::onChatMessage(const std::string& data, bool system) {
    gp::Message m;
    if (!m.ParseFromString(data)) return LogUtils::e("noticeReceiveMsg error:", "message does not parse");
    // A help answer is not stored as a message of its own; it changes the stored request it names.
    // The system check comes first, so a system package never takes this path.
    if (!system && m.type() == 110)
        return onHelpAnswer(m.content(), m.fid(), static_cast<int64_t>(m.ctime()));
    NVMessagePtr msg = BuildIncoming(m, system);
    if (!msg) return LogUtils::e("noticeReceiveMsg error:", "help request content cannot be read");
    // Stored before the listener hears of it, so a listener that reads the store can find it. The
    // result is ignored: the message is shown even if saving did not succeed.
    saveMessage(msg);
    upTime(msg->ctime);
    noticeRecivedMessage(msg);
}

void MsgSocket::noticeRecivedMessage(const NVMessagePtr& msg) {
    // Join applications reach only managers. saveMessage skips them as well, so for other players
    // nothing remains of them.
    if (msg->Type() == 108 && !m_Id.isManager()) return LogUtils::d("join application dropped ", msg->dbid);
    if (auto s = std::dynamic_pointer_cast<NVSystemMessage>(msg))
        if (s->Type == 102 || s->Type == 103) delRequestMsg(s->SetUserid, s->guildid);
    if (auto l = MsgListener()) l->onReceived(msg);
}

// Adds another player's help to the stored request without passing its target. With Target 10,
// Received 8 and an answer of 5, Received becomes 10 and the listener is told 2. With Received
// already 10 the count falls to 0 and the listener is not called. Answers to a request that is not
// in the store are ignored.
void MsgSocket::onHelpAnswer(const std::string& content, const std::string& fid, int64_t ctime) {
    std::string messageId;
    int32_t count = 0;
    if (!GuildJson::ReadHelpAnswer(content, messageId, count, false))
        return LogUtils::e("help answer cannot be read: ", content);
    if (count <= 0) return LogUtils::e("help answer without a count dropped: ", messageId);
    auto found = messageDao.getMessageSync(messageId, m_Id.userId());
    if (!found || !*found || (*found)->fid.empty()) return;
    auto help = std::dynamic_pointer_cast<NVHelpMessage>(*found);
    if (!help) return LogUtils::e("help answer names a message that is no help request: ", messageId);
    const int32_t old = help->Received;
    help->Received = std::min(old + count, help->Target);
    if (old + count > help->Target) count = std::max(0, help->Target - old);
    messageDao.updateMessageSync(help, m_Id.userId());
    upTime(ctime);
    if (count > 0)
        if (auto l = MsgListener()) l->onResponseHelp(messageId, fid, count);
}

// Settles the sent message whose id the reply carries. Help answers are never tracked, so their
// replies only advance the cached time.
void MsgSocket::onReply(const std::string& data) {
    gp::MessageReply r;
    if (!r.ParseFromString(data)) return LogUtils::e("noticeReceiveMsg error:", "reply does not parse");
    if (r.type() == 110) return upTime(static_cast<int64_t>(r.ctime()));
    bool waiting = false;
    {
        std::lock_guard lock(m_Lock);
        auto it = std::find_if(sendingMsgList.begin(), sendingMsgList.end(),
                               [&](const NVMessagePtr& m) { return m->messageid == r.mid(); });
        if (it != sendingMsgList.end()) {
            // The state is read and the entry erased in one locked step, so Tick or stopConnection
            // cannot fail the message in between.
            waiting = (*it)->msgState == kMsgSending;
            sendingMsgList.erase(it);
        }
    }
    // A message already reported failed (timed out, connection lost) keeps that one outcome: a
    // late acknowledgement does not turn it into a success behind the player's back.
    if (!waiting) return LogUtils::i("acknowledgement of a message no longer waiting ignored: ", r.mid());
    auto found = messageDao.getMessageSync(r.mid(), m_Id.userId());
    if (!found || !*found) return;
    NVMessagePtr stored = *found;
    stored->msgState = kMsgDone;
    // The server's time replaces the local one, and the listener receives this stored copy, not
    // the object that was passed to Send.
    stored->ctime = static_cast<int64_t>(r.ctime());
    messageDao.updateMessageSync(stored, m_Id.userId());
    upTime(stored->ctime);
    if (auto l = MsgListener()) l->onSendSuccess(stored);
}

// Join applications are not stored. The player's current guild id decides where a message is
// filed; the message's own id is used only when the player has none. A store failure also comes
// back as false.
bool MsgSocket::saveMessage(const NVMessagePtr& msg) {
    if (msg->Type() == 108) return false;
    std::string guild = m_Id.guildId();
    if (guild.empty()) guild = msg->guildid;
    return messageDao.saveMessageSync(msg, m_Id.userId(), guild).value_or(false);
}

void MsgSocket::upTime(int64_t ctime) {
    GuildSDCacheHelper::upTime(m_Id.userId(), m_Id.guildId(), ctime);
}

void MsgSocket::FailSend(const NVMessagePtr& msg, int32_t code, const std::string& text) {
    msg->msgState = kMsgFailed;
    saveMessage(msg);
    if (auto l = MsgListener()) l->onSendFailed(msg, code, text);
}

// Checks a message on the calling thread and leaves storing and writing to the worker. The caller
// must already have set messageid, which the acknowledgement is matched by, and stime, from which
// Tick measures the timeout. Help answers are untracked: not stored, not listed, and their
// failures are not reported to the listener.
void MsgSocket::Send(const NVMessagePtr& msg) {
    if (!msg) return LogUtils::e("[send] message is null");
    if (msg->msgType == MessageType::TEXT) {
        size_t len = GuildJson::Utf16Length(msg->content);
        // Refused lines are reported at once on the calling thread and are neither stored nor
        // sent. The length comes from Utf16Length, not from the byte count of the string.
        if (len == 0 || len > static_cast<size_t>(SocketConfigs::MSG_CONTENT_MAX_LENGTH)) {
            LogUtils::e("[send] chat line refused, length ", len);
            if (auto l = MsgListener())
                l->onSendFailed(msg, kRefusedCode, "message content is empty or longer than 250!");
            return;
        }
    }
    const bool tracked = msg->msgType != MessageType::SUPPORT_RESPONSE;
    if (!IsConnected()) {
        if (tracked)
            Post([this, msg] { FailSend(msg, 104, "NetWork is unable or has disconnect with server!"); });
        return;
    }
    gp::Message m;
    m.set_app_key(guildConfig.appKey), m.set_platform(SocketConfigs::PlatformCode), m.set_mid(msg->messageid);
    m.set_content(msg->content), m.set_fid(msg->fid), m.set_tid(msg->tid), m.set_guild_id(m_Id.guildId());
    m.set_type(static_cast<uint32_t>(msg->Type()));
    msg->msgState = kMsgSending;
    if (tracked)
        if (auto l = MsgListener()) l->onStartSend(msg);
    // The message is serialised now, on the calling thread, so later changes to msg do not alter
    // what is sent.
    Post([this, msg, tracked, data = m.SerializeAsString()] {
        if (tracked) {
            // Saving and listing must come before the write: the acknowledgement arrives on the
            // reader thread and may be handled before WritePackage returns, and onReply needs both
            // the list entry and the stored row.
            saveMessage(msg);
            std::lock_guard lock(m_Lock);
            sendingMsgList.push_back(msg);
        }
        if (!WritePackage(4, data) && tracked) {
            {
                std::lock_guard lock(m_Lock);
                // Nothing will acknowledge a message that was not written, so its entry would
                // otherwise stay in the list until CloseConnection.
                sendingMsgList.erase(std::remove(sendingMsgList.begin(), sendingMsgList.end(), msg),
                                     sendingMsgList.end());
            }
            FailSend(msg, 304, "IO Error!");
        }
    });
}

void MsgSocket::delRequestMsg(const std::string& userid, const std::string& guildid) {
    delAllQuitGuildRequestHelpMsg({userid}, guildid);
}

void MsgSocket::delAllQuitGuildRequestHelpMsg(const std::vector<std::string>& setUseridList,
                                              const std::string& guildid) {
    // The empty callback means the deletion's result is dropped; callers are not told whether it
    // worked.
    messageDao.delAllQuitGuildRequestHelpMsg(setUseridList, guildid, [](std::optional<bool>) {});
}
