/*
 * Exercises an event bus that keeps handlers per payload type, where Register ties a handler to an
 * owner pointer and Send calls the handlers in registration order. Handlers append strings to one
 * list, so a single comparison checks both who ran and in what order. The bus is global, so both
 * fixtures clear it in TearDown to keep registrations from leaking into the next test. Handles are
 * locals of the test bodies, so they go before that Clear and take their own entries with them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/TypeEventSystem.h"

namespace {

// The default initialisers matter: Send<Ping>() without an argument delivers a default payload,
// and a test below compares every field with these values.
struct Ping {
    int a = 0;
    float b = 0;
    bool c = false;
    std::string d;
};
struct Pong {};
Ping MakePing(int a) {
    Ping p;
    p.a = a;
    return p;
}

// Offers one handler taking its payload by value and one by const reference, since Register
// accepts both forms. It holds a raw pointer to the list, so the list must outlive it.
struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void OnPing(Ping p) { out->push_back(name + std::to_string(p.a)); }
    void OnPingRef(const Ping&) { out->push_back(name + "r"); }
};

class TypeEventSystemTest : public ::testing::Test {
protected:
    void TearDown() override { TypeEventSystem::Global().Clear(); }
    std::vector<std::string> calls;
};

TEST_F(TypeEventSystemTest, UnRegisterRemovesTheLastEqualHandler) {
    Listener h1{&calls, "h1:"}, h2{&calls, "h2:"};
    DisposableList keep;
    keep.Add(TypeEventSystem::Register<Ping>(&h1, &Listener::OnPing));
    keep.Add(TypeEventSystem::Register<Ping>(&h2, &Listener::OnPing));
    // Registering an equal handler again adds a second entry, so h1 is called twice per send.
    keep.Add(TypeEventSystem::Register<Ping>(&h1, &Listener::OnPing));
    TypeEventSystem::Send(MakePing(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"h1:1", "h2:1", "h1:1"}));

    // Different member function of the same object is not equal.
    TypeEventSystem::UnRegister<Ping>(&h1, &Listener::OnPingRef);
    // Takes the later of the two equal entries. Had the first one gone, the next send would give
    // h2 before h1.
    TypeEventSystem::UnRegister<Ping>(&h1, &Listener::OnPing);
    calls.clear();
    TypeEventSystem::Send(MakePing(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"h1:2", "h2:2"}));

    TypeEventSystem::UnRegister<Ping>(&h1, &Listener::OnPing);
    TypeEventSystem::UnRegister<Ping>(&h1, &Listener::OnPing);  // nothing left: no effect
    TypeEventSystem::UnRegister<Pong>(&h1, &Listener::OnPing);  // never registered type
    calls.clear();
    TypeEventSystem::Send(MakePing(3));
    EXPECT_EQ(calls, (std::vector<std::string>{"h2:3"}));
}

// Changes made by a handler during a send, and what that send and the next one call.
struct DuringSendCase {
    const char* name;
    enum Action { UnregisterLater, RegisterNew, DisposeLaterHandle } action;
    std::vector<std::string> firstSend, secondSend;
};

class DuringSend : public ::testing::TestWithParam<DuringSendCase> {
protected:
    void TearDown() override { TypeEventSystem::Global().Clear(); }
};

TEST_P(DuringSend, SnapshotRules) {
    const auto& c = GetParam();
    std::vector<std::string> calls;
    Listener b{&calls, "b"}, n{&calls, "n"};
    // Declared before the first handler because its lambda captures both by reference; hb is
    // filled only after that handler is registered, which is what makes "a" run before "b".
    TypeEventUnregister<Ping> hb, hn;
    // Serves only as a distinct owner address for the lambda; its value is not read.
    int owner = 0;
    auto ha = TypeEventSystem::Register<Ping>(&owner, [&](const Ping&) {
        calls.push_back("a");
        if (calls.size() > 1) return;  // act on the first send only
        if (c.action == DuringSendCase::UnregisterLater)
            TypeEventSystem::UnRegister<Ping>(&b, &Listener::OnPingRef);
        if (c.action == DuringSendCase::RegisterNew)
            hn = TypeEventSystem::Register<Ping>(&n, &Listener::OnPingRef);
        if (c.action == DuringSendCase::DisposeLaterHandle) hb.Dispose();
    });
    hb = TypeEventSystem::Register<Ping>(&b, &Listener::OnPingRef);
    TypeEventSystem::Send<Ping>();
    EXPECT_EQ(calls, c.firstSend);
    calls.clear();
    // Keeps the handler's guard shut on the second send: after "a" is pushed the size is 2, so it
    // returns without acting. In the first send the list was empty and the size was 1. The
    // placeholder is erased before the comparison.
    calls.push_back("-");
    TypeEventSystem::Send<Ping>();
    calls.erase(calls.begin());
    EXPECT_EQ(calls, c.secondSend);
}

INSTANTIATE_TEST_SUITE_P(
    Bus, DuringSend,
    ::testing::Values(
        // UnRegister during a send: the later handler still runs in that send, gone afterwards.
        DuringSendCase{"UnregisterLater", DuringSendCase::UnregisterLater, {"a", "br"}, {"a"}},
        // Registered during a send: first called by the next send.
        DuringSendCase{"RegisterNew", DuringSendCase::RegisterNew, {"a", "br"}, {"a", "br", "nr"}},
        // A handle let go during a send (its owner is going) is not called back any more.
        DuringSendCase{"DisposeLaterHandle", DuringSendCase::DisposeLaterHandle, {"a"}, {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypeEventSystemTest, DefaultPayloadAndUnregisteredTypes) {
    // Starts with a non-default value in every field, so the checks below pass only if the handler
    // really copied a default payload over it.
    Ping got{5, 1.5f, true, "x"};
    int sends = 0;
    auto h = TypeEventSystem::Register<Ping>(this, [&](const Ping& p) {
        got = p;
        ++sends;
    });
    TypeEventSystem::Send<Ping>();
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(got.a, 0);
    EXPECT_EQ(got.b, 0.0f);
    EXPECT_FALSE(got.c);
    EXPECT_TRUE(got.d.empty());
    TypeEventSystem::Send<Pong>();  // nobody registered: nothing happens
    TypeEventSystem::Send(Pong{});
}

TEST_F(TypeEventSystemTest, FailingHandlerStopsThatSendOnly) {
    auto h1 = TypeEventSystem::Register<Ping>(this, [&](const Ping&) { calls.push_back("1"); });
    auto h2 = TypeEventSystem::Register<Ping>(&calls, [&](const Ping& p) {
        if (p.a == 1) throw std::runtime_error("boom");
        calls.push_back("2");
    });
    // The address of h1 is used only as one more distinct owner.
    auto h3 = TypeEventSystem::Register<Ping>(&h1, [&](const Ping&) { calls.push_back("3"); });
    // The exception leaves Send and reaches the caller after "1" was recorded, and h3 is not
    // called. The registrations stay, so the later send with a = 0 runs the three handlers.
    EXPECT_THROW(TypeEventSystem::Send(MakePing(1)), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"1"}));
    calls.clear();
    TypeEventSystem::Send(MakePing(0));
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "3"}));
}

// Sends are depth first, not queued. Ping 0 sends 1, which sends 2; these close as /p2 and /p1,
// and only then does ping 0 send Pong, giving q before /p0.
TEST_F(TypeEventSystemTest, NestedSendRunsInsideTheHandler) {
    auto hp = TypeEventSystem::Register<Ping>(this, [&](const Ping& p) {
        calls.push_back("p" + std::to_string(p.a));
        if (p.a < 2) TypeEventSystem::Send(MakePing(p.a + 1));
        if (p.a == 0) TypeEventSystem::Send<Pong>();
        calls.push_back("/p" + std::to_string(p.a));
    });
    auto hq = TypeEventSystem::Register<Pong>(this, [&](const Pong&) { calls.push_back("q"); });
    TypeEventSystem::Send(MakePing(0));
    EXPECT_EQ(calls, (std::vector<std::string>{"p0", "p1", "p2", "/p2", "/p1", "q", "/p0"}));
}

TEST_F(TypeEventSystemTest, HandlesUnregisterOnceAndOnDestruction) {
    Listener h1{&calls, "h1:"};
    {
        auto a = TypeEventSystem::Register<Ping>(&h1, &Listener::OnPing);
        auto b = TypeEventSystem::Register<Ping>(&h1, &Listener::OnPing);
        a.Dispose();
        a.Dispose();  // second dispose must not take b's registration
        EXPECT_EQ(TypeEventSystem::Count<Ping>(), 1u);
        EXPECT_TRUE(b.IsRegistered());
    }
    EXPECT_EQ(TypeEventSystem::Count<Ping>(), 0u);

    // A handle whose registration was removed by UnRegister does nothing when it goes.
    auto c = TypeEventSystem::Register<Ping>(&h1, &Listener::OnPing);
    TypeEventSystem::UnRegister<Ping>(&h1, &Listener::OnPing);
    // This entry has the same object and member function as the one c stood for. If c.Dispose()
    // matched by equality instead of by its own registration, it would remove this one and the
    // count would be 0.
    auto d = TypeEventSystem::Register<Ping>(&h1, &Listener::OnPing);
    c.Dispose();
    EXPECT_EQ(TypeEventSystem::Count<Ping>(), 1u);

    DisposableList list;
    // The list takes over the handle, so the registration outlives this statement. The count of 2
    // is d's entry plus this one.
    TypeEventSystem::Register<Ping>(&h1, &Listener::OnPingRef).AddTo(list);
    EXPECT_EQ(TypeEventSystem::Count<Ping>(), 2u);
    list.Dispose();
    // A second dispose must leave d's entry alone, so the count stays at 1.
    list.Dispose();
    EXPECT_EQ(TypeEventSystem::Count<Ping>(), 1u);
}

TEST_F(TypeEventSystemTest, ClearDropsEverythingAndHandlesSurviveIt) {
    auto h = TypeEventSystem::Register<Ping>(this, [&](const Ping&) { calls.push_back("old"); });
    TypeEventSystem::Global().Clear();
    TypeEventSystem::Send<Ping>();
    EXPECT_TRUE(calls.empty());
    // Uses the same owner and payload type as h, so only the identity of the registration tells
    // the two apart.
    auto h2 = TypeEventSystem::Register<Ping>(this, [&](const Ping&) { calls.push_back("new"); });
    h.Dispose();  // its entry is gone: must not touch the new registration
    TypeEventSystem::Send<Ping>();
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

}  // namespace
