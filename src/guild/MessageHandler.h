#pragma once
// The chat half of the guild client: owns the chat socket, stamps outgoing messages, merges the
// server's offline history into the local store and shows the store's view, keeps stored help
// requests in step with the membership, and sends the live half of a help answer. Store results
// come back to the main thread before anything else happens.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "guild/MsgSocketListeners.h"
#include "guild/NVGuildConfig.h"
#include "guild/NVGuildTypes.h"

class MsgSocket;
class MessageDao;
class NVHelpMessage;

class MessageHandler {
public:
    static MessageHandler& Instance();

    void init(const NVGuildConfig& guildConfig);
    MsgSocket* socket() { return iMsgSocket.get(); }
    // Drops the socket (closing it); tests and shutdown.
    void shutdown();

    void setConnectListener(std::shared_ptr<ConnectStateListener> connectListener);
    void setMessageListener(std::shared_ptr<MessageListener> messageListener);
    void startConnect();
    void closeConnection();
    bool isConnected();
    bool isDisconnected();
    void sendGuildIMMessage(const NVMessagePtr& msg);
    // The local half of a help answer, done before the gift leaves: the stored request takes
    // the count (capped at what it still lacks) and is written back. `then` receives the stored
    // copy and the count taken; null with a failure code and text when the request is not
    // stored, is complete, or the store failed.
    using HelpTaken = std::function<void(std::shared_ptr<NVHelpMessage> stored, int32_t taken, int32_t code,
                                         const std::string& text)>;
    void responseHelp(std::shared_ptr<NVHelpMessage> helpmsg, int32_t count, HelpTaken then);
    // Gives back what responseHelp took when the gift could not be sent.
    void undoResponseHelp(std::shared_ptr<NVHelpMessage> stored, int32_t taken);
    // The live half: the type-110 answer over the socket (not tracked, not stored).
    void sendHelpAnswer(const std::shared_ptr<NVHelpMessage>& stored, int32_t taken);
    void getAllHistoryAndOnlyKitMessageAndApplyMsg(int64_t time, int64_t currentTime,
                                                   NVHistoryIMMsgListener historyIMMsgListener);
    void getAllHistoryMessage(int64_t time, int64_t currentTime);
    void delRequestMsg(const std::string& userid, const std::string& guildId);
    void delAllQuitGuildRequestHelpMsg(const std::vector<std::string>& useridList,
                                       const std::string& guildId);
    void delAllNotInGuildMsg();

private:
    void getAllHistoryAndOnlyKitMessage(int64_t time, int64_t currentTime, NVHistoryIMMsgListener listener);
    void handleMessageListNew(int64_t time, int64_t currentTime, std::vector<gp::Message> messageList,
                              NVHistoryIMMsgListener listener);
    // `done` gets the messages to show, or nothing when the store failed.
    void getLocalHistoryMessagesOnlyKitAndHelpRsp(
        int64_t min, int64_t currentTime, std::function<void(std::optional<std::vector<NVMessagePtr>>)> done);
    // Stores fetched records and raises the cached time; then `done` on the main thread.
    void MergeFetched(const std::vector<gp::Message>& list, std::function<void()> done);
    int64_t Now() const;

    std::unique_ptr<MsgSocket> iMsgSocket;
    MessageDao* messageDao = nullptr;
};
