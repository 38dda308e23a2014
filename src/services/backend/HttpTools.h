#pragma once
// Transport of the backend client: scrambled MessagePack bodies posted through the game's one
// HTTP client; the reply is unscrambled and read as the operation's response record.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/net/RetryBackoff.h"
#include "services/backend/CustomResolver.h"
#include "services/backend/LumatraSdk.h"

namespace Lumatra {

class HttpTools {
public:
    // The byte every body byte is XORed with; a setting shared with backend-service.
    static constexpr uint8_t kDefaultScrambleByte = 0x5a;
    static uint8_t ScrambleByte() { return s_ScrambleByte; }
    static void SetScrambleByte(uint8_t b) { s_ScrambleByte = b; }

    static std::string Encode(const std::string& data);
    static void SetRequestTimeout(int second) { s_TimeoutSeconds = second; }
    static int RequestTimeout() { return s_TimeoutSeconds; }
    // Longest backend answer taken (a group of 50 entries stays far below it).
    static constexpr size_t kMaxAnswerBytes = 1u << 20;
    // The backend's retry pause, shared by every backend request: 2 s after a failure, doubled
    // up to a minute.
    static plat::RetryBackoff& Backoff() {
        static plat::RetryBackoff pause(2.0, 60.0);
        return pause;
    }

    // Posts the encoded request; `done` runs once on the main thread with the record or none.
    template <typename T>
    static void SendPost(const std::string& url, const std::string& bytes,
                         std::function<void(std::optional<T>)> done) {
        if (!LumatraSdk::IsInit()) {
            LumatraSdk::Log(LumatraSdk::kNotInitLine);
            Complete<T>(done, std::nullopt);
            return;
        }
        SetRequestTimeout(LumatraSdk::GetSDKConfig()->EffectiveTimeOutSecond());
        plat::HttpRequest req;
        req.url = url;
        req.body = Encode(bytes);
        req.timeoutSeconds = s_TimeoutSeconds;
        req.maxBodyBytes = kMaxAnswerBytes;
        req.backoff = &Backoff();
        req.headers = {{"Content-Type", "application/x-msgpack"}};
        plat::HttpClient::Instance().Send(std::move(req), [done](const plat::HttpResponse& r) {
            if (r.networkError) {
                LumatraSdk::Log("### Network is disable:" + r.error);
                Complete<T>(done, std::nullopt);
                return;
            }
            if (r.status < 200 || r.status > 299) {
                Complete<T>(done, std::nullopt);
                return;
            }
            std::optional<T> record;
            try {
                record = CustomResolver::Decode<T>(Encode(r.body));
            } catch (const std::exception& e) {
                LumatraSdk::Log(std::string("### Network is disable:") + e.what());
            }
            Complete<T>(done, std::move(record));
        });
    }

    // Hands a result to the caller; a caller's failure is logged, never answered a second time.
    template <typename T>
    static void Complete(const std::function<void(std::optional<T>)>& done, std::optional<T> value) {
        if (!done) return;
        try {
            done(std::move(value));
        } catch (const std::exception& e) {
            LumatraSdk::Log(std::string("### callback failed:") + e.what());
        } catch (...) {
            LumatraSdk::Log("### callback failed");
        }
    }

private:
    static inline uint8_t s_ScrambleByte = kDefaultScrambleByte;
    static inline int s_TimeoutSeconds = 15;
};

}  // namespace Lumatra
