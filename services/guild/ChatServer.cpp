#include "services/guild/ChatServer.h"

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <deque>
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

constexpr size_t kMaxChatUnits = 250;
constexpr auto kSilenceLimit = std::chrono::seconds(200);

std::string FramePackage(uint32_t type, const std::string& data) {
    gp::Package pkg;
    pkg.set_type(type);
    pkg.set_data(data);
    std::string frame;
    plat::SocketFrameReader::Frame(pkg.SerializeAsString(), frame);
    return frame;
}

size_t Utf16Units(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += c >= 0xF0 ? 2 : 1;
    return n;
}

}  // namespace

struct Session;

struct ChatServer::Impl {
    GuildStore& store;
    std::set<std::string> appKeys;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer sweeper{io};
    std::vector<std::thread> threads;
    std::mutex roomsMutex;  // rooms and sessions; each session's own state lives on its strand
    std::map<std::string, std::set<std::shared_ptr<Session>>> rooms;
    std::set<std::shared_ptr<Session>> sessions;
    bool stopping = false;  // under roomsMutex: a connection accepted while stopping is closed at once
    std::atomic<size_t> signedIn{0};

    Impl(GuildStore& s, std::set<std::string> k) : store(s), appKeys(std::move(k)) {}
    void Accept();
    void Sweep();
    void Leave(const std::shared_ptr<Session>& s, bool closed);
    void Broadcast(const std::string& guildId, const std::string& frame, const Session* except);
};

struct Session : std::enable_shared_from_this<Session> {
    ChatServer::Impl& srv;
    tcp::socket socket;
    asio::strand<asio::io_context::executor_type> strand;
    char buffer[4096];
    plat::SocketFrameReader frames;
    std::vector<std::string> queued, writing;
    std::string userId, guildId;
    bool closed = false;
    std::atomic<int64_t> lastFrame{Clock::now().time_since_epoch().count()};

    Session(ChatServer::Impl& s, tcp::socket sock)
        : srv(s), socket(std::move(sock)), strand(asio::make_strand(s.io)) {}

    void Read() {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(buffer),
                               asio::bind_executor(strand, [self](asio::error_code ec, size_t n) {
                                   if (ec) return self->Close();
                                   self->frames.Append(self->buffer, n);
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
        queued.push_back(std::move(frame));
        if (writing.empty()) Flush();
    }

    void Flush() {
        writing.swap(queued);
        std::vector<asio::const_buffer> bufs;
        for (auto& f : writing) bufs.push_back(asio::buffer(f));
        auto self = shared_from_this();
        asio::async_write(socket, bufs, asio::bind_executor(strand, [self](asio::error_code ec, size_t) {
                              self->writing.clear();
                              if (ec) return self->Close();
                              if (!self->queued.empty()) self->Flush();
                          }));
    }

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
        if (!guildId.empty()) srv.Leave(shared_from_this(), false);
        std::lock_guard lock(srv.roomsMutex);
        userId = s.user_id();
        guildId = s.group_id();
        srv.rooms[guildId].insert(shared_from_this());
        ++srv.signedIn;
    }

    void Chat(const std::string& data) {
        gp::Message m;
        if (guildId.empty() || !m.ParseFromString(data)) return;
        // The sender is the signed-in member, whatever the message claims.
        if (m.fid() != userId || (!m.guild_id().empty() && m.guild_id() != guildId) || m.mid().empty())
            return;
        const uint32_t type = m.type();
        if (type == 1 && (m.content().empty() || Utf16Units(m.content()) > kMaxChatUnits)) return;
        if (type == 108 || type == 100 || type == 111) return;  // not sent over the socket
        if (type == 110) {
            auto j = nlohmann::json::parse(m.content(), nullptr, false);
            if (!j.is_object() || !j.contains("messageId") || !j["messageId"].is_string() ||
                !j.contains("count") || !j["count"].is_number_integer())
                return;
            int32_t taken = srv.store.TakeHelp(j["messageId"].get<std::string>(), guildId, userId,
                                               j["count"].get<int32_t>());
            if (taken <= 0) return;
            j["count"] = taken;
            m.set_content(j.dump(2));
        }
        if (type == 2) {
            auto j = nlohmann::json::parse(m.content(), nullptr, false);
            if (!j.is_object() || !j.contains("target") || !j["target"].is_number_integer()) return;
            int32_t received = j.contains("received") && j["received"].is_number_integer()
                                   ? j["received"].get<int32_t>()
                                   : 0;
            srv.store.AddHelp(m.mid(), guildId, userId, j["target"].get<int32_t>(), std::max(0, received));
        }
        m.clear_app_key();
        m.set_tid(guildId);
        m.set_guild_id(guildId);
        m.set_ctime(static_cast<uint64_t>(srv.store.NextTime()));
        m.set_status(0);
        srv.store.QueueMessage(m);
        gp::MessageReply reply;
        reply.set_mid(m.mid());
        reply.set_ctime(m.ctime());
        reply.set_type(type);
        Write(FramePackage(5, reply.SerializeAsString()));
        srv.Broadcast(guildId, FramePackage(4, m.SerializeAsString()), this);
    }
};

void ChatServer::Impl::Accept() {
    acceptor.async_accept([this](asio::error_code ec, tcp::socket sock) {
        if (ec) return;
        asio::error_code ignored;
        sock.set_option(tcp::no_delay(true), ignored);
        auto s = std::make_shared<Session>(*this, std::move(sock));
        {
            std::lock_guard lock(roomsMutex);
            if (stopping) return;  // the socket closes with the session
            sessions.insert(s);
        }
        asio::post(s->strand, [s] { s->Read(); });
        Accept();
    });
}

void ChatServer::Impl::Sweep() {
    sweeper.expires_after(std::chrono::seconds(10));
    sweeper.async_wait([this](asio::error_code ec) {
        if (ec) return;
        const auto now = Clock::now().time_since_epoch().count();
        const auto limit = std::chrono::duration_cast<Clock::duration>(kSilenceLimit).count();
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

ChatServer::ChatServer(GuildStore& store, std::set<std::string> appKeys)
    : m(std::make_unique<Impl>(store, std::move(appKeys))) {}

ChatServer::~ChatServer() {
    Stop();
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
    m->Accept();
    m->Sweep();
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned i = 0; i < n; ++i) m->threads.emplace_back([this] { m->io.run(); });
    return bound;
}

void ChatServer::Stop() {
    if (m->threads.empty()) return;
    asio::post(m->io, [this] {
        asio::error_code ec;
        m->acceptor.close(ec);
        m->sweeper.cancel();
        std::vector<std::shared_ptr<Session>> all;
        {
            std::lock_guard lock(m->roomsMutex);
            m->stopping = true;
            all.assign(m->sessions.begin(), m->sessions.end());
        }
        for (auto& s : all) asio::post(s->strand, [s] { s->Close(); });
    });
    // Sessions close on their strands; then the context is stopped, so nothing left pending
    // (a handler racing the shutdown) can keep the threads alive.
    for (int i = 0; i < 400; ++i) {
        {
            std::lock_guard lock(m->roomsMutex);
            if (m->stopping && m->sessions.empty()) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m->io.stop();
    for (auto& t : m->threads) t.join();
    m->threads.clear();
    m->io.restart();
}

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
