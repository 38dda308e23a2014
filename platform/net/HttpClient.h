#pragma once
// HTTP client of the game: requests run on one worker thread (libcurl multi), and each
// request's callback runs on the main thread, in the order the requests completed.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace plat {

class RetryBackoff;

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Whole request, connection included; the services' clients use 8 s or their own setting.
    int timeoutSeconds = 8;
    // The connection alone (name lookup and TCP connect) gets at most this long.
    int connectTimeoutSeconds = 4;
    // The answer body is refused past this many bytes (the request fails, nothing is kept), so
    // an answer that never ends costs no more memory than this.
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
    static constexpr size_t kDefaultMaxBodyBytes = 1u << 20;
    // The pause of the request's service (its client's own, living as long as the process):
    // while it runs the request is not sent and fails at once as a network error; a request
    // that gets no answer grows it, an answer ends it.
    RetryBackoff* backoff = nullptr;
    // Answer head lines together.
    static constexpr size_t kMaxHeaderBytes = 64u << 10;
};

struct HttpResponse {
    // True when no usable HTTP answer came: no connection, name lookup failure, time-out, or an
    // answer larger than the request's maxBodyBytes (then tooLarge is set too).
    bool networkError = false;
    bool tooLarge = false;
    // The HTTP layer's error text: empty on status 200, "HTTP status N" on another status.
    std::string error;
    long status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string Header(const std::string& name) const;  // case-insensitive, "" when absent
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& Instance();

    // Starts the request off the main thread; cb runs later on the main thread exactly once
    // (delivered by MainThreadQueue). Call from the main thread.
    void Send(HttpRequest req, Callback cb);
    // Requests started and not yet handed to the main-thread queue.
    size_t InFlight() const { return m_InFlight.load(); }
    // For tests and tools without the frame loop: pumps the main-thread queue until every
    // request has been delivered, or the time runs out (returns false then).
    bool RunUntilIdle(double timeoutSeconds = 15.0);

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // One request under way; public only so that libcurl's callbacks can fill it.
    struct Transfer;

private:
    HttpClient();
    void WorkerLoop();
    void Finish(Transfer* t, int curlCode);

    void* m_Multi = nullptr;  // CURLM*, owned by the worker once it runs
    std::thread m_Worker;
    std::mutex m_Mutex;
    std::vector<std::unique_ptr<Transfer>> m_Incoming;
    std::atomic<size_t> m_InFlight{0};
    std::atomic<bool> m_Stop{false};
};

}  // namespace plat
