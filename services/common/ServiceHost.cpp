#include "services/common/ServiceHost.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace svc {

bool ServiceOptions::Parse(int argc, char** argv, const std::map<std::string, std::string>& allowedDefaults,
                           std::string& error) {
    settings = allowedDefaults;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0 || i + 1 >= argc) {
            error = "unexpected argument " + arg;
            return false;
        }
        std::string name = arg.substr(2), value = argv[++i];
        if (name == "port") {
            try {
                size_t used = 0;
                port = std::stoi(value, &used);
                if (used != value.size() || port < 0 || port > 65535) throw std::out_of_range("port");
            } catch (const std::exception&) {
                error = "bad port " + value;
                return false;
            }
        } else if (name == "db") {
            db = value;
        } else if (name == "host") {
            host = value;
        } else if (allowedDefaults.count(name)) {
            settings[name] = value;
        } else {
            error = "unknown option --" + name;
            return false;
        }
    }
    if (port < 0 || db.empty()) {
        error = "both --port P and --db PATH are required";
        return false;
    }
    return true;
}

std::string ServiceOptions::Setting(const std::string& name) const {
    auto it = settings.find(name);
    return it == settings.end() ? std::string() : it->second;
}

void ServiceHost::Configure(httplib::Server& server, const std::string& name) {
    server.set_payload_max_length(kMaxBodyBytes);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_timeout(1);
    server.set_tcp_nodelay(true);
    // A kept-alive connection holds a worker until it closes; enough workers for many clients.
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    server.set_logger([name](const httplib::Request& req, const httplib::Response& res) {
        // One line per request: method, path, status and sizes; bodies and headers stay out.
        std::printf("%s %s %s %d in=%zu out=%zu from=%s\n", name.c_str(), req.method.c_str(),
                    req.path.c_str(), res.status, req.body.size(), res.body.size(), req.remote_addr.c_str());
        std::fflush(stdout);
    });
    server.set_exception_handler(
        [name](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
            std::printf("%s %s %s failed inside the handler\n", name.c_str(), req.method.c_str(),
                        req.path.c_str());
            res.status = 500;
            res.body.clear();
        });
}

void ServiceHost::TakeContentEncoding(const httplib::Request& req) {
    // The request object is not const to the server; only this entry point hands it out as const.
    auto& headers = const_cast<httplib::Request&>(req).headers;
    bool gzip = false;
    auto range = headers.equal_range("Content-Encoding");  // the map compares names case-insensitively
    for (auto it = range.first; it != range.second; ++it) gzip = gzip || it->second == "gzip";
    headers.erase(range.first, range.second);
    headers.erase("x-svc-gzip");  // never trusted from the outside
    if (gzip) headers.emplace("x-svc-gzip", "1");
}

int ServiceHost::Run(httplib::Server& server, const ServiceOptions& options, const std::string& name) {
    // Signals go to one waiting thread, which stops the server; the handler threads never see them.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    signal(SIGPIPE, SIG_IGN);

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
    } else if (!server.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "%s cannot listen on %s:%d\n", name.c_str(), options.host.c_str(), options.port);
        return 1;
    }
    std::printf("%s listening on %s:%d db %s\n", name.c_str(), options.host.c_str(), port,
                options.db.c_str());
    std::fflush(stdout);

    std::thread waiter([&server, set] {
        int sig = 0;
        sigwait(&set, &sig);
        server.stop();
    });
    bool ok = server.listen_after_bind();
    // Wake the waiter if the server ended on its own.
    if (waiter.joinable()) {
        pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
    }
    std::printf("%s stopped\n", name.c_str());
    std::fflush(stdout);
    return ok ? 0 : 1;
}

}  // namespace svc
