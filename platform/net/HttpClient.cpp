/*
 * Runs HTTP requests on one worker thread and delivers their results through MainThreadQueue. Send
 * prepares a Transfer and queues it under m_Mutex; WorkerLoop hands it to a curl multi handle, has
 * Finish fill in the outcome, and posts the callback, which runs when the queue is pumped. A
 * Transfer has one owner at a time: m_Incoming, then the worker's active map, then the posted
 * task. Stopping the client drops unfinished transfers without calling their callbacks.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <unordered_map>

#include "platform/net/MainThreadQueue.h"
#include "platform/net/RetryBackoff.h"

namespace plat {

namespace {

// The size check comes first because std::equal reads as many characters from b as a has. The
// casts keep negative chars out of tolower, where they are undefined.
bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Libcurl keeps raw pointers to this object, its error buffer and its request body, so it lives on
// the heap and only the pointer to it moves.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest req;
    Callback cb;
    HttpResponse resp;
    size_t headerBytes = 0;
    bool headTooLarge = false;
    char errbuf[CURL_ERROR_SIZE] = {};
    // The easy handle goes first because it still refers to the header list. It must already have
    // left the multi handle.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

namespace {

// Returning less than was offered makes libcurl end the transfer with a write error.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    const size_t n = size * count;
    // Tested before appending, so the stored body never exceeds the cap.
    if (t->resp.body.size() + n > t->req.maxBodyBytes) {
        t->resp.tooLarge = true;
        return 0;
    }
    t->resp.body.append(data, n);
    return n;
}

size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    const size_t n = size * count;
    // Counted over all responses of the transfer; a redirect clears the headers but not this
    // total.
    t->headerBytes += n;
    if (t->headerBytes > HttpRequest::kMaxHeaderBytes) {
        t->headTooLarge = true;
        return 0;
    }
    auto* headers = &t->resp.headers;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) headers->clear();  // a new response (after 100 or a redirect)
    auto colon = line.find(':');
    // Lines without a colon, such as the blank line ending the head, add no entry.
    if (colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        auto b = value.find_first_not_of(" \t");
        auto e = value.find_last_not_of(" \t\r\n");
        headers->emplace_back(line.substr(0, colon),
                              b == std::string::npos ? "" : value.substr(b, e - b + 1));
    }
    return n;
}

}  // namespace

// Returns the first match; a missing header and an empty one look the same.
std::string HttpResponse::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (EqualsNoCase(k, name)) return v;
    return {};
}

HttpClient& HttpClient::Instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Make sure the main-thread queue outlives us: the worker posts into it until it stops.
    MainThreadQueue::PendingCount();
    // The worker uses the multi handle at once, so it has to exist before the thread starts.
    m_Multi = curl_multi_init();
    m_Worker = std::thread([this] { WorkerLoop(); });
}

HttpClient::~HttpClient() {
    m_Stop = true;
    // Cuts short the worker's poll, which could otherwise delay the join by up to a second.
    curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
    if (m_Worker.joinable()) m_Worker.join();
    // Only after the join, since the worker detaches its remaining handles from the multi handle
    // on its way out.
    curl_multi_cleanup(static_cast<CURLM*>(m_Multi));
}

void HttpClient::Send(HttpRequest req, Callback cb) {
    MainThreadQueue::Install();
    // During a pause nothing is sent, but the callback still arrives through the queue, not from
    // inside Send. The RetryBackoff is held by raw pointer and used again on completion, so it
    // must outlive the request.
    if (RetryBackoff* pause = req.backoff; pause && !pause->Ready()) {
        auto resp = std::make_shared<HttpResponse>();
        resp->networkError = true;
        resp->error = "not sent: the service did not answer lately, next try in " +
                      std::to_string(static_cast<int>(pause->Remaining() + 0.5)) + " s";
        MainThreadQueue::Post([resp, cb = std::move(cb)] {
            if (cb) cb(*resp);
        });
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->req = std::move(req);
    t->cb = std::move(cb);
    CURL* e = curl_easy_init();
    t->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, t->req.url.c_str());
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    // At least 1, because libcurl reads 0 as no limit.
    curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(std::max(1, t->req.timeoutSeconds)));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    // Held between 1 and the total limit: 30 to connect with 10 in total becomes 10.
    curl_easy_setopt(
        e, CURLOPT_CONNECTTIMEOUT,
        static_cast<long>(std::clamp(t->req.connectTimeoutSeconds, 1, std::max(1, t->req.timeoutSeconds))));
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WriteHeader);
    // A Content-Length above the cap is refused before any of the body is read.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->req.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    if (t->req.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Libcurl does not copy this data, so req.body must stay unchanged until the transfer
        // ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->req.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->req.body.size()));
        // Other methods go out as a POST with the verb replaced, so a PUT carries its body the
        // same way.
        if (t->req.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t->req.method.c_str());
    }
    // No "Expect: 100-continue" round trip for larger bodies.
    t->headerList = curl_slist_append(t->headerList, "Expect:");
    for (const auto& [k, v] : t->req.headers)
        t->headerList = curl_slist_append(t->headerList, (k + ": " + v).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
    // Lets the worker get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

    // Raised before queueing, so the worker's decrement cannot come first.
    ++m_InFlight;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Incoming.push_back(std::move(t));
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
}

void HttpClient::WorkerLoop() {
    auto* multi = static_cast<CURLM*>(m_Multi);
    std::unordered_map<Transfer*, std::unique_ptr<Transfer>> active;
    while (!m_Stop) {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            for (auto& t : m_Incoming) {
                curl_multi_add_handle(multi, t->easy);
                Transfer* raw = t.get();
                active.emplace(raw, std::move(t));
            }
            m_Incoming.clear();
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
            // Read before the handle is removed, because removal invalidates msg.
            int code = msg->data.result;
            curl_multi_remove_handle(multi, msg->easy_handle);
            auto it = active.find(raw);
            if (it == active.end()) continue;
            std::unique_ptr<Transfer> owned = std::move(it->second);
            active.erase(it);
            Finish(owned.get(), code);
            // A shared_ptr keeps the lambda copyable, which capturing a unique_ptr would not.
            std::shared_ptr<Transfer> shared(std::move(owned));
            MainThreadQueue::Post([shared] {
                if (RetryBackoff* pause = shared->req.backoff) {
                    // An answer that was too long still came from a running service.
                    if (shared->resp.networkError && !shared->resp.tooLarge)
                        pause->Failed();
                    else
                        pause->Succeeded();
                }
                if (shared->cb) shared->cb(shared->resp);
            });
            // Lowered only after the post, so RunUntilIdle cannot see nothing in flight while a
            // callback has yet to be queued.
            --m_InFlight;
        }
        // Sleeps until there is socket activity, a wakeup from Send or the destructor, or one
        // second has passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Easy handles must leave the multi handle before active destroys them.
    for (auto& [raw, t] : active) curl_multi_remove_handle(multi, t->easy);
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Incoming.clear();
}

void HttpClient::Finish(Transfer* t, int curlCode) {
    auto& r = t->resp;
    // A declared length over the cap ends the transfer before WriteBody runs, so the flag is set
    // here as well.
    if (curlCode == CURLE_FILESIZE_EXCEEDED) r.tooLarge = true;
    if (curlCode != CURLE_OK) {
        r.networkError = true;
        r.status = 0;
        if (r.tooLarge)
            r.error = "answer larger than " + std::to_string(t->req.maxBodyBytes) + " bytes refused";
        else if (t->headTooLarge)
            r.error =
                "answer head larger than " + std::to_string(HttpRequest::kMaxHeaderBytes) + " bytes refused";
        else
            r.error =
                t->errbuf[0] ? std::string(t->errbuf) : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        // A failed transfer reports no partial body, and its memory is released at once.
        r.body.clear();
        r.body.shrink_to_fit();
        return;
    }
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    // An HTTP error is still an answer: the body is kept and networkError is not set here. Any
    // status but 200 gets this text.
    if (status != 200) r.error = "HTTP status " + std::to_string(status);
}

bool HttpClient::RunUntilIdle(double timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        size_t ran = MainThreadQueue::Pump();
        // In-flight is read before the pending count: the worker posts before it decrements, so
        // once the first is zero the last callback is either already run or counted as pending.
        if (ran == 0 && m_InFlight.load() == 0 && MainThreadQueue::PendingCount() == 0) return true;
        // Checked after pumping, so even a timeout of 0 runs what is already queued.
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (ran == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace plat
