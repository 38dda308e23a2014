#pragma once
// Turns the chat socket's connection events (worker threads) into team chat bus posts.
#include "guild/MsgSocketListeners.h"
#include "teams/ChatMsgMgr.h"

class ConnectStateListenerCallback final : public ConnectStateListener {
public:
    void onStartConnect() override {}
    void onConnected() override { ChatMsgMgr::TriggerMessage(ChatMsgCode::ChatRoomConnected); }
    void onConnectFailed(int32_t, const std::string&) override {
        ChatMsgMgr::TriggerMessage(ChatMsgCode::ChatRoomConnectFailed);
    }
    void onDisconnected(int32_t) override { ChatMsgMgr::TriggerMessage(ChatMsgCode::ChatRoomDisconnected); }
};
