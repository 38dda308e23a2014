#pragma once
// Command line, start-up line, one log line per request (never a body) and graceful shutdown
// on SIGINT/SIGTERM, shared by the services.
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace svc {

struct ServiceOptions {
    std::string host = "127.0.0.1";
    int port = -1;
    std::string db;
    // Service-specific settings given as --name value.
    std::map<std::string, std::string> settings;

    // Parses --port P --db PATH [--host H] and the allowed extra names; false with a reason.
    bool Parse(int argc, char** argv, const std::map<std::string, std::string>& allowedDefaults,
               std::string& error);
    std::string Setting(const std::string& name) const;
};

class ServiceHost {
public:
    // Limits every service applies before a handler sees the request.
    static constexpr size_t kMaxBodyBytes = 256 * 1024;
    static constexpr size_t kWorkerThreads = 64;

    // Common server settings: body limit, time-outs, the request log line of `name`.
    static void Configure(httplib::Server& server, const std::string& name);
    // Binds (port 0 asks the OS), prints "<name> listening on HOST:PORT db PATH", serves until
    // SIGINT or SIGTERM; returns the process exit code.
    static int Run(httplib::Server& server, const ServiceOptions& options, const std::string& name);
    // Ends headers that would make cpp-httplib inflate the body itself: bodies are scrambled
    // after compression, so the handler must undo the scrambling first. Sets "x-svc-gzip: 1".
    static void TakeContentEncoding(const httplib::Request& req);
};

}  // namespace svc
