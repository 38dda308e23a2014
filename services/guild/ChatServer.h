#pragma once
// The guild chat server (asio): rooms per guild, sign-in checked against membership, chat relay
// with acknowledgements, help answers checked against their request, system notices, and
// answers to heartbeats. One I/O thread runs every session.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace gsvc {

class GuildStore;

class ChatServer {
public:
    ChatServer(GuildStore& store, std::set<std::string> appKeys);
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    // Binds host:port (0 picks a free port) and starts the I/O thread; the bound port, 0 on failure.
    uint16_t Start(const std::string& host, uint16_t port);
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
