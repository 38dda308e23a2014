#pragma once
// The two listener interfaces of the chat socket. They are called from the socket's worker
// threads, never holding a socket lock.
#include <cstdint>
#include <string>

#include "guild/NVGuildTypes.h"

class ConnectStateListener {
public:
    virtual ~ConnectStateListener() = default;
    virtual void onStartConnect() = 0;
    virtual void onConnected() = 0;
    virtual void onConnectFailed(int32_t code, const std::string& errorMsg) = 0;
    virtual void onDisconnected(int32_t code) = 0;
};

class MessageListener {
public:
    virtual ~MessageListener() = default;
    virtual void onStartSend(const NVMessagePtr& msg) = 0;
    virtual void onSendSuccess(const NVMessagePtr& msg) = 0;
    virtual void onSendFailed(const NVMessagePtr& msg, int32_t code, const std::string& errorMsg) = 0;
    virtual void onReceived(const NVMessagePtr& msg) = 0;
    virtual void onResponseHelp(const std::string& msgid, const std::string& fuid, int32_t count) = 0;
};
