#pragma once
// What the services share around their routes: the command line of the host and its limits,
// the start-up line, the health answer, one log line per request (time, method, path, status,
// latency, sizes, peer; never a body or a header) and a clean stop on SIGINT/SIGTERM.
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "services/common/CommandLine.h"
#include "services/common/HttpServer.h"
#include "services/common/PeriodicTask.h"

namespace svc {

struct ServiceOptions {
    std::string host = "127.0.0.1";
    int port = -1;
    std::string db;
    ServiceLimits limits;
    // Service-specific settings given as --name value (the older form of Parse below).
    std::map<std::string, std::string> settings;

    // Parses --port P --db PATH [--host H] and the allowed extra names; false with a reason.
    bool Parse(int argc, char** argv, const std::map<std::string, std::string>& allowedDefaults,
               std::string& error);
    std::string Setting(const std::string& name) const;
};

class ServiceHost {
public:
    // Requests answered on one kept-alive connection before it is closed.
    static constexpr size_t kKeepAliveRequests = 1000;

    // Blocks SIGINT and SIGTERM in the calling thread and in every thread it starts later, so
    // that only Run's waiting thread takes them. Call first in main, before any thread starts.
    static void BlockStopSignals();
    // Declares --host and the limits (--max-body-bytes, --request-timeout-ms, --workers,
    // --backlog) with their defaults; ReadHostOptions copies the parsed values.
    static void AddHostOptions(CommandLine& cmd);
    static void ReadHostOptions(const CommandLine& cmd, ServiceOptions& options);

    // Common server settings: limits, GET /health, the request log line of `name`.
    static void Configure(HttpServer& server, const std::string& name, const ServiceLimits& limits = {});
    // Applies options.limits, binds (port 0 asks the OS), prints "<name> listening on HOST:PORT
    // db PATH", serves until SIGINT or SIGTERM; returns the process exit code.
    static int Run(HttpServer& server, const ServiceOptions& options, const std::string& name);
    // Ends headers that would make cpp-httplib inflate the body itself: bodies are scrambled
    // after compression, so the handler must undo the scrambling first. Sets "x-svc-gzip: 1".
    static void TakeContentEncoding(const httplib::Request& req);
    // Writes the request lines gathered so far (Run does it every few milliseconds and at the end).
    static void FlushLog();
    // The request log line, also for requests refused before routing.
    static void LogRequest(const std::string& name, const std::string& method, const std::string& path,
                           int status, double ms, size_t in, size_t out, const std::string& peer);
    // Starts the deletion of expired records every --prune-interval-s seconds, keeping
    // --keep-finished-days days after their end. `prune(now, keepSeconds)` returns how many it
    // deleted, or a negative number when it failed; `what` names them in the log ("groups").
    static void StartPruner(PeriodicTask& task, const CommandLine& cmd, const std::string& name,
                            const std::string& what, std::function<int64_t(int64_t, int64_t)> prune);
    // What /health asks: an empty text while all is well, otherwise the problem, which /health
    // answers with 503.
    static void SetHealthCheck(std::function<std::string()> problem);

private:
    static std::mutex& HealthMutex();
    static std::function<std::string()>& HealthCheck();
};

}  // namespace svc
