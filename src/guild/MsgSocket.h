#pragma once
// The guild client's chat connection: signs in to the guild's room, sends and receives framed
// packages, heartbeats, tracks sent messages until acknowledged, stores messages and reports to
// one connection listener and one message listener. Connection attempts and writes run on a
// worker thread, reads on a reader thread and the periodic check on a timer thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "guild/MsgSocketListeners.h"
#include "guild/NVGuildConfig.h"
#include "guild/NVGuildTypes.h"

namespace plat {
class TcpSocket;
}
class MessageDao;
class NVMessage;

enum class SocketState : int32_t { Disconnected = 0, Connecting = 1, Connected = 2 };

class MsgSocket {
public:
    // Who the socket speaks for; by default the guild state's player.
    struct Identity {
        std::function<std::string()> userId;
        std::function<std::string()> guildId;  // empty without a guild
        std::function<bool()> isGuildMember;
        std::function<bool()> isManager;
    };
    static Identity GuildHandlerIdentity();

    MsgSocket(const NVGuildConfig& guildConfigs, MessageDao& messageDao,
              Identity identity = GuildHandlerIdentity());
    ~MsgSocket();
    MsgSocket(const MsgSocket&) = delete;
    MsgSocket& operator=(const MsgSocket&) = delete;

    MsgSocket& SetConnectListener(std::shared_ptr<ConnectStateListener> connectListener);
    MsgSocket& AddMessageListener(std::shared_ptr<MessageListener> messageListener);
    void StartConnect(bool isFirst);
    void CloseConnection();
    bool IsConnected();
    bool IsDisconnected();
    void Send(const NVMessagePtr& msg);
    void delRequestMsg(const std::string& userid, const std::string& guildid);
    void delAllQuitGuildRequestHelpMsg(const std::vector<std::string>& setUseridList,
                                       const std::string& guildid);

    // Clock in Unix milliseconds and the period of the check; tests speed both up.
    void SetClock(std::function<int64_t()> clock);
    void SetTickPeriodMs(int ms) { m_TickMs = ms; }
    int64_t Now() const;
    SocketState State() const { return m_SocketState; }
    size_t SendingCount();

    // Error reported for a chat line that is empty or too long.
    static constexpr int32_t kRefusedCode = 305;

private:
    void Post(std::function<void()> task);
    void WorkerLoop();
    void ReaderLoop();
    void TimerLoop();
    void TCPConnectionRunnable(bool isFirst);
    void login();
    bool WritePackage(uint32_t type, const std::string& data);
    // Ends the connection; true when one was up (the caller then reports the disconnection).
    bool stopConnection();
    void Tick();
    void parseFrame(const std::string& body);
    void onChatMessage(const std::string& data, bool system);
    void onHelpAnswer(const std::string& content, const std::string& fid, int64_t ctime);
    void onReply(const std::string& data);
    void noticeRecivedMessage(const NVMessagePtr& msg);
    bool saveMessage(const NVMessagePtr& msg);
    void upTime(int64_t ctime);
    void FailSend(const NVMessagePtr& msg, int32_t code, const std::string& text);
    std::shared_ptr<MessageListener> MsgListener();
    std::shared_ptr<ConnectStateListener> ConnListener();

    NVGuildConfig guildConfig;
    MessageDao& messageDao;
    Identity m_Id;

    std::mutex m_Lock;  // connection fields, listeners, sendingMsgList
    std::shared_ptr<MessageListener> mMessageListener;
    std::shared_ptr<ConnectStateListener> mConnectListener;
    std::vector<NVMessagePtr> sendingMsgList;
    std::shared_ptr<plat::TcpSocket> mSocket;
    std::shared_ptr<plat::TcpSocket> mConnecting;  // the socket of a connect under way
    uint64_t m_Generation = 0;  // counts connections, so the reader knows when its socket changed
    std::atomic<SocketState> m_SocketState{SocketState::Disconnected};
    std::atomic<int64_t> lastReceiveTime{0}, lastHeartbeatTime{0};
    std::atomic<int32_t> mLeftConnectTry{2};
    std::atomic<bool> isClose{false};
    bool m_Stopping = false;  // under m_Lock: the destructor runs
    std::atomic<bool> m_TimerRunning{false};
    std::atomic<int> m_TickMs{1000};
    std::function<int64_t()> m_Clock;
    mutable std::mutex m_ClockMutex;

    std::mutex m_TaskMutex;
    std::condition_variable m_TaskCv, m_ReaderCv, m_TimerCv;
    std::deque<std::function<void()>> m_Tasks;
    bool m_Quit = false;
    std::thread m_Worker, m_Reader, m_Timer;
};
