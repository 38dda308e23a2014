/*
 * Builds the store, the chat server and the HTTP operations into one service and runs it either as
 * a process (Run) or inside a test (StartForTests). Open comes first, as the other parts work on
 * the store it creates. Shutdown goes from the outside in: HTTP stops, then chat, then the queued
 * lines are written, so that whatever the servers still put in the queue reaches the database.
 */
#include "services/guild/GuildService.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>

#include "services/common/ServiceHost.h"
#include "services/guild/ChatServer.h"
#include "services/guild/GuildHttpApi.h"
#include "services/guild/GuildOptions.h"
#include "services/guild/GuildRequestLog.h"
#include "services/guild/GuildStore.h"

namespace gsvc {

std::set<std::string> GuildService::DefaultAppKeys() {
    return {"com.quvane.ballchain", "com.quvane.ballchain.debug"};
}

GuildService::GuildService() = default;

GuildService::~GuildService() {
    Stop();
}

bool GuildService::Open(const std::string& dbPath, std::set<std::string> appKeys, std::string& error) {
    return Open(dbPath, std::move(appKeys), GuildStoreSettings{}, ChatLimits{}, error);
}

// The order matters: chat and the HTTP operations are built on references to the objects made
// before them. If the store cannot be opened, m_Chat stays null, which Stop allows for.
bool GuildService::Open(const std::string& dbPath, std::set<std::string> appKeys,
                        const GuildStoreSettings& store, const ChatLimits& chat, std::string& error) {
    m_Store = std::make_unique<GuildStore>();
    if (!m_Store->Open(dbPath, error, store)) return false;
    m_Chat = std::make_unique<ChatServer>(*m_Store, appKeys, chat);
    m_Api = std::make_unique<GuildHttpApi>(*m_Store, *m_Chat, appKeys);
    svc::ServiceHost::Configure(m_Http, "guild-service");
    GuildRequestLog::Install(m_Http, "guild-service");
    m_Api->Register(m_Http);
    return true;
}

// sigwait in Run needs both signals blocked in every thread, and new threads inherit the mask of
// the one that starts them.
void GuildService::BlockStopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // Writing to a connection the client has closed then returns an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);
}

int GuildService::Run(const GuildOptions& options) {
    BlockStopSignals();  // again, in case the caller did not: threads started from here inherit it
    GuildService service;
    std::string error;
    const auto keys = options.appKeys.empty() ? DefaultAppKeys() : options.appKeys;
    if (!service.Open(options.db, keys, options.store, options.chat, error)) {
        std::fprintf(stderr, "guild-service cannot open %s: %s\n", options.db.c_str(), error.c_str());
        return 1;
    }
    auto& http = service.m_Http;
    http.SetLimits(options.limits);
    int port = options.httpPort;
    if (port == 0)
        port = http.bind_to_any_port(options.host);
    else if (!http.bind_to_port(options.host, port))
        port = -1;
    // Both ways of binding report failure here as a port of 0 or less.
    if (port <= 0) {
        std::fprintf(stderr, "guild-service cannot listen on %s:%d\n", options.host.c_str(),
                     options.httpPort);
        return 1;
    }
    const uint16_t chat = service.StartChat(options.host, static_cast<uint16_t>(options.chatPort));
    if (!chat) {
        std::fprintf(stderr, "guild-service cannot listen for chat on %s:%d\n", options.host.c_str(),
                     options.chatPort);
        // HTTP is already bound and the store's writer runs by now; the destructor of the local
        // service cleans both up.
        return 1;
    }
    // Printed after both binds, with the ports really bound, so a start with port 0 can be
    // followed from the output.
    std::printf("guild-service listening on %s:%d db %s\n", options.host.c_str(), port, options.db.c_str());
    std::printf("guild-service chat listening on %s:%u\n", options.host.c_str(), static_cast<unsigned>(chat));
    std::fflush(stdout);

    // listen_after_bind blocks, and this thread is needed for sigwait.
    std::thread server([&http] { http.listen_after_bind(); });
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    int sig = 0;
    sigwait(&set, &sig);
    std::printf("guild-service stopping on signal %d\n", sig);
    std::fflush(stdout);
    // HTTP ends before chat and store, on which its handlers work.
    http.stop();
    server.join();
    service.Stop();           // chat: no new line, every queued line written, answers sent
    service.m_Store.reset();  // the writer thread ends after its last batch
    std::printf("guild-service stopped\n");
    std::fflush(stdout);
    return 0;
}

uint16_t GuildService::StartChat(const std::string& host, uint16_t chatPort) {
    m_ChatPort = m_Chat->Start(host, chatPort);
    return m_ChatPort;
}

bool GuildService::StartForTests(const std::string& dbPath, std::string& error) {
    if (!Open(dbPath, DefaultAppKeys(), error)) return false;
    if (!StartChat("127.0.0.1", 0)) {
        error = "chat port";
        return false;
    }
    // Close after each answer: an idle kept-alive client connection would hold Stop() for a second.
    m_Http.set_keep_alive_max_count(1);
    m_HttpPort = m_Http.bind_to_any_port("127.0.0.1");
    if (m_HttpPort <= 0) {
        error = "http port";
        return false;
    }
    // Waits until the server is running, so that a test can connect, or call Stop, as soon as this
    // returns.
    m_HttpThread = std::thread([this] { m_Http.listen_after_bind(); });
    while (!m_Http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// May run more than once: the destructor calls it again after Run or a test did. Run keeps its
// HTTP thread in a local variable, so the first block is skipped there, and it has already reset
// m_Store when the destructor gets here, hence the null check.
void GuildService::Stop() {
    if (m_HttpThread.joinable()) {
        m_Http.stop();
        m_HttpThread.join();
    }
    if (m_Chat) m_Chat->Stop();
    if (m_Store) m_Store->FlushQueued();
}

}  // namespace gsvc
