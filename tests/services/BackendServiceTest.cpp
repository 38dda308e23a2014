/*
 * Drives the LumatraSdk client over loopback HTTP against a backend service, from login through
 * joining, saving and querying groups to refused and failed requests. SDK calls answer through a
 * callback, so the tests wrap them in a helper that drains pending work and hands back the result.
 * An empty optional means that no usable answer came, while a refusal by the service arrives as a
 * response with its own code. The SDK and the scramble byte are process-wide state, which is why
 * tests reset or restore them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "services/backend/BackendRequests.h"
#include "services/backend/BackendResponses.h"
#include "services/backend/HttpTools.h"
#include "services/backend/LumatraSdk.h"

using namespace Lumatra;

namespace {

class BackendAgainstService : public ::testing::Test {
protected:
    // Settings() is static because it runs while the fixture's members are still being
    // constructed.
    BackendAgainstService() : service(testsvc::FreshDbPath("backend"), Settings()) {}
    static backend::BackendSettings Settings() {
        backend::BackendSettings s;
        // Two seats let a third player show what happens when a group is full.
        s.groupSize = 2;
        return s;
    }
    // The log handler is registered before Init so that lines logged during Init are caught too.
    // It captures this, so it must not be called once the fixture is gone.
    void SetUp() override {
        LumatraSdk::ResetForTests();
        logId = LumatraSdk::RegisterLogEventHandleFunc([this](const std::string& l) { log.push_back(l); });
        Configure();
        LumatraSdk::Init(&config);
    }
    void TearDown() override { LumatraSdk::ResetForTests(); }
    void Configure() {
        config.hostName = "127.0.0.1";
        config.port = service.port();
        config.projectId = "balls";
        config.platformId = Constants::platform_android;
        config.channelId = Constants::channel_google;
        config.version = "1.2.0";
        config.userCategory = "normal";
        config.country = "de";
        config.RefreshRequestUrl();
    }
    // Res has to be named by the caller, as it can't be deduced from the lambda. The callback
    // writes to locals by reference, so it must run before Drain returns. The count tells a
    // callback that delivered none from one that was never called, and also catches a double
    // completion.
    template <typename Res, typename Call>
    std::optional<Res> Await(Call call) {
        std::optional<Res> out;
        int calls = 0;
        call([&](std::optional<Res> r) {
            ++calls;
            out = std::move(r);
        });
        EXPECT_TRUE(testsvc::Drain());
        EXPECT_EQ(calls, 1);
        return out;
    }
    std::string Login(const std::string& device) {
        auto r = Await<Res_UserUidLogin>(
            [&](auto done) { LumatraSdk::UserUidLogin(device, Constants::Uid_Category_Device, done); });
        // A missing answer, a code other than 200 or absent user info all become "", so callers
        // need to check a for emptiness before comparing ids.
        if (!r || r->code != 200 || !r->serverUserInfo) return {};
        return r->serverUserInfo->userId.value_or("");
    }

    testsvc::BackendService service;
    SdkConfig config;
    std::vector<std::string> log;
    int logId = 0;
};

TEST_F(BackendAgainstService, LoginGivesAStableUserId) {
    std::string a = Login("device-a");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(Login("device-a"), a);
    EXPECT_NE(Login("device-b"), a);
}

TEST_F(BackendAgainstService, JoinQueryAndSaveAGroup) {
    std::string a = Login("device-a"), b = Login("device-b"), c = Login("device-c");
    const int64_t start = 1700000000000, end = 1700600000000;
    auto joined =
        Await<Res_GroupInfo>([&](auto done) { LumatraSdk::GroupJoin(a, start, end, "{\"g\":1}", 1, done); });
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->code, 200);
    ASSERT_TRUE(joined->groupId);
    std::string group = *joined->groupId;
    // Joining again returns the same group but replaces the member's data: the query below finds
    // {"g":2} for a.
    auto again =
        Await<Res_GroupInfo>([&](auto done) { LumatraSdk::GroupJoin(a, start, end, "{\"g\":2}", 1, done); });
    EXPECT_EQ(again->groupId, group) << "a member keeps its group";
    EXPECT_EQ(Await<Res_GroupInfo>([&](auto done) {
                  LumatraSdk::GroupJoin(b, start, end, "{\"g\":3}", 1, done);
              })->groupId,
              group);
    // a and b fill both seats, so c is placed in a different group.
    EXPECT_NE(Await<Res_GroupInfo>([&](auto done) {
                  LumatraSdk::GroupJoin(c, start, end, "{}", 1, done);
              })->groupId,
              group)
        << "the group holds 2";

    auto saved = Await<Res_GroupSaveData>(
        [&](auto done) { LumatraSdk::GroupSaveData(b, group, "{\"g\":9}", 1, done); });
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->code, 200);
    auto query = Await<Res_GroupInfo>([&](auto done) { LumatraSdk::GroupQuery(group, 1, done); });
    ASSERT_TRUE(query && query->memberInfoDict);
    // Comparing the whole map also proves that c did not slip into this group.
    EXPECT_EQ(*query->memberInfoDict, (TextMap{{a, "{\"g\":2}"}, {b, "{\"g\":9}"}}));

    // c is a known user with a group of its own, so the refusal is about membership and not about
    // the user.
    EXPECT_EQ(Await<Res_GroupSaveData>([&](auto done) {
                  LumatraSdk::GroupSaveData(c, group, "{}", 1, done);
              })->code,
              backend::BackendServer::kCodeNotMember);
    auto unknown = Await<Res_GroupInfo>([&](auto done) { LumatraSdk::GroupQuery("nope", 1, done); });
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->code, backend::BackendServer::kCodeUnknownGroup);
    EXPECT_FALSE(unknown->memberInfoDict);
    EXPECT_EQ(Await<Res_GroupInfo>([&](auto done) {
                  LumatraSdk::GroupJoin("stranger", start, end, "{}", 1, done);
              })->code,
              backend::BackendServer::kCodeUnknownUser);

    // The port is read anew after the restart and the request URL rebuilt from it. Init is not
    // repeated, since the SDK was given a pointer to this config.
    service.Restart();
    config.port = service.port();
    config.RefreshRequestUrl();
    auto after = Await<Res_GroupInfo>([&](auto done) { LumatraSdk::GroupQuery(group, 1, done); });
    ASSERT_TRUE(after && after->memberInfoDict);
    EXPECT_EQ(after->memberInfoDict->at(b), "{\"g\":9}") << "the database survives a restart";
    EXPECT_EQ(Login("device-a"), a);
}

TEST_F(BackendAgainstService, ChecksAndFailuresCompleteWithNone) {
    // The log is compared as a whole below, so lines from the set-up have to go first.
    log.clear();
    EXPECT_FALSE(Await<Res_GroupInfo>([&](auto done) { LumatraSdk::GroupJoin("u", 0, 0, "", 1, done); }));
    EXPECT_EQ(log, std::vector<std::string>{"### GroupJoin data could not to be null or empty string"});
    log.clear();
    // Both groupId and data are empty here, yet one line is expected: the first failed check ends
    // the call.
    EXPECT_FALSE(
        Await<Res_GroupSaveData>([&](auto done) { LumatraSdk::GroupSaveData("u", "", "", 1, done); }));
    EXPECT_EQ(log,
              std::vector<std::string>{"### GroupSaveData groupId could not to be null or empty string"});

    // A path the service does not serve: none, and no log line for the status.
    log.clear();
    EXPECT_FALSE(Await<Res_FameInfo>([&](auto done) { LumatraSdk::QueryFameInfo(done); }));
    for (auto& l : log) EXPECT_EQ(l.find("Network is disable"), std::string::npos) << l;

    // A service scrambling with another byte answers 400 to everything.
    HttpTools::SetScrambleByte(0x33);
    EXPECT_FALSE(
        Await<Res_UserUidLogin>([&](auto done) { LumatraSdk::UserUidLogin("d", "deviceId", done); }));
    // The byte would outlive this test, so it is put back before the next request.
    HttpTools::SetScrambleByte(HttpTools::kDefaultScrambleByte);

    // Nothing listening: none after the network line.
    config.port = 1;
    config.RefreshRequestUrl();
    log.clear();
    EXPECT_FALSE(
        Await<Res_UserUidLogin>([&](auto done) { LumatraSdk::UserUidLogin("d", "deviceId", done); }));
    bool sawNetwork = false;
    // rfind with position 0 matches only at the start of the line.
    for (auto& l : log) sawNetwork = sawNetwork || l.rfind("### Network is disable:", 0) == 0;
    EXPECT_TRUE(sawNetwork);

    // Without a new Init the call must still complete, once and with none.
    LumatraSdk::ResetForTests();
    EXPECT_FALSE(Await<Res_GroupInfo>([&](auto done) { LumatraSdk::GroupQuery("g", 1, done); }));
}

TEST_F(BackendAgainstService, MalformedBodiesAreRefused) {
    // Goes round the SDK to send bytes it would never produce. The body is still scrambled by
    // Encode, so a refusal stems from the plain content or the content type. A status of -1 means
    // that no response was delivered.
    auto post = [&](const std::string& plain, const std::string& type = "application/x-msgpack") {
        plat::HttpRequest r;
        r.url = service.BaseUrl() + "lumatraServer/v2/queryGroup";
        r.body = HttpTools::Encode(plain);
        r.headers = {{"Content-Type", type}};
        long status = -1;
        plat::HttpClient::Instance().Send(r, [&](const plat::HttpResponse& resp) { status = resp.status; });
        EXPECT_TRUE(testsvc::Drain());
        return status;
    };
    Req_GroupQuery q;
    q.groupId = "g";
    q.category = 1;
    std::string good = CustomResolver::Encode(q);
    // The intact body must pass first, otherwise the refusals below would prove nothing.
    EXPECT_EQ(post(good), 200);
    EXPECT_EQ(post(good, "text/plain"), backend::BackendServer::kWrongType);
    EXPECT_EQ(post(good.substr(0, good.size() - 2)), 400) << "cut short";
    EXPECT_EQ(post(good + good), 400) << "trailing values";
    EXPECT_EQ(post(""), 400);
    EXPECT_EQ(post(std::string("\xc1\xc1\xc1", 3)), 400) << "not MessagePack";
    std::string swapped = good;
    // 0xa1 is the MessagePack header of a one-byte string. Index 6 depends on the encoded layout,
    // so a change to the fields ahead of the platform id moves it.
    swapped[6] = static_cast<char>(0xa1);  // a text where the platform id goes
    EXPECT_EQ(post(swapped), 400);
}

TEST(DataEvents, BatchOfThreeOrFlush) {
    LumatraSdk::ResetForTests();
    LumatraSdk::SetLogStatus(false);
    SdkConfig config;
    config.hostName = "127.0.0.1";
    config.port = 1;  // nothing listens: the batch is lost, as designed
    config.userCategory = "u";
    LumatraSdk::Init(&config);
    LumatraSdk::AddDataEvent("u", "{\"e\":1}", false);
    LumatraSdk::AddDataEvent("u", "{\"e\":2}", false);
    EXPECT_EQ(LumatraSdk::PendingDataEventCount(), 2u);
    LumatraSdk::AddDataEvent("u", "{\"e\":3}", false);
    // The third event empties the queue at once, before anything is drained.
    EXPECT_EQ(LumatraSdk::PendingDataEventCount(), 0u);
    // The last argument forces sending, so a single event does not wait for two more.
    LumatraSdk::AddDataEvent("u", "{\"e\":4}", true);
    EXPECT_EQ(LumatraSdk::PendingDataEventCount(), 0u);
    // Outstanding sends finish here while config, a local the SDK points to, is still alive.
    EXPECT_TRUE(testsvc::Drain());
    LumatraSdk::ResetForTests();
}

}  // namespace
