#pragma once
// One log line per HTTP request of guild-service: UTC time, method, path, status and latency.
// Bodies, headers and keys never reach the log.
#include <httplib.h>

#include <string>

namespace gsvc {

class GuildRequestLog {
public:
    // Notes when the request on this thread started (called before routing).
    static void Stamp();
    // Makes `server` log each request as "<name> TIME METHOD PATH STATUS LATENCYms".
    static void Install(httplib::Server& server, const std::string& name);
    // The line for one request, for the logger and tests.
    static std::string Line(const std::string& name, const httplib::Request& req, int status, double ms);
};

}  // namespace gsvc
