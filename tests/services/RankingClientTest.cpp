/*
 * Runs the ranking client against a local HTTP server that notes the request and gives a chosen
 * reply, then checks what was sent and what the callbacks got. A call is serialized, compressed if
 * large, scrambled and signed on its way to CaptureServer, and its answer has reached the callback
 * once testsvc::Drain returns. Calls that fail a parameter check or have no runner answer before
 * they return. The client is a process-wide singleton, so the fixture resets it around each test.
 * Two tests without the fixture check the message encoding and SignTools directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/net/Gzip.h"
#include "platform/net/Md5.h"
#include "rankinglist.pb.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/QVRWebRequestMgr.h"
#include "services/ranking/SignTools.h"
#include "services/ranking/VEVozudARU.h"

namespace pb = com::corvane::rankinglist::r;
using Opt = std::optional<std::string>;

namespace {

std::string Hex(const std::string& bytes) {
    return plat::Md5::ToHex(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Records what the client sent and answers with a chosen status and body.
class CaptureServer {
public:
    CaptureServer() {
        // Closes a connection after one request, so no idle connection is left open when the
        // destructor stops the server.
        m_Server.set_keep_alive_max_count(1);
        // Runs before the body is read. Returning Unhandled passes the request on to the Post
        // handler, which takes the gzip mark from x-svc-gzip.
        m_Server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
            svc::ServiceHost::TakeContentEncoding(req);
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // The pattern captures the path without its leading slash, hence "v1/r/commit" in the
        // tests. The fields are overwritten by the next request and are written on the server
        // thread without a lock, so read them after Drain has returned.
        m_Server.Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            path = req.matches[1];
            body = req.body;
            bid = req.get_header_value("x-ass-bid");
            nid = req.get_header_value("x-ass-nid");
            sn = req.get_header_value("x-ass-sn");
            gzip = req.has_header("x-svc-gzip");
            ++requests;
            res.status = replyStatus;
            if (!replyBody.empty()) res.set_content(replyBody, "application/octet-stream");
        });
        // Binding before the thread starts means the port is known, and BaseUrl valid, as soon as
        // the constructor is done. The system picks a free port, so test processes can run side by
        // side.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CaptureServer() {
        // Makes listen_after_bind return; without it the join below would wait forever, and a
        // thread left unjoined would end the process.
        m_Server.stop();
        m_Thread.join();
    }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }
    // The request message as the client serialized it, before compression and scrambling.
    std::string Plain() const {
        // Undoes the client's steps in reverse: it compresses first and scrambles second, so the
        // XOR has to come off before gzip can be read. XOR with the same key is its own inverse. A
        // body that does not decompress turns into a marker text, which fails the comparison in
        // the caller.
        std::string b = body;
        SignTools::simple_xor(b, bid);
        if (gzip) return plat::Gzip::Decompress(b).value_or("<bad gzip>");
        return b;
    }

    std::string path, body, bid, nid, sn;
    bool gzip = false;
    int requests = 0;
    // Set the reply fields before making the call. An empty replyBody sends the status alone.
    int replyStatus = 200;
    std::string replyBody;

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

class RankingClient : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset also drops what Init stored (a call made after it answers 201), so it has to
        // come before Init and setMonBehaviour.
        QVRWebRequestMgr::ResetInstance();
        VEVozudARU::Instance().Init("com.test.balls", "player-1", "DE");
        VEVozudARU::Instance().setMonBehaviour(&runner);
    }
    void TearDown() override { QVRWebRequestMgr::ResetInstance(); }
    // A reply body scrambled as the service sends it.
    static std::string Scrambled(const google::protobuf::MessageLite& m) {
        std::string b = m.SerializeAsString();
        // The key is the bundle id given to Init in SetUp, which the client uses to unscramble
        // replies; change both together.
        return SignTools::simple_xor(b, "com.test.balls");
    }
    // Handed to the client by address. As a fixture member it lives through the test body and
    // TearDown.
    plat::Component runner;
};

TEST(RankingWire, PackedScoresAndOmittedDefaults) {
    pb::RankingScoreCommitReq commit;
    commit.add_score(1);
    commit.add_score(2);
    commit.add_score(3);
    // 2a is field 5 with a length-delimited value (5 * 8 + 2 = 42), 03 is the byte count, and the
    // three scores follow as one byte each.
    EXPECT_EQ(Hex(commit.SerializeAsString()), "2a03010203");
    EXPECT_EQ(pb::JoinActivityReqV2().ByteSizeLong(), 0u);

    pb::JoinActivityReqV2 join;
    // Both values need more than 32 bits: cut to 32 they would read back as 1 and 0.
    join.set_end_time(0x1'0000'0001ULL);
    join.set_score(1ULL << 40);
    pb::JoinActivityReqV2 back;
    ASSERT_TRUE(back.ParseFromString(join.SerializeAsString()));
    EXPECT_EQ(back.end_time(), 0x1'0000'0001ULL);
    EXPECT_EQ(back.score(), 1ULL << 40);

    // Unpacked scores (one field per value) read the same; unknown fields survive a round trip.
    std::string unpacked = std::string(
        "\x0a\x01"
        "a"
        "\x10\x07\x10\x09"
        "\xa0\x06\x01");
    // The inner message is 3 + 4 + 3 = 10 bytes, so its length fits the single byte written here;
    // that holds up to 127. The tag a0 06 is 800, which is field 100 with a varint value.
    std::string resp = std::string("\x0a") + char(unpacked.size()) + unpacked;
    pb::FetchRankingResp r;
    ASSERT_TRUE(r.ParseFromString(resp));
    ASSERT_EQ(r.userinfos_size(), 1);
    EXPECT_EQ(r.userinfos(0).scores_size(), 2);
    EXPECT_EQ(r.userinfos(0).scores(1), 9u);
    EXPECT_NE(r.SerializeAsString().find("\xa0\x06\x01"), std::string::npos);
}

TEST(RankingWire, ScramblingSigningAndNonces) {
    std::string body = "abcdefg";
    SignTools::simple_xor(body, "xyz");
    const std::string key = "xyz";
    // The key repeats, so byte 3 meets key[0] again. The cast is needed because XOR on chars
    // yields an int.
    for (size_t i = 0; i < body.size(); ++i) EXPECT_EQ(body[i], char("abcdefg"[i] ^ key[i % 3])) << i;
    SignTools::simple_xor(body, "xyz");
    EXPECT_EQ(body, "abcdefg");

    EXPECT_EQ(SignTools::getMD5Byte("abc", ""), "900150983cd24fb0d6963f7d28e17f72");
    // The digest covers the two arguments joined with no separator, so "ab" + "c" equals "abc" +
    // "".
    EXPECT_EQ(SignTools::getMD5Byte("ab", "c"), "900150983cd24fb0d6963f7d28e17f72");
    // An empty body yields an empty string, not the digest of the nonce alone.
    EXPECT_EQ(SignTools::getMD5Byte("", "nonce"), "");

    std::string a = SignTools::NewNonce(), b = SignTools::NewNonce();
    EXPECT_NE(a, b);
    // 32 hex digits and 4 dashes, grouped 8-4-4-4-12, which puts the dashes at 8, 13, 18 and 23.
    ASSERT_EQ(a.size(), 36u);
    for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(a[i], '-');
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef-"), std::string::npos);
}

TEST_F(RankingClient, SignedPostCompressesOnlyAbove1024Bytes) {
    CaptureServer srv;
    QVRURLConfig::SetBaseUrl(srv.BaseUrl());
    // The extends_info length puts the serialized request at exactly 1024 and then 1025 bytes.
    auto requestOf = [](size_t infoLen) {
        pb::RankingScoreCommitReq m;
        m.set_bundle_id("com.test.balls");
        m.set_ranking_id("world.player.ranking");
        m.set_user_id("player-1");
        m.set_user_geo("DE");
        m.add_score(5);
        m.set_extends_info(std::string(infoLen, 'x'));
        return m;
    };
    // Measures the bytes around the text. The sample has to be long: a length from 128 to 16383
    // takes two bytes in the encoding, so 900 costs the same overhead as the lengths used below,
    // while a short text would come out a byte too small.
    size_t base = requestOf(900).ByteSizeLong() - 900;
    for (size_t total : {size_t(1024), size_t(1025)}) {
        size_t info = total - base;
        ASSERT_EQ(requestOf(info).ByteSizeLong(), total);
        int calls = 0;
        // The empty user id is replaced by the "player-1" given to Init, and the region comes from
        // there too; requestOf spells out both so that the bytes can match.
        VEVozudARU::Instance().CommitRankingScore("", "world.player.ranking", {5}, std::string(info, 'x'),
                                                  [&](bool ok, int code, const Opt& msg) {
                                                      ++calls;
                                                      EXPECT_TRUE(ok);
                                                      EXPECT_EQ(code, 2001);
                                                      EXPECT_EQ(msg.value_or(""), "http sucess");
                                                  });
        ASSERT_TRUE(testsvc::Drain());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(srv.path, "v1/r/commit");
        EXPECT_EQ(srv.gzip, total > 1024) << total;
        EXPECT_EQ(srv.bid, "com.test.balls");
        // The nonce goes after the body, and the body is taken compressed and scrambled, so
        // signing has to be the client's last step.
        EXPECT_EQ(srv.sn, plat::Md5::Hex(srv.body + srv.nid)) << "the signature covers the body as sent";
        EXPECT_EQ(srv.Plain(), requestOf(info).SerializeAsString()) << "byte for byte";
    }
}

TEST_F(RankingClient, ParameterChecksAnswerAtOnceAndSendNothing) {
    CaptureServer srv;
    QVRURLConfig::SetBaseUrl(srv.BaseUrl());
    struct Case {
        const char* what;
        // Gets the vector that the callback appends to. The loop looks at it straight after the
        // call, with no Drain, so an answer that came later would fail the size check.
        std::function<void(std::vector<std::pair<int, std::string>>&)> run;
        int code;
        const char* message;
    };
    // Two callback shapes are needed: a commit reports only its result, while the other calls pass
    // a fourth argument, either a list or a room id.
    auto boolCb = [](auto& out) {
        return [&out](bool, int c, const Opt& m) { out.push_back({c, m.value_or("")}); };
    };
    auto listCb = [](auto& out) {
        return [&out](bool, int c, const Opt& m, const auto&) { out.push_back({c, m.value_or("")}); };
    };
    auto& f = VEVozudARU::Instance();
    std::vector<Case> cases = {
        {"no ranking id", [&](auto& o) { f.FetchRanking("", 0, 10, listCb(o)); }, 204, "ranking_id不能为空"},
        {"empty scores", [&](auto& o) { f.CommitRankingScore("", "r", {}, "", boolCb(o)); }, 206,
         "scores不能为空"},
        {"no activity", [&](auto& o) { f.JoinActivity("", 1, "", 0, 0, "", 0, "", 0, "", listCb(o)); }, 202,
         "activity_id不能为空"},
        {"no room", [&](auto& o) { f.FetchActivityRoom("a", "", listCb(o)); }, 207, "room_id不能为空"},
        {"no history activity", [&](auto& o) { f.FetchActivityHistoryTop("", listCb(o)); }, 202,
         "activity_id不能为空"},
    };
    for (auto& c : cases) {
        std::vector<std::pair<int, std::string>> got;
        c.run(got);
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_EQ(got[0].first, c.code) << c.what;
        EXPECT_EQ(got[0].second, c.message) << c.what;
    }
    // No default user id: 205; no region: the ranking calls answer 203 while rooms still go out.
    f.Init("com.test.balls", "", "");
    std::vector<std::pair<int, std::string>> got;
    // User id and region are both empty here and the answer is 203, so the region is checked
    // before the user id.
    f.CommitRankingScore("", "r", {1}, "", boolCb(got));
    f.FetchRanking("r", 0, 1, listCb(got));
    // Passes the checks without a region and goes out as a request, so it adds nothing to got
    // before the size check below.
    f.FetchActivityHistoryTop("a", listCb(got));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (std::pair<int, std::string>{203, "userGeo不能为空"}));
    EXPECT_EQ(got[1], (std::pair<int, std::string>{203, "userGeo不能为空"}));
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_EQ(srv.requests, 1) << "only the history request was sent";
    // With the region back, the missing user id is the next thing to be refused.
    f.Init("com.test.balls", "", "DE");
    // Also drops whatever the history request's callback added during Drain.
    got.clear();
    f.CommitRankingScore("", "r", {1}, "", boolCb(got));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (std::pair<int, std::string>{205, "user_id不能为空"}));
    // Before Init every call answers 201.
    QVRWebRequestMgr::ResetInstance();
    got.clear();
    VEVozudARU::Instance().FetchActivityRoom("a", "r", listCb(got));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (std::pair<int, std::string>{201, "bundle_id不能为空"}));
}

TEST_F(RankingClient, WithoutRunnerTheCallFailsAtOnce) {
    CaptureServer srv;
    QVRURLConfig::SetBaseUrl(srv.BaseUrl());
    // Null takes away the runner set in SetUp, so valid parameters still cannot lead to a request.
    VEVozudARU::Instance().setMonBehaviour(nullptr);
    int calls = 0;
    VEVozudARU::Instance().JoinActivity("", 1, "act", 0, 0, "{}", 0, "", 0, "",
                                        [&](bool ok, int code, const Opt&, const Opt& room) {
                                            ++calls;
                                            EXPECT_FALSE(ok);
                                            EXPECT_EQ(code, QVRWebRequestMgr::kCodeNetwork);
                                            EXPECT_FALSE(room);
                                        });
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(testsvc::Drain());
    // Counted again after Drain, because a queued second failure would show up only now.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(srv.requests, 0);
}

TEST_F(RankingClient, RepliesMapToResultCodes) {
    CaptureServer srv;
    QVRURLConfig::SetBaseUrl(srv.BaseUrl());
    struct Seen {
        int calls = 0;
        bool ok = false;
        int code = 0;
        Opt msg;
        std::optional<std::vector<QVRankingInfo>> list;
    };
    // Each reply gets a fresh Seen, so calls == 1 shows that one reply led to exactly one
    // callback. The range -5 to 1000 also serves the check of how bounds are sent.
    auto fetch = [&](Seen& s) {
        VEVozudARU::Instance().FetchRanking("world.player.ranking", -5, 1000,
                                            [&s](bool ok, int code, const Opt& msg, const auto& list) {
                                                ++s.calls;
                                                s.ok = ok;
                                                s.code = code;
                                                s.msg = msg;
                                                s.list = list;
                                            });
        EXPECT_TRUE(testsvc::Drain());
    };
    Seen notFound;
    srv.replyStatus = 404;
    fetch(notFound);
    EXPECT_EQ(notFound.calls, 1);
    EXPECT_FALSE(notFound.ok);
    EXPECT_EQ(notFound.code, 404);
    // The text ends in "404404" because the code is appended directly to an error text that
    // already ends in the status.
    EXPECT_EQ(notFound.msg.value_or(""), "FetchRanking error :HTTP status 404404");
    pb::FetchRankingReq sent;
    ASSERT_TRUE(sent.ParseFromString(srv.Plain()));
    EXPECT_EQ(sent.start(), 0u) << "a negative start is sent as 0";
    EXPECT_EQ(sent.end(), 1000u);

    Seen empty;
    srv.replyStatus = 200;
    // Status 200 with no body counts as success, but the list is absent rather than empty.
    fetch(empty);
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.code, 2001);
    EXPECT_FALSE(empty.list);

    Seen broken;
    // Sent unscrambled. The client's XOR with "com" turns it into 9c 90 92, where each byte still
    // has its high bit set, so the first number never ends and parsing fails.
    srv.replyBody = "\xff\xff\xff";
    fetch(broken);
    EXPECT_EQ(broken.calls, 1);
    EXPECT_FALSE(broken.ok);
    // The same number as for an empty ranking id, so the code alone does not tell the two failures
    // apart.
    EXPECT_EQ(broken.code, 204);

    pb::FetchRankingResp resp;
    auto* e = resp.add_userinfos();
    e->set_user_id("u9");
    // Scores travel as unsigned 32-bit values and reach the caller as int32_t, so 4294967295
    // arrives as -1.
    e->add_scores(4294967295u);
    e->set_extends_info("{\"n\":1}");
    srv.replyBody = Scrambled(resp);
    Seen good;
    fetch(good);
    ASSERT_TRUE(good.list);
    ASSERT_EQ(good.list->size(), 1u);
    EXPECT_EQ((*good.list)[0].scores, std::vector<int32_t>{-1});
    EXPECT_EQ((*good.list)[0].extends_info, "{\"n\":1}");
    EXPECT_EQ(good.msg.value_or(""), "FetchRanking sucess");

    // A callback that fails on success is not called again as a failure.
    int calls = 0;
    VEVozudARU::Instance().FetchRanking("world.player.ranking", 0, 10,
                                        [&](bool, int, const Opt&, const auto&) {
                                            ++calls;
                                            // The client has to contain this exception; Drain must
                                            // still succeed and the count must stay at 1.
                                            throw std::runtime_error("caller bug");
                                        });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_EQ(calls, 1);
    calls = 0;
    // Repeated for a commit, whose callback has a different signature.
    VEVozudARU::Instance().CommitRankingScore("", "world.player.ranking", {1}, "",
                                              [&](bool, int, const Opt&) {
                                                  ++calls;
                                                  throw std::runtime_error("caller bug");
                                              });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_EQ(calls, 1);
}

// A scrambled reply written to the log next to its key is the reply in the clear.
TEST_F(RankingClient, SuccessLogNamesStatusAndSizeNotTheBody) {
    CaptureServer srv;
    QVRURLConfig::SetBaseUrl(srv.BaseUrl());
    pb::FetchRankingResp resp;
    auto* e = resp.add_userinfos();
    e->set_user_id("secret-user");
    e->set_extends_info("{\"private\":\"pppppppppppppppp\"}");
    srv.replyBody = Scrambled(resp);
    std::vector<std::string> lines;
    Log::SetEnabled(true);
    // The sink refers to the local vector, so it has to be removed before the test returns.
    plat::Debug::SetSink([&](plat::LogLevel, const std::string& line) { lines.push_back(line); });
    VEVozudARU::Instance().FetchRanking("world.player.ranking", 0, 10,
                                        [](bool, int, const Opt&, const auto&) {});
    // EXPECT rather than ASSERT: an early return here would leave the sink and the enabled log
    // behind for later tests.
    EXPECT_TRUE(testsvc::Drain());
    plat::Debug::SetSink(nullptr);
    Log::SetEnabled(false);
    int successLines = 0;
    for (const auto& line : lines) {
        if (line.find("请求成功~") == std::string::npos) continue;
        ++successLines;
        EXPECT_NE(line.find("status = 200"), std::string::npos) << line;
        // The size is that of the scrambled body as received.
        EXPECT_NE(line.find("bytes = " + std::to_string(srv.replyBody.size())), std::string::npos) << line;
        EXPECT_EQ(line.find(srv.replyBody.substr(0, 8)), std::string::npos) << "no reply bytes";
        EXPECT_EQ(line.find("com.test.balls"), std::string::npos) << "no scrambling key";
    }
    // Without this count the loop would pass even if no success line had been logged.
    EXPECT_EQ(successLines, 1);
}

}  // namespace
