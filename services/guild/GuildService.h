#pragma once
// guild-service in one object: the store, the HTTP guild operations and the chat server.
#include <httplib.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "services/common/HttpServer.h"

namespace gsvc {

class ChatServer;
class GuildHttpApi;
class GuildStore;
struct ChatLimits;
struct GuildOptions;
struct GuildStoreSettings;

class GuildService {
public:
    // App keys accepted when none are configured: the game's release and debug keys.
    static std::set<std::string> DefaultAppKeys();

    GuildService();
    ~GuildService();

    bool Open(const std::string& dbPath, std::set<std::string> appKeys, std::string& error);
    bool Open(const std::string& dbPath, std::set<std::string> appKeys, const GuildStoreSettings& store,
              const ChatLimits& chat, std::string& error);
    // The process's life: both servers up, "guild-service listening ..." and "guild-service chat
    // listening ..." lines, then serving until SIGINT or SIGTERM, which stop it cleanly (every
    // queued line written) with "guild-service stopped". The exit code. The caller blocks both
    // signals before any thread starts (BlockStopSignals), so that only this wait takes them.
    static int Run(const GuildOptions& options);
    static void BlockStopSignals();
    // Starts the chat server on host:chatPort (0 = any free port); the bound port or 0.
    uint16_t StartChat(const std::string& host, uint16_t chatPort);
    svc::HttpServer& http() { return m_Http; }

    // For tests: both servers on free loopback ports, HTTP on its own thread.
    bool StartForTests(const std::string& dbPath, std::string& error);
    void Stop();
    int httpPort() const { return m_HttpPort; }
    uint16_t chatPort() const { return m_ChatPort; }
    ChatServer& chat() { return *m_Chat; }
    GuildStore& store() { return *m_Store; }

private:
    std::unique_ptr<GuildStore> m_Store;
    std::unique_ptr<ChatServer> m_Chat;
    std::unique_ptr<GuildHttpApi> m_Api;
    svc::HttpServer m_Http;
    std::thread m_HttpThread;
    int m_HttpPort = 0;
    uint16_t m_ChatPort = 0;
};

}  // namespace gsvc
