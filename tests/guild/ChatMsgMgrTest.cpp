// The team chat bus: posts wait for the drain, keep their order, and reach payload handlers first.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "guild/NVMessage.h"
#include "platform/engine/Engine.h"
#include "platform/net/MainThreadQueue.h"
#include "teams/ChatMsgMgr.h"
#include "teams/MessageListenerCallback.h"

namespace {

// Exercises the static chat bus through a recorder whose log shows which handlers ran, with what
// payload and in what order. Posts are queued by the trigger call or by the network listener,
// possibly on a worker thread, and reach the handlers only when the bus is drained, directly or by
// an engine tick. The bus keeps registrations between calls and holds the address of a Room local
// to the test, so each test resets it at its start and before that Room goes away.
struct Room {
    std::vector<std::string> log;
    void OnPayload(const std::any& p) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // post without a payload falls through to the last branch.
        if (auto h = std::any_cast<ChatHelpPayload>(&p))
            log.push_back("help " + h->msgid + " " + std::to_string(h->count));
        else if (auto m = std::any_cast<NVMessagePtr>(&p))
            log.push_back("msg " + (*m)->content);
        else
            log.push_back("payload none");
    }
    void OnPlain() { log.push_back("plain"); }
};

}  // namespace

TEST(ChatMsgMgr, DrainsInOrderOnlyWhileTheGateIsOpen) {
    ChatMsgMgr::ResetForTests();
    Room room;
    // The plain handler is registered before the payload one on purpose: the log expected below
    // still has "msg one" ahead of "plain".
    ChatMsgMgr::AttachListener(ChatMsgCode::NewMsg, &room, &Room::OnPlain);
    ChatMsgMgr::AttachListener(ChatMsgCode::NewMsg, &room, &Room::OnPayload);
    ChatMsgMgr::AttachListener(ChatMsgCode::Help, &room, &Room::OnPayload);
    ChatMsgMgr::AttachListener(ChatMsgCode::Help, &room, &Room::OnPayload);  // twice: runs twice

    bool shown = false;
    ChatMsgMgr::SetDrainGate([&] { return shown; });
    MessageListenerCallback listener;
    std::thread worker([&] {
        listener.onReceived(std::make_shared<NVMessage>("one"));
        listener.onResponseHelp("h", "u", 2);
    });
    // Joining first fixes the queue order: both worker posts are in before the post below.
    worker.join();
    ChatMsgMgr::TriggerMessage(ChatMsgCode::ChatRoomConnectFailed, 204);  // no handler: dropped
    ChatMsgMgr::Update();
    EXPECT_TRUE(room.log.empty());
    // The post without a handler is counted too, so it is dropped by the drain and not when it is
    // posted.
    EXPECT_EQ(ChatMsgMgr::PendingCount(), 3u);

    shown = true;
    ChatMsgMgr::Update();
    EXPECT_EQ(room.log, (std::vector<std::string>{"msg one", "plain", "help h 2", "help h 2"}));

    room.log.clear();
    // Removes one of the two equal registrations, which is why the next Help post is logged once.
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::Help, &room, &Room::OnPayload);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::BuyPassport, &room, &Room::OnPlain);  // never registered
    ChatMsgMgr::TriggerMessage(ChatMsgCode::Help, ChatHelpPayload{"k", "u", 1});
    ChatMsgMgr::Update();
    EXPECT_EQ(room.log, (std::vector<std::string>{"help k 1"}));
    ChatMsgMgr::ResetForTests();
}

TEST(ChatMsgMgr, ThePerFramePumpDeliversOnTheMainThread) {
    plat::Engine::Reset();
    ChatMsgMgr::ResetForTests();
    Room room;
    ChatMsgMgr::AttachListener(ChatMsgCode::ChatRoomConnected, &room, &Room::OnPlain);  // installs the pump
    std::thread([] { ChatMsgMgr::TriggerMessage(ChatMsgCode::ChatRoomConnected); }).join();
    EXPECT_TRUE(room.log.empty());
    plat::Engine::Tick();
    EXPECT_EQ(room.log, (std::vector<std::string>{"plain"}));
    plat::Engine::Reset();  // the pump comes back with the next registration
    ChatMsgMgr::AttachListener(ChatMsgCode::ChatRoomConnected, &room, &Room::OnPlain);
    ChatMsgMgr::TriggerMessage(ChatMsgCode::ChatRoomConnected);
    plat::Engine::Tick();
    // The engine reset took away the pump but not the handler: one entry from the first tick plus
    // two from the second.
    EXPECT_EQ(room.log.size(), 3u);  // registered twice by now
    ChatMsgMgr::ResetForTests();
    plat::Engine::Reset();
}

// Whatever a handler or a network callback throws, the others of its drain still run and nothing
// queued is lost.
TEST(ChatMsgMgr, AThrowingHandlerOrCallbackCostsNoOtherDelivery) {
    ChatMsgMgr::ResetForTests();
    Room room;
    ChatMsgMgr::AttachListener(
        ChatMsgCode::NewMsg, +[](const std::any&) { throw 42; });
    ChatMsgMgr::AttachListener(ChatMsgCode::NewMsg, &room, &Room::OnPlain);
    ChatMsgMgr::AttachListener(
        ChatMsgCode::Help, +[] { throw std::runtime_error("boom"); });
    ChatMsgMgr::AttachListener(ChatMsgCode::Help, &room, &Room::OnPlain);
    // An int and a runtime_error are thrown, so catching std::exception alone would not do. NewMsg
    // twice and Help once make three plain entries.
    for (auto code : {ChatMsgCode::NewMsg, ChatMsgCode::Help, ChatMsgCode::NewMsg})
        ChatMsgMgr::TriggerMessage(code);
    EXPECT_NO_THROW(ChatMsgMgr::Update());
    EXPECT_EQ(room.log.size(), 3u);
    EXPECT_EQ(ChatMsgMgr::PendingCount(), 0u);
    ChatMsgMgr::ResetForTests();

    int ran = 0;
    plat::MainThreadQueue::Post([] { throw 7; });
    plat::MainThreadQueue::Post([&] { ++ran; });
    plat::MainThreadQueue::Post([] { throw std::logic_error("bad"); });
    plat::MainThreadQueue::Post([&] { ++ran; });
    EXPECT_NO_THROW(plat::MainThreadQueue::Pump());
    EXPECT_EQ(ran, 2);
    // Tasks that threw are gone from the queue too, not kept for another pump.
    EXPECT_EQ(plat::MainThreadQueue::PendingCount(), 0u);
}
