#pragma once
// Settings and limits of the guild chat socket.
#include <cstdint>
#include <mutex>
#include <string>

class SocketConfigs {
public:
    static constexpr int32_t PlatformCode = 2;
    static constexpr int32_t MESSAGE_SEND_TIMEOUT = 15000;
    static constexpr int64_t HEARTBEAT_MESSAGE_DURATION = 60000;
    static constexpr int32_t MSG_CONTENT_MAX_LENGTH = 250;
    static constexpr int64_t HEARTBEAT_TIME_OUT = 180000;
    static constexpr uint16_t kDefaultPort = 51319;

    static void SetSociketIP(std::string ip) {
        std::lock_guard lock(s_Mutex);
        s_IP = std::move(ip);
    }
    static std::string IP() {
        std::lock_guard lock(s_Mutex);
        return s_IP;
    }
    // The chat server's port; a setting so tests and local runs can pick their own.
    static void SetPort(uint16_t port) { s_Port = port; }
    static uint16_t Port() { return s_Port; }

private:
    static inline std::mutex s_Mutex;
    static inline std::string s_IP;
    static inline uint16_t s_Port = kDefaultPort;
};
