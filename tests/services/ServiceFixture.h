#pragma once
// Runs ranking-service or backend-service inside the test process on an ephemeral loopback port,
// with a fresh database file per fixture (kept across Restart()).
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/HttpClient.h"
#include "services/backend/BackendServer.h"
#include "services/common/ServiceHost.h"
#include "services/ranking/RankingServer.h"

namespace testsvc {

// CTest runs test cases as parallel processes: the process id keeps their files apart.
inline std::string FreshDbPath(const std::string& name) {
    std::filesystem::create_directories(TEST_TMP_DIR);
    std::string path = std::string(TEST_TMP_DIR) + "/" + name + "-" + std::to_string(::getpid()) + ".db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    return path;
}

// One running service: store, routes and server thread.
template <typename Store, typename App, typename Settings>
class LocalService {
public:
    LocalService(std::string dbPath, Settings settings) : m_Path(std::move(dbPath)), m_Settings(settings) {
        Start();
    }
    ~LocalService() {
        Stop();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(m_Path + suffix);
    }

    void Start() {
        m_Store = std::make_unique<Store>();
        std::string err;
        if (!m_Store->Open(m_Path, err)) throw std::runtime_error(err);
        m_Server = std::make_unique<svc::HttpServer>();
        svc::ServiceHost::Configure(*m_Server, "test-service");
        m_Server->set_keep_alive_max_count(1);  // close after each answer, so Stop() is quick
        m_App = std::make_unique<App>(*m_Store, m_Settings);
        m_App->Install(*m_Server);
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        if (!m_Server) return;
        m_Server->stop();
        m_Thread.join();
        m_Server.reset();
        m_App.reset();
        m_Store.reset();
    }
    // Stops and starts again on the same database file (the port changes).
    void Restart() {
        Stop();
        Start();
    }
    App& app() { return *m_App; }
    int port() const { return m_Port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

private:
    std::string m_Path;
    Settings m_Settings;
    std::unique_ptr<Store> m_Store;
    std::unique_ptr<svc::HttpServer> m_Server;
    std::unique_ptr<App> m_App;
    std::thread m_Thread;
    int m_Port = 0;
};

using RankingService = LocalService<ranking::RankingStore, ranking::RankingServer, ranking::RankingSettings>;
using BackendService = LocalService<backend::BackendStore, backend::BackendServer, backend::BackendSettings>;

inline bool Drain() {
    return plat::HttpClient::Instance().RunUntilIdle(15.0);
}

}  // namespace testsvc
