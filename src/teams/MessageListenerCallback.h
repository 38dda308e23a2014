/*
 * Forwards send results, incoming messages and help responses to ChatMsgMgr, each under its own
 * ChatMsgCode, and keeps no state between events.
 */
#pragma once
// Turns the chat socket's message events (worker threads) into team chat bus posts.
#include "guild/MsgSocketListeners.h"
#include "teams/ChatMsgMgr.h"

class MessageListenerCallback final : public MessageListener {
public:
    void onStartSend(const NVMessagePtr&) override {}
    void onSendSuccess(const NVMessagePtr& msg) override {
        ChatMsgMgr::TriggerMessage(ChatMsgCode::SendSuccessMsg, msg);
    }
    // The error code and text stop here; listeners of SendFailMsg get just the message.
    void onSendFailed(const NVMessagePtr& msg, int32_t, const std::string&) override {
        ChatMsgMgr::TriggerMessage(ChatMsgCode::SendFailMsg, msg);
    }
    void onReceived(const NVMessagePtr& msg) override {
        ChatMsgMgr::TriggerMessage(ChatMsgCode::NewMsg, msg);
    }
    void onResponseHelp(const std::string& msgid, const std::string& fuid, int32_t count) override {
        // A post carries one payload, so the three values travel together in a ChatHelpPayload.
        ChatMsgMgr::TriggerMessage(ChatMsgCode::Help, ChatHelpPayload{msgid, fuid, count});
    }
};
