#pragma once
// The guild chat server (asio): rooms per guild, sign-in checked against membership, chat relay
// acknowledged once stored, help answers checked against their request, system notices, and
// answers to heartbeats. One I/O thread runs every session.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace gsvc {

class GuildStore;

struct ChatLimits {
    // Connections held at once; one more is accepted and closed at once.
    size_t maxConnections = 4096;
    // Bytes waiting to be written to one client; a client that reads slower is dropped.
    size_t sendQueueBytes = 1024 * 1024;
};

class ChatServer {
public:
    // Longest chat line (type 1 text, type 3 emote) in UTF-16 units, and longest JSON content of a
    // help request (2) or answer (110) in bytes. Other types are not taken over the socket.
    static constexpr size_t kMaxChatUnits = 250;
    static constexpr size_t kMaxJsonContentBytes = 1024;

    ChatServer(GuildStore& store, std::set<std::string> appKeys, ChatLimits limits = {});
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    // Binds host:port (0 picks a free port) and starts the I/O thread; the bound port, 0 on failure.
    uint16_t Start(const std::string& host, uint16_t port);
    // Stops taking frames, writes every queued line, sends what is waiting, then closes.
    void Stop();

    // Thread-safe. A system notice (type 100) to everyone in the guild's room.
    void Notify(const std::string& guildId, int32_t systemType, const std::string& setUserId,
                const std::string& showText);
    // Thread-safe. A stored message relayed to the room as a chat package (join applications).
    void Relay(const std::string& guildId, const std::string& messageBytes);
    // Thread-safe. Closes the user's sessions in that room (kicked, left, guild dissolved).
    void Evict(const std::string& guildId, const std::string& userId);
    // Sessions signed in to a room (for the benchmark and tests).
    size_t SignedInCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m;
};

}  // namespace gsvc
