#include "services/guild/GuildService.h"

#include <chrono>

#include "services/common/ServiceHost.h"
#include "services/guild/ChatServer.h"
#include "services/guild/GuildHttpApi.h"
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
    m_Store = std::make_unique<GuildStore>();
    if (!m_Store->Open(dbPath, error)) return false;
    m_Chat = std::make_unique<ChatServer>(*m_Store, appKeys);
    m_Api = std::make_unique<GuildHttpApi>(*m_Store, *m_Chat, appKeys);
    svc::ServiceHost::Configure(m_Http, "guild-service");
    m_Api->Register(m_Http);
    return true;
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
    m_HttpThread = std::thread([this] { m_Http.listen_after_bind(); });
    while (!m_Http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void GuildService::Stop() {
    if (m_HttpThread.joinable()) {
        m_Http.stop();
        m_HttpThread.join();
    }
    if (m_Chat) m_Chat->Stop();
}

}  // namespace gsvc
