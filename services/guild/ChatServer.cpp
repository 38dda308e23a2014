/*
 * Holds TCP chat connections, groups them into one room per guild and passes framed protobuf
 * packages between them. Bytes read by a Session are cut into frames and dispatched by package
 * type; a chat message is checked, queued in the GuildStore, and once stored it is acknowledged to
 * the sender and broadcast to the room. A client has to sign in before its chat is taken. Session
 * state belongs to that session's strand, while rooms and sessions are shared under roomsMutex, so
 * other threads reach a session by posting to its strand. Stop leaves the context ready for
 * another Start.
 */
#include "services/guild/ChatServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "guild_offline_message.pb.h"
#include "guild_socket.pb.h"
#include "platform/net/SocketFrameReader.h"
#include "services/guild/GuildStore.h"

namespace gsvc {

namespace {

namespace gp = com::corvane::guild::p;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// Any frame counts as a sign of life, not only a heartbeat. Sweep looks every 10 seconds, so a
// silent session is closed after 200 to about 210 seconds.
constexpr auto kSilenceLimit = std::chrono::seconds(200);

std::string FramePackage(uint32_t type, const std::string& data) {
    gp::Package pkg;
    pkg.set_type(type);
    pkg.set_data(data);
    std::string frame;
    plat::SocketFrameReader::Frame(pkg.SerializeAsString(), frame);
    return frame;
}

// Counts UTF-8 lead bytes and skips continuation bytes (10xxxxxx). A lead byte of 0xF0 or more
// starts a four-byte character, which takes two units in UTF-16. An "a", an "é" and one four-byte
// character fill 1 + 2 + 4 bytes and count 1 + 1 + 2 = 4.
size_t Utf16Units(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += c >= 0xF0 ? 2 : 1;
    return n;
}

// Whether a chat message of this type and content may be relayed and stored.
bool Acceptable(uint32_t type, const std::string& content) {
    switch (type) {
        case 1:
        case 3:
            return !content.empty() && Utf16Units(content) <= ChatServer::kMaxChatUnits;
        case 2:
        case 110:
            return !content.empty() && content.size() <= ChatServer::kMaxJsonContentBytes;
        default:
            return false;  // system notices, applications and gifts never come over the socket
    }
}

}  // namespace

struct Session;

// State shared by the I/O threads and the callers of the public methods. The store is held by
// reference and must outlive it. The io_context stands before the acceptor and timers because they
// are built on it.
struct ChatServer::Impl {
    GuildStore& store;
    std::set<std::string> appKeys;
    ChatLimits limits;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer sweeper{io}, acceptRetry{io};
    int reserveFd = -1;  // given up to refuse a connection cleanly when descriptors run out
    std::vector<std::thread> threads;
    std::mutex roomsMutex;  // rooms and sessions; each session's own state lives on its strand
    std::map<std::string, std::set<std::shared_ptr<Session>>> rooms;
    std::set<std::shared_ptr<Session>> sessions;
    std::atomic<bool> stopping{false};  // set under roomsMutex: no new connection, no new frame
    std::atomic<size_t> signedIn{0};

    Impl(GuildStore& s, std::set<std::string> k, ChatLimits l) : store(s), appKeys(std::move(k)), limits(l) {}
    void Accept();
    void RetryAccept(const asio::error_code& ec);
    void RefuseWaiting();
    void Sweep();
    void Leave(const std::shared_ptr<Session>& s, bool closed);
    void Broadcast(const std::string& guildId, const std::string& frame, const Session* except);
};

// One client connection. Handlers capture a shared_ptr to it, so it lives until its last pending
// operation has completed, even after Leave took it out of the sets. Evict reads userId from other
// threads, which is why SignIn changes it under roomsMutex.
struct Session : std::enable_shared_from_this<Session> {
    ChatServer::Impl& srv;
    tcp::socket socket;
    asio::strand<asio::io_context::executor_type> strand;
    char buffer[4096];
    plat::SocketFrameReader frames;
    std::vector<std::string> queued, writing;
    size_t pendingBytes = 0;  // queued and being written
    std::string userId, guildId;
    bool closed = false, closeWhenSent = false;
    // Atomic because Sweep reads it outside the strand. Starting at the current time gives a new
    // connection the full limit to send its first frame.
    std::atomic<int64_t> lastFrame{Clock::now().time_since_epoch().count()};

    Session(ChatServer::Impl& s, tcp::socket sock)
        : srv(s), socket(std::move(sock)), strand(asio::make_strand(s.io)) {}

    void Read() {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(buffer),
                               asio::bind_executor(strand, [self](asio::error_code ec, size_t n) {
                                   if (ec) return self->Close();
                                   if (self->srv.stopping) return;  // the stop drains and closes it
                                   self->frames.Append(self->buffer, n);
                                   // One read can hold several frames or end inside one; the rest
                                   // waits in the reader for the next Append. closed is tested
                                   // before each frame because handling one, such as a refused
                                   // sign-in, can close the session.
                                   std::string body;
                                   while (!self->closed && self->frames.Next(body)) self->OnFrame(body);
                                   if (!self->closed) self->Read();
                               }));
    }

    // Any thread: the frame is queued on the session's strand.
    void Send(std::shared_ptr<const std::string> frame) {
        asio::post(strand, [self = shared_from_this(), frame] { self->Write(*frame); });
    }

    // On the strand. Frames queued while a write runs leave together in the next one.
    void Write(std::string frame) {
        if (closed) return;
        // pendingBytes includes the write in progress. With the default limit of 1,048,576 and
        // 1,048,000 bytes waiting, a 576-byte frame still fits, while a 600-byte frame closes the
        // session.
        if (pendingBytes + frame.size() > srv.limits.sendQueueBytes) {
            std::fprintf(stderr, "guild-service chat: dropping %s, %zu bytes wait unread\n",
                         userId.empty() ? "a client" : userId.c_str(), pendingBytes);
            return Close();
        }
        pendingBytes += frame.size();
        queued.push_back(std::move(frame));
        // A non-empty writing means a write is running. Its completion handler flushes what was
        // queued meanwhile, so two writes never overlap on the socket.
        if (writing.empty()) Flush();
    }

    // On the strand: closes once everything queued has been written.
    void CloseWhenSent() {
        if (writing.empty() && queued.empty()) return Close();
        closeWhenSent = true;
    }

    // Call only with writing empty, so that the swap leaves queued empty. The buffers merely point
    // into writing, which therefore has to stay unchanged until the completion handler clears it.
    void Flush() {
        writing.swap(queued);
        std::vector<asio::const_buffer> bufs;
        for (auto& f : writing) bufs.push_back(asio::buffer(f));
        auto self = shared_from_this();
        asio::async_write(socket, bufs, asio::bind_executor(strand, [self](asio::error_code ec, size_t) {
                              for (auto& f : self->writing) self->pendingBytes -= f.size();
                              self->writing.clear();
                              if (ec) return self->Close();
                              if (!self->queued.empty()) return self->Flush();
                              if (self->closeWhenSent) self->Close();
                          }));
    }

    // Repeated calls return at the flag: the pending read, for one, fails once the socket is
    // closed and calls Close again. Leave locks roomsMutex, so the caller must not hold it. Frames
    // still queued are lost, unlike with CloseWhenSent.
    void Close() {
        if (closed) return;
        closed = true;
        asio::error_code ec;
        socket.shutdown(tcp::socket::shutdown_both, ec);
        socket.close(ec);
        srv.Leave(shared_from_this(), true);
    }

    void OnFrame(const std::string& body) {
        lastFrame = Clock::now().time_since_epoch().count();
        gp::Package pkg;
        if (!pkg.ParseFromString(body)) return;  // a broken frame is skipped; the length kept us in step
        switch (pkg.type()) {
            case 1:
                return SignIn(pkg.data());
            case 3:
                return Write(FramePackage(3, ""));
            case 4:
                return Chat(pkg.data());
            default:
                std::fprintf(stderr, "guild-service chat: package type %u refused\n", pkg.type());
                return;
        }
    }

    void SignIn(const std::string& data) {
        gp::SignIn s;
        if (!s.ParseFromString(data) || !srv.appKeys.count(s.app_key())) return Close();
        auto user = srv.store.GetUser(s.user_id());
        // Only members enter a guild's room.
        if (!user || s.group_id().empty() || user->guild_id() != s.group_id() || user->role() < 2 ||
            user->role() > 4)
            return Close();
        // Leave takes roomsMutex itself and finds the old room through guildId, so it has to run
        // before the lock and the new guildId below. Without it the old room would keep the
        // session and signedIn would count it twice.
        if (!guildId.empty()) srv.Leave(shared_from_this(), false);
        std::lock_guard lock(srv.roomsMutex);
        userId = s.user_id();
        guildId = s.group_id();
        srv.rooms[guildId].insert(shared_from_this());
        ++srv.signedIn;
        // Operators see who holds a chat connection (ids only, never a message).
        std::printf("guild-service chat: %.64s signed in to %.64s\n", userId.c_str(), guildId.c_str());
        std::fflush(stdout);
    }

    void Refuse(const gp::Message& m, const char* what) {
        std::fprintf(stderr, "guild-service chat: message %s from %s refused (%s out of range)\n",
                     m.mid().c_str(), userId.c_str(), what);
    }

    // Checks identity, size and content before replacing the client's values with the server's. A
    // refusal is not answered; the client just gets no acknowledgement.
    void Chat(const std::string& data) {
        gp::Message m;
        if (guildId.empty() || !m.ParseFromString(data)) return;
        // The sender is the signed-in member, whatever the message claims.
        if (m.fid() != userId || (!m.guild_id().empty() && m.guild_id() != guildId) || m.mid().empty())
            return;
        const uint32_t type = m.type();
        if (!Acceptable(type, m.content())) {
            std::fprintf(stderr, "guild-service chat: message %s of type %u from %s refused (%zu bytes)\n",
                         m.mid().c_str(), type, userId.c_str(), m.content().size());
            return;
        }
        if (type == 110) {
            auto j = nlohmann::json::parse(m.content(), nullptr, false);
            if (!j.is_object() || !j.contains("messageId") || !j["messageId"].is_string() ||
                !j.contains("count") || !j["count"].is_number_integer())
                return;
            const int64_t count = j["count"].get<int64_t>();
            if (count < 1 || count > GuildStore::kMaxHelpLives) return Refuse(m, "help answer count");
            // The store decides how much of the answer is taken, and the relayed count is
            // rewritten to match: if TakeHelp returns 1 for a count of 2, the room sees 1. A
            // result of 0 ends the message here.
            int32_t taken = srv.store.TakeHelp(j["messageId"].get<std::string>(), guildId, userId,
                                               static_cast<int32_t>(count));
            if (taken <= 0) return;
            j["count"] = taken;
            m.set_content(j.dump(2));
        }
        if (type == 2) {
            auto j = nlohmann::json::parse(m.content(), nullptr, false);
            if (!j.is_object() || !j.contains("target") || !j["target"].is_number_integer()) return;
            const int64_t target = j["target"].get<int64_t>();
            const int64_t received = j.contains("received") && j["received"].is_number_integer()
                                         ? j["received"].get<int64_t>()
                                         : 0;
            if (target < 1 || target > GuildStore::kMaxHelpLives || received < 0 || received > target)
                return Refuse(m, "help target");
            srv.store.AddHelp(m.mid(), guildId, userId, static_cast<int32_t>(target),
                              static_cast<int32_t>(received));
        }
        // The message is stored and relayed without the app key, and recipients see the server's
        // room, time and status.
        m.clear_app_key();
        m.set_tid(guildId);
        m.set_guild_id(guildId);
        m.set_ctime(static_cast<uint64_t>(srv.store.NextTime()));
        m.set_status(0);
        // Acknowledged and relayed only once the line is committed.
        srv.store.QueueMessage(m, [self = shared_from_this(), m](bool stored) {
            asio::post(self->strand, [self, m, stored] { self->OnStored(m, stored); });
        });
    }

    // The acknowledgement carries mid and the server's ctime, so the sender can match it to its
    // message. The relay skips this session only; another connection of the same user in the room
    // still gets it. The room is taken from the message, so a sign-in elsewhere in the meantime
    // does not redirect it.
    void OnStored(const gp::Message& m, bool stored) {
        if (!stored) {
            std::fprintf(stderr, "guild-service chat: message %s not stored, not acknowledged\n",
                         m.mid().c_str());
            return;
        }
        gp::MessageReply reply;
        reply.set_mid(m.mid());
        reply.set_ctime(m.ctime());
        reply.set_type(m.type());
        Write(FramePackage(5, reply.SerializeAsString()));
        srv.Broadcast(m.guild_id(), FramePackage(4, m.SerializeAsString()), this);
    }
};

void ChatServer::Impl::Accept() {
    acceptor.async_accept([this](asio::error_code ec, tcp::socket sock) {
        if (!acceptor.is_open() || ec == asio::error::operation_aborted) return;
        if (ec) return RetryAccept(ec);
        asio::error_code ignored;
        sock.set_option(tcp::no_delay(true), ignored);
        auto s = std::make_shared<Session>(*this, std::move(sock));
        {
            std::lock_guard lock(roomsMutex);
            // Stop sets the flag and copies sessions under this same lock, so a new session is
            // either in that copy or turned away here.
            if (stopping) return;  // the socket closes with the session
            if (sessions.size() >= limits.maxConnections) {
                std::fprintf(stderr, "guild-service chat: %zu connections held, one refused\n",
                             sessions.size());
                s->socket.close(ignored);
                return Accept();
            }
            sessions.insert(s);
        }
        asio::post(s->strand, [s] { s->Read(); });
        Accept();
    });
}

// A failed accept (descriptors used up, a connection reset while waiting) never ends accepting:
// the waiting connections are refused cleanly and accepting resumes after a short pause.
void ChatServer::Impl::RetryAccept(const asio::error_code& ec) {
    std::fprintf(stderr, "guild-service chat: accept failed: %s\n", ec.message().c_str());
    if (ec.value() == EMFILE || ec.value() == ENFILE) RefuseWaiting();
    // Without the pause a lasting error would make accept fail in a tight loop. Stop cancels the
    // timer, and a cancelled wait does not resume accepting.
    acceptRetry.expires_after(std::chrono::milliseconds(50));
    acceptRetry.async_wait([this](asio::error_code e) {
        if (!e) Accept();
    });
}

// Closing the reserve frees one descriptor, which is enough to accept a waiting connection, close
// it and use the slot again for the next. The zero poll timeout keeps accept4 from being called
// when nothing waits, and 256 rounds bound the time spent here.
void ChatServer::Impl::RefuseWaiting() {
    if (reserveFd >= 0) ::close(reserveFd), reserveFd = -1;
    const int listenFd = acceptor.native_handle();
    for (int i = 0; i < 256; ++i) {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) break;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) break;
        ::close(fd);
    }
    reserveFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void ChatServer::Impl::Sweep() {
    sweeper.expires_after(std::chrono::seconds(10));
    sweeper.async_wait([this](asio::error_code ec) {
        if (ec) return;
        const auto now = Clock::now().time_since_epoch().count();
        const auto limit = std::chrono::duration_cast<Clock::duration>(kSilenceLimit).count();
        // Collected under the lock but closed on their strands, because Close changes session
        // state and takes roomsMutex through Leave.
        std::vector<std::shared_ptr<Session>> silent;
        {
            std::lock_guard lock(roomsMutex);
            for (auto& s : sessions)
                if (now - s->lastFrame > limit) silent.push_back(s);
        }
        for (auto& s : silent) asio::post(s->strand, [s] { s->Close(); });
        Sweep();
    });
}

// signedIn drops only if the session really was in the room, so leaving twice counts once. closed
// is false when a session merely changes rooms and has to stay in sessions.
void ChatServer::Impl::Leave(const std::shared_ptr<Session>& s, bool closed) {
    std::lock_guard lock(roomsMutex);
    if (!s->guildId.empty()) {
        auto it = rooms.find(s->guildId);
        if (it != rooms.end() && it->second.erase(s)) {
            --signedIn;
            if (it->second.empty()) rooms.erase(it);
        }
    }
    if (closed) sessions.erase(s);
}

// The member list is copied so that the lock is not held while sending, and the copied pointers
// keep the sessions alive. A null except reaches the whole room.
void ChatServer::Impl::Broadcast(const std::string& guildId, const std::string& frame,
                                 const Session* except) {
    std::vector<std::shared_ptr<Session>> members;
    {
        std::lock_guard lock(roomsMutex);
        auto it = rooms.find(guildId);
        if (it == rooms.end()) return;
        members.assign(it->second.begin(), it->second.end());
    }
    auto shared = std::make_shared<const std::string>(frame);
    for (auto& s : members)
        if (s.get() != except) s->Send(shared);
}

ChatServer::ChatServer(GuildStore& store, std::set<std::string> appKeys, ChatLimits limits)
    : m(std::make_unique<Impl>(store, std::move(appKeys), limits)) {}

ChatServer::~ChatServer() {
    Stop();
    if (m->reserveFd >= 0) ::close(m->reserveFd);
}

uint16_t ChatServer::Start(const std::string& host, uint16_t port) {
    asio::error_code ec;
    tcp::endpoint ep(asio::ip::make_address(host, ec), port);
    if (ec) return 0;
    m->acceptor.open(ep.protocol(), ec);
    m->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    m->acceptor.bind(ep, ec);
    if (ec) return 0;
    m->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return 0;
    uint16_t bound = m->acceptor.local_endpoint().port();
    {
        std::lock_guard lock(m->roomsMutex);
        m->stopping = false;
    }
    if (m->reserveFd < 0) m->reserveFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    m->Accept();
    m->Sweep();
    // hardware_concurrency may report 0, which becomes 1, and 16 becomes 4. With several threads
    // handlers run in parallel, which is why each session needs a strand.
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned i = 0; i < n; ++i) m->threads.emplace_back([this] { m->io.run(); });
    return bound;
}

// Returns at once when no threads run, so the destructor can call it after an earlier Stop. It
// must not be called on an I/O thread, since it joins them all.
void ChatServer::Stop() {
    if (m->threads.empty()) return;
    // 1. No new connection and no new frame.
    std::promise<std::vector<std::shared_ptr<Session>>> held;
    auto heldFuture = held.get_future();
    asio::post(m->io, [this, &held] {
        asio::error_code ec;
        m->acceptor.close(ec);
        m->sweeper.cancel();
        m->acceptRetry.cancel();
        std::lock_guard lock(m->roomsMutex);
        m->stopping = true;
        held.set_value({m->sessions.begin(), m->sessions.end()});
    });
    auto all = heldFuture.get();
    // 2. Every line taken so far is written; its acknowledgement and relay are queued.
    m->store.FlushQueued();
    // 3. Each session closes once what waits for it has been written.
    for (auto& s : all) asio::post(s->strand, [s] { s->CloseWhenSent(); });
    // Sessions take themselves out through Close; 400 waits of 5 ms give them about 2 seconds.
    for (int i = 0; i < 400; ++i) {
        {
            std::lock_guard lock(m->roomsMutex);
            if (m->sessions.empty()) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Whatever is still pending (a client that does not read) is dropped with the context.
    m->io.stop();
    for (auto& t : m->threads) t.join();
    m->threads.clear();
    {
        std::lock_guard lock(m->roomsMutex);
        // With the threads joined, sessions can be touched off their strands. Handlers left in the
        // context may run after another Start, and closed makes Write and Close return at once for
        // them.
        for (auto& s : m->sessions) {
            asio::error_code ec;
            s->closed = true;
            s->socket.close(ec);
        }
        m->sessions.clear();
        m->rooms.clear();
        m->signedIn = 0;
    }
    m->store.FlushQueued();  // a line taken while stopping is still stored
    m->io.restart();
}

// Wraps JSON in a Message and that in a Package, both of type 100. systemType 101 for player u7
// named Bo gives the keys setUserId "u7", showText "Bo", type 101 and an empty extents, in that
// order. Nothing is stored here, so only sessions in the room at this moment get it.
void ChatServer::Notify(const std::string& guildId, int32_t systemType, const std::string& setUserId,
                        const std::string& showText) {
    nlohmann::ordered_json j;
    j["setUserId"] = setUserId;
    j["showText"] = showText;
    j["type"] = systemType;
    j["extents"] = "";
    gp::Message msg;
    msg.set_mid("sys-" + std::to_string(m->store.NextTime()));
    msg.set_tid(guildId), msg.set_guild_id(guildId), msg.set_type(100), msg.set_content(j.dump());
    msg.set_ctime(static_cast<uint64_t>(m->store.NextTime()));
    m->Broadcast(guildId, FramePackage(100, msg.SerializeAsString()), nullptr);
}

void ChatServer::Relay(const std::string& guildId, const std::string& messageBytes) {
    m->Broadcast(guildId, FramePackage(4, messageBytes), nullptr);
}

// Membership is checked at sign-in and not for each message, so a player who loses it has to be
// disconnected here. An empty userId takes the whole room. The closes are posted, so sessions may
// still be open on return.
void ChatServer::Evict(const std::string& guildId, const std::string& userId) {
    std::vector<std::shared_ptr<Session>> gone;
    {
        std::lock_guard lock(m->roomsMutex);
        auto it = m->rooms.find(guildId);
        if (it == m->rooms.end()) return;
        for (auto& s : it->second)
            if (userId.empty() || s->userId == userId) gone.push_back(s);
    }
    for (auto& s : gone) asio::post(s->strand, [s] { s->Close(); });
}

size_t ChatServer::SignedInCount() const {
    return m->signedIn;
}

}  // namespace gsvc
