/*
 * Times each HTTP request with a start mark per thread and prints one line once the response is
 * ready. Stamp sets the mark before routing, and the logger put in by Install reads it, clears it
 * and has Line build the text. Both have to run on the same thread, since the mark is
 * thread_local.
 */
#include "services/guild/GuildRequestLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace gsvc {

namespace {

using Clock = std::chrono::steady_clock;
// The logger runs on the worker thread that routed the request, right after the answer.
thread_local Clock::time_point t_Start{};

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    // The milliseconds within the current second: 1234567 gives 567.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

}  // namespace

void GuildRequestLog::Stamp() {
    t_Start = Clock::now();
}

std::string GuildRequestLog::Line(const std::string& name, const httplib::Request& req, int status,
                                  double ms) {
    char latency[32];
    std::snprintf(latency, sizeof latency, "%.2fms", ms);
    return name + " " + UtcNow() + " " + req.method + " " + req.path + " " + std::to_string(status) + " " +
           latency;
}

void GuildRequestLog::Install(httplib::Server& server, const std::string& name) {
    // The name is captured by copy because the logger outlives this call.
    server.set_logger([name](const httplib::Request& req, const httplib::Response& res) {
        // A request refused before routing (bad head, body too long) has no stamp: latency 0.
        double ms = 0;
        if (t_Start != Clock::time_point{})
            ms = std::chrono::duration<double, std::milli>(Clock::now() - t_Start).count();
        // Cleared so that a later request on this thread that gets no stamp does not show this
        // one's start time.
        t_Start = {};
        const std::string line = Line(name, req, res.status, ms);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
}

}  // namespace gsvc
