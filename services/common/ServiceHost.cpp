/*
 * Carries a service from its command line to its exit: options are parsed, the server gets its
 * shared hooks, and Run binds, serves and shuts down in order. Request lines collect in one buffer
 * shared by the whole process under one mutex; a timer in Run, a full buffer or FlushLog empties
 * it to standard output. Run returns only when serving has ended or could not begin, so Configure
 * and the routes come before it. The health check is shared by the process as well, behind a mutex
 * of its own.
 */
#include "services/common/ServiceHost.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "services/common/PeriodicTask.h"

namespace svc {

namespace {

// Request lines are gathered and written whole lines at a time: every few milliseconds by the
// running service, at once when this much is waiting, and at the stop.
constexpr size_t kLogBufferBytes = 32 * 1024;
constexpr auto kLogFlushEvery = std::chrono::milliseconds(20);

// Function statics are built at first use, and that is thread-safe, so a line can be logged
// without regard to the order in which globals are set up.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

std::string& LogBuffer() {
    static std::string b;
    return b;
}

// Called with LogMutex held.
void WriteLog() {
    std::string& b = LogBuffer();
    size_t done = 0;
    while (done < b.size()) {
        // write may take only part of the data, so the loop goes on from the first byte not yet
        // taken.
        ssize_t n = ::write(STDOUT_FILENO, b.data() + done, b.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // nobody reads: the lines are dropped rather than kept without bound
        done += static_cast<size_t>(n);
    }
    b.clear();
}

}  // namespace

bool ServiceOptions::Parse(int argc, char** argv, const std::map<std::string, std::string>& allowedDefaults,
                           std::string& error) {
    // The defaults also serve as the list of permitted names: a name missing from this map is
    // refused below.
    settings = allowedDefaults;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option without a value after it is refused here too, so a final "--port" is reported
        // as an unexpected argument.
        if (arg.rfind("--", 0) != 0 || i + 1 >= argc) {
            error = "unexpected argument " + arg;
            return false;
        }
        // The next argument is taken as the value whatever it looks like: "--db --host" sets db to
        // "--host".
        std::string name = arg.substr(2), value = argv[++i];
        if (name == "port") {
            try {
                size_t used = 0;
                port = std::stoi(value, &used);
                // stoi stops at the first character that is not a digit, so "80x" yields 80 with
                // used at 2 of 3 characters. The throw lands in the handler just below, together
                // with stoi's own errors.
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
    // A port still at -1 was never given. Port 0 passes, as it asks the system to pick one.
    if (port < 0 || db.empty()) {
        error = "both --port P and --db PATH are required";
        return false;
    }
    return true;
}

// An unknown name and a setting with an empty value give the same answer.
std::string ServiceOptions::Setting(const std::string& name) const {
    auto it = settings.find(name);
    return it == settings.end() ? std::string() : it->second;
}

void ServiceHost::BlockStopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // Writing to a connection the peer has closed would otherwise end the process; now the write
    // fails with an error instead.
    signal(SIGPIPE, SIG_IGN);
}

void ServiceHost::AddHostOptions(CommandLine& cmd) {
    // The defaults shown for the limits come from a default ServiceLimits, so they are kept in one
    // place.
    const ServiceLimits d;
    cmd.Text("host", "127.0.0.1", "address to listen on");
    cmd.Int("max-body-bytes", static_cast<int64_t>(d.maxBodyBytes), 1, 64 << 20,
            "largest request body taken; a larger one is refused with 413 as soon as it passes this");
    cmd.Int("request-timeout-ms", d.requestTimeoutMs, 100, 600000,
            "time a request's head and body together may take to arrive (408 after it)");
    cmd.Int("workers", d.workers, 1, 1024, "threads answering complete requests");
    cmd.Int("backlog", d.backlog, 16, 65535, "connections the system queues before they are accepted");
}

// The names must match those declared in AddHostOptions.
void ServiceHost::ReadHostOptions(const CommandLine& cmd, ServiceOptions& options) {
    options.host = cmd.Get("host");
    options.limits.maxBodyBytes = static_cast<size_t>(cmd.GetInt("max-body-bytes"));
    options.limits.requestTimeoutMs = static_cast<int>(cmd.GetInt("request-timeout-ms"));
    options.limits.workers = static_cast<int>(cmd.GetInt("workers"));
    options.limits.backlog = static_cast<int>(cmd.GetInt("backlog"));
}

void ServiceHost::LogRequest(const std::string& name, const std::string& method, const std::string& path,
                             int status, double ms, size_t in, size_t out, const std::string& peer) {
    auto now = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(now);
    // The remainder gives the part of the second that strftime cannot print: 1,700,000,000,123 ms
    // leaves 123.
    int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    // The time is UTC, as the Z in the line says, and gmtime_r fills a local struct where gmtime
    // would share one between threads.
    gmtime_r(&secs, &tm);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S", &tm);
    // Paths are printed without their query; method and path are cut short if absurdly long. One
    // write per line: lines of concurrent requests never interleave and no stdio lock is shared.
    char line[1024];
    int n = std::snprintf(line, sizeof line, "%s %s.%03dZ %.16s %.256s %d %.2fms in=%zu out=%zu from=%.64s\n",
                          name.c_str(), when, millis, method.empty() ? "-" : method.c_str(),
                          path.empty() ? "-" : path.c_str(), status, ms, in, out, peer.c_str());
    if (n <= 0) return;
    // Formatting is done by now, so request threads hold the lock just for the copy, or for the
    // write when the buffer is full.
    std::lock_guard<std::mutex> lock(LogMutex());
    // snprintf returns the length the full text would have had, so it is capped at the 1023
    // characters that the array can hold.
    LogBuffer().append(line, std::min(static_cast<size_t>(n), sizeof line - 1));
    if (LogBuffer().size() >= kLogBufferBytes) WriteLog();
}

void ServiceHost::FlushLog() {
    std::lock_guard<std::mutex> lock(LogMutex());
    WriteLog();
}

std::mutex& ServiceHost::HealthMutex() {
    static std::mutex m;
    return m;
}

std::function<std::string()>& ServiceHost::HealthCheck() {
    static std::function<std::string()> check;
    return check;
}

// An empty function removes the check, after which /health answers "ok".
void ServiceHost::SetHealthCheck(std::function<std::string()> problem) {
    std::lock_guard<std::mutex> lock(HealthMutex());
    HealthCheck() = std::move(problem);
}

void ServiceHost::Configure(HttpServer& server, const std::string& name, const ServiceLimits& limits) {
    server.SetLimits(limits);
    server.set_keep_alive_max_count(kKeepAliveRequests);
    server.set_tcp_nodelay(true);
    server.Get("/health", [](const httplib::Request&, httplib::Response& res) {
        std::string problem;
        {
            std::lock_guard<std::mutex> lock(HealthMutex());
            // The check runs with the mutex held: replacing it waits until a running check is
            // done, and the check itself must not call SetHealthCheck, which would lock the same
            // mutex again.
            if (HealthCheck()) problem = HealthCheck()();
        }
        res.status = problem.empty() ? 200 : 503;
        res.set_content(problem.empty() ? "ok" : problem, "text/plain");
    });
    // The hooks hold their own copy of the name because they run long after this call has
    // returned.
    server.set_logger([name](const httplib::Request& req, const httplib::Response& res) {
        LogRequest(name, req.method, req.path, res.status, HttpServer::CurrentRequestMs(), req.body.size(),
                   res.body.size(), req.remote_addr);
    });
    // Both sizes are logged as 0 for a refused request, as this hook is not given them.
    server.SetRefusalLog(
        [name](const std::string& method, const std::string& path, int status, double ms,
               const std::string& peer) { LogRequest(name, method, path, status, ms, 0, 0, peer); });
    server.set_exception_handler(
        [name](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
            std::printf("%s %s %s failed inside the handler\n", name.c_str(), req.method.c_str(),
                        req.path.c_str());
            res.status = 500;
            // Drops whatever the handler had put in the body before it threw, so no half-built
            // answer goes out with the 500.
            res.body.clear();
        });
}

void ServiceHost::TakeContentEncoding(const httplib::Request& req) {
    // The request object is not const to the server; only this entry point hands it out as const.
    auto& headers = const_cast<httplib::Request&>(req).headers;
    bool gzip = false;
    auto range = headers.equal_range("Content-Encoding");  // the map compares names case-insensitively
    // One value equal to "gzip" is enough. Other encodings set no mark, yet their headers are
    // removed as well.
    for (auto it = range.first; it != range.second; ++it) gzip = gzip || it->second == "gzip";
    headers.erase(range.first, range.second);
    headers.erase("x-svc-gzip");  // never trusted from the outside
    // Added last, since the erase above would take away this mark too.
    if (gzip) headers.emplace("x-svc-gzip", "1");
}

int ServiceHost::Run(HttpServer& server, const ServiceOptions& options, const std::string& name) {
    server.SetLimits(options.limits);
    // Signals go to one waiting thread, which stops the server; the handler threads never see them.
    BlockStopSignals();
    // sigwait needs its signals to be blocked, so this set repeats the two from BlockStopSignals.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
    } else if (!server.bind_to_port(options.host, port)) {
        // Brings both ways of binding to the same failure test; the message then prints the port
        // asked for, not this -1.
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "%s cannot listen on %s:%d\n", name.c_str(), options.host.c_str(), options.port);
        return 1;
    }
    // Printed after the bind, so with port 0 the line shows the port really in use.
    std::printf("%s listening on %s:%d db %s\n", name.c_str(), options.host.c_str(), port,
                options.db.c_str());
    // Standard output is fully buffered when it goes to a pipe, and a parent reading this line
    // would wait for it.
    std::fflush(stdout);

    PeriodicTask logWriter;
    logWriter.Start(kLogFlushEvery, [] { FlushLog(); });
    // Set once the listening loop has returned (or never began), so the waiter stops waiting.
    std::atomic<bool> listenDone{false};
    std::thread waiter([&server, &listenDone, set] {
        int sig = 0;
        sigwait(&set, &sig);
        // A stop asked for before the listening loop has begun would be dropped by the server
        // (it only stops a running loop), and the service would never end: wait for the loop.
        while (!listenDone.load() && !server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.stop();
    });
    bool ok = server.listen_after_bind();
    // Has to come before the signal below: a waiter woken while the server is not running would
    // otherwise loop on is_running for good.
    listenDone = true;
    // Wake the waiter if the server ended on its own.
    if (waiter.joinable()) {
        // SIGTERM is blocked in the waiter, so it does not end the process but makes sigwait
        // return. If the waiter has already taken a stop signal, this one just stays pending.
        pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
    }
    // The writer is joined first, then the last flush picks up lines logged since its final run.
    logWriter.Stop();
    FlushLog();
    std::printf("%s stopped\n", name.c_str());
    std::fflush(stdout);
    return ok ? 0 : 1;
}

void ServiceHost::StartPruner(PeriodicTask& task, const CommandLine& cmd, const std::string& name,
                              const std::string& what, std::function<int64_t(int64_t, int64_t)> prune) {
    // Seven days, for example, become 604800 seconds. Both settings are read here once, so the
    // task does not refer to cmd later.
    const int64_t keepSeconds = cmd.GetInt("keep-finished-days") * 86400;
    task.Start(std::chrono::seconds(cmd.GetInt("prune-interval-s")),
               [name, what, keepSeconds, prune = std::move(prune)] {
                   int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
                   // A negative result is reported and the next interval tries again; zero prints
                   // nothing, so idle rounds leave no lines.
                   int64_t deleted = prune(now, keepSeconds);
                   if (deleted < 0)
                       std::fprintf(stderr, "%s: deleting expired %s failed; tried again next time\n",
                                    name.c_str(), what.c_str());
                   else if (deleted > 0)
                       std::printf("%s deleted %lld expired %s\n", name.c_str(),
                                   static_cast<long long>(deleted), what.c_str());
                   std::fflush(stdout);
               });
}

}  // namespace svc
