/*
 * Pins the byte layout of the backend's MessagePack requests and replies, the scrambling of bodies
 * and the settings that shape the request URL. Expected requests are assembled by hand from small
 * byte helpers and compared with what CustomResolver::Encode produces, while hand-made replies go
 * through Decode into typed results. The codec tests share a configuration registered with the
 * SDK, from which requests take fields such as the project and platform. Values are identified by
 * position alone, so a changed order breaks the exchange even when every value is right.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/net/Md5.h"
#include "services/backend/BackendRequests.h"
#include "services/backend/BackendResponses.h"
#include "services/backend/HttpTools.h"
#include "services/backend/LumatraSdk.h"

using namespace Lumatra;

namespace {

std::string Hex(const std::string& b) {
    return plat::Md5::ToHex(reinterpret_cast<const uint8_t*>(b.data()), b.size());
}
// Takes ints so that values above 127 can be written plainly; each is cut down to one byte.
std::string Bytes(std::initializer_list<int> v) {
    std::string s;
    for (int b : v) s.push_back(static_cast<char>(b));
    return s;
}
// Text as a fixstr (short texts only).
std::string S(const std::string& t) {
    // The low five bits of the first byte hold the length in bytes, so this form ends at 31. "p1"
    // becomes a2 70 31.
    return std::string(1, static_cast<char>(0xa0 | t.size())) + t;
}

class BackendCodec : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the SDK's static state, so that nothing carries over from an earlier test.
        LumatraSdk::ResetForTests();
        LumatraSdk::SetLogStatus(false);
        config.hostName = "127.0.0.1";
        config.port = 1;
        config.projectId = "p1";
        config.platformId = 2;
        config.channelId = 1;
        config.version = "1.0";
        config.userCategory = "u";
        // Lower case here and upper case for the language below, because the requests are expected
        // to send the country as DE and the language as zh.
        config.country = "de";
        config.origin = "o";
        config.campaign = "c";
        config.language = "ZH";
        // The SDK works on this object and not on a copy: a field cleared later in a test affects
        // the next request. TearDown therefore resets the SDK before 'config' is destroyed.
        LumatraSdk::Init(&config);
    }
    void TearDown() override { LumatraSdk::ResetForTests(); }
    SdkConfig config;
};

TEST_F(BackendCodec, RequestsAreBarePositionalValues) {
    Req_GroupQuery q;
    q.groupId = "g7";
    q.category = 1;
    // Reads as project "p1", platform 2, group "g7" and category 1. There is no array header in
    // front, and integers take five bytes however small they are.
    EXPECT_EQ(Hex(CustomResolver::Encode(q)), "a27031d200000002a26737d200000001");

    Req_GroupJoin j;
    j.userId = "u";
    j.startTime = 1000;
    j.endTime = -1;
    j.data = "{}";
    j.category = 1;
    // Times are sent as 64-bit integers: 1000 is 03 e8 after six zero bytes, and -1 is eight ff
    // bytes.
    EXPECT_EQ(CustomResolver::Encode(j), S("p1") + Bytes({0xd2, 0, 0, 0, 2}) + S("u") +
                                             Bytes({0xd3, 0, 0, 0, 0, 0, 0, 0x03, 0xe8}) +
                                             Bytes({0xd3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}) +
                                             S("{}") + Bytes({0xd2, 0, 0, 0, 1}));

    Req_UserUidLogin login;
    login.uid = "dev";
    login.uidCategory = Constants::Uid_Category_Device;
    EXPECT_EQ(CustomResolver::Encode(login), S("p1") + S("DE") + Bytes({0xd2, 0, 0, 0, 2, 0xd2, 0, 0, 0, 1}) +
                                                 S("1.0") + S("dev") + S("u") + S("o") + S("c") +
                                                 S("deviceId"))
        << "country in upper case, the id sixth, its category last";

    Req_UserUidBind bind;
    bind.userId = "u";
    bind.uid = "id";
    bind.uidCategory = "apple";
    // Compares just the first 14 bytes, 3 + 2 + 6 + 3 for four short texts. The category goes
    // before the id here, the other way round from the login request.
    EXPECT_EQ(CustomResolver::Encode(bind).substr(0, 3 + 2 + 6 + 3), S("p1") + S("u") + S("apple") + S("id"));

    Req_TeamEdit edit;
    edit.userId = "u";
    edit.editTeamParams = EditTeamParams{"l", "d", 20, 1};
    // The two numbers are sent in the opposite order from the struct: 20 and 1 go out as 1 and
    // then 20.
    EXPECT_EQ(CustomResolver::Encode(edit),
              S("p1") + S("u") + S("l") + S("d") + Bytes({0xd2, 0, 0, 0, 1}) + Bytes({0xd2, 0, 0, 0, 20}));

    Req_Launch launch;
    launch.userId = "u";
    launch.keyList = std::vector<int32_t>{1, 3};
    // 92 opens the list of two keys, and the closing 90 is a second, empty list.
    EXPECT_EQ(CustomResolver::Encode(launch), S("p1") + S("u") + S("zh") + Bytes({0xd2, 0, 0, 0, 2}) +
                                                  Bytes({0x92, 0xd2, 0, 0, 0, 1, 0xd2, 0, 0, 0, 3, 0x90}));

    Req_DataEvent events;
    // This request carries no project in front. It is just the list, which already exists when the
    // request is created and is sent as an empty array.
    EXPECT_EQ(Hex(CustomResolver::Encode(events)), "90");
    events.dataEventList->push_back(DataEvent{"p", "u", "b", "e"});
    // 91 is a list of one event, and 94 says that the event is an array of four texts.
    EXPECT_EQ(CustomResolver::Encode(events), Bytes({0x91, 0x94}) + S("p") + S("u") + S("b") + S("e"));

    EXPECT_EQ(CustomResolver::Encode(Req_QueryServerTime{}), S("p1"));
}

TEST_F(BackendCodec, ValueForms) {
    MessagePackWriter w;
    w.WriteInt32(1);
    w.WriteInt32(-1);
    w.WriteInt64(0);
    w.WriteText(std::string(), "e");
    w.WriteText(std::string(32, 'a'), "t");
    w.WriteText(std::string("\xe7\x90\x83"), "utf8");  // one character, three bytes
    w.WriteInt32Array(std::vector<int32_t>(16, 0));
    std::string b = w.Bytes();
    // 5 + 5 + 9 bytes for the three integers and one for the empty text make 20. An empty text is
    // valid and written as a0, unlike an absent one.
    EXPECT_EQ(Hex(b.substr(0, 20)), "d200000001d2ffffffffd30000000000000000a0");
    // 32 is the first length that no longer fits a fixstr, so a type byte and a length byte come
    // first. With the 32 letters this ends at byte 54.
    EXPECT_EQ(Hex(b.substr(20, 2)), "d920");
    // The prefix counts bytes, not characters: three for this one character.
    EXPECT_EQ(Hex(b.substr(54, 4)), "a3e79083");
    // 16 entries are one too many for the short array form, so the length takes two bytes.
    EXPECT_EQ(Hex(b.substr(58, 3)), "dc0010");

    Req_GroupJoin missing;  // userId and data left absent
    // A required text that is absent stops the encoding with an exception, whether it comes from
    // the request or, as below, from the configuration.
    EXPECT_THROW(CustomResolver::Encode(missing), MessagePackError);
    config.userCategory.reset();
    EXPECT_THROW(CustomResolver::Encode(Req_UserRegister{}), MessagePackError);
}

TEST_F(BackendCodec, GroupAndUserReplies) {
    auto group = [](const std::string& body) { return CustomResolver::Decode<Res_GroupInfo>(body); };
    // An array of two: the code 200 as an 8-bit integer, then nil. A nil payload leaves both
    // fields absent, while an empty map below gives a dictionary that is present but empty.
    auto nilReply = group(Bytes({0x92, 0xcc, 200, 0xc0}));
    EXPECT_EQ(nilReply.code, 200);
    EXPECT_FALSE(nilReply.groupId);
    EXPECT_FALSE(nilReply.memberInfoDict);
    auto emptyMap = group(Bytes({0x93, 0xcc, 200}) + S("g") + Bytes({0x80}));
    EXPECT_EQ(emptyMap.groupId.value_or(""), "g");
    ASSERT_TRUE(emptyMap.memberInfoDict);
    EXPECT_TRUE(emptyMap.memberInfoDict->empty());
    // Header says 1, the payload is read anyway; a repeated key keeps the later value.
    auto dup = group(Bytes({0x91, 0xd3, 0, 0, 0, 0, 0, 0, 0, 200}) + S("g") + Bytes({0x82}) + S("k") +
                     S("1") + S("k") + S("2"));
    EXPECT_EQ(dup.memberInfoDict->at("k"), "2");
    EXPECT_EQ(group(Bytes({0x92, 0xcd, 0x01, 0xf4, 0xc0})).code, 500);
    EXPECT_EQ(group(Bytes({0x93, 0xcd, 0x01, 0xf4}) + S("g") + Bytes({0x80})).groupId, std::nullopt)
        << "another code stops before the payload";

    struct Bad {
        const char* what;
        std::string body;
    } bad[] = {
        {"ends after the code", Bytes({0x95, 0xcc, 200})},
        {"nil key", Bytes({0x93, 0xcc, 200}) + S("g") + Bytes({0x81, 0xc0}) + S("v")},
        {"not an array", S("x")},
        {"empty body", ""},
        {"code wider than 32 bits", Bytes({0x92, 0xcf, 0, 0, 0, 1, 0, 0, 0, 0, 0xc0})},
        {"text where the code goes", Bytes({0x92}) + S("x") + Bytes({0xc0})},
        {"array longer than the body", Bytes({0xdd, 0, 0, 0, 50, 0xcc, 200})},
    };
    for (auto& c : bad) EXPECT_THROW(group(c.body), MessagePackError) << c.what;

    // The same body is decoded as two types: code 100 counts as success for saving data but not
    // for the login.
    std::string user = Bytes({0x92, 0xcc, 100, 0x92}) + S("u") + S("d");
    auto saved = CustomResolver::Decode<Res_UserSaveData>(user);
    ASSERT_TRUE(saved.serverUserInfo);
    EXPECT_EQ(saved.serverUserInfo->userId.value_or(""), "u");
    EXPECT_FALSE(CustomResolver::Decode<Res_UserUidLogin>(user).serverUserInfo)
        << "login succeeds with 200 only";
    EXPECT_EQ(CustomResolver::Decode<Res_GroupSaveData>(Bytes({0x91, 0xcd, 0x01, 0x94})).code, 404);
    // The server time is read even with code 500: 04 d2 is 1234. A number is required in that
    // place, so the nil in the next check throws.
    EXPECT_EQ(CustomResolver::Decode<Res_QueryServerTime>(Bytes({0x92, 0xcd, 0x01, 0xf4, 0xcd, 0x04, 0xd2}))
                  .curServerTime,
              1234);
    EXPECT_THROW(CustomResolver::Decode<Res_QueryServerTime>(Bytes({0x92, 0xcd, 0x01, 0xf4, 0xc0})),
                 MessagePackError);
}

TEST_F(BackendCodec, OtherReplyLayouts) {
    // The list holds nil and one mail. The nil is skipped, so a single entry remains; a list with
    // no entries at all leaves the field absent.
    auto mail = CustomResolver::Decode<Res_EmailQuery>(Bytes({0x92, 0xcc, 200, 0x92, 0xc0, 0x93}) + S("i") +
                                                       Bytes({0x01}) + S("c"));
    ASSERT_TRUE(mail.userEmailsList);
    ASSERT_EQ(mail.userEmailsList->size(), 1u);
    EXPECT_EQ(mail.userEmailsList->at(0).category, 1);
    EXPECT_FALSE(CustomResolver::Decode<Res_EmailQuery>(Bytes({0x92, 0xcc, 200, 0x90})).userEmailsList);

    // Category 5 holds teams, 3 players; an empty entry is skipped; player texts are id, team name, team id,
    // data.
    auto top = CustomResolver::Decode<Res_TopInfo>(
        Bytes({0x92, 0xcc, 200, 0x07, 0x82, 0x05, 0x91, 0x96}) + S("t") + S("n") + S("l") +
        Bytes({1, 2, 3, 0x03, 0x92, 0x90, 0x94}) + S("e") + S("tn") + S("ti") + S("d") + Bytes({0x2a}));
    EXPECT_EQ(top.refreshSecond, 7);
    EXPECT_EQ(top.teamTopInfoDictionary->at(5).at(0).score, 3);
    ASSERT_EQ(top.topInfoDictionary->at(3).size(), 1u);
    EXPECT_EQ(top.topInfoDictionary->at(3)[0].teamName.value_or(""), "tn");
    EXPECT_EQ(top.topInfoDictionary->at(3)[0].topData.value_or(""), "d");
    EXPECT_EQ(top.curServerTime, 42);

    // Launch: keys 6, 9 (skipped whatever it holds) and 1.
    auto launch = CustomResolver::Decode<Res_Launch>(
        Bytes({0x92, 0xcc, 200, 0x83, 0x06, 0x91}) + S("team") +
        Bytes({0x09, 0x82, 0xa1, 'x', 0x92, 0x01, 0x02, 0xa1, 'y', 0xc3}) + Bytes({0x01, 0xcd, 0x30, 0x39}));
    EXPECT_EQ(launch.userTeamId.value_or(""), "team");
    EXPECT_EQ(launch.serverTime, 12345);

    // 03 ed is 1005, which creation accepts as success, so the team is read. Its empty member map
    // leaves the dictionary absent, unlike the group reply.
    auto created =
        CustomResolver::Decode<Res_TeamCreate>(Bytes({0x92, 0xcd, 0x03, 0xed}) + S("i") + S("l") + S("n") +
                                               S("d") + Bytes({1, 2, 3, 4}) + S("lead") + Bytes({1, 0x80}));
    EXPECT_EQ(created.team->leaderId.value_or(""), "lead");
    EXPECT_FALSE(created.team->memberDictionary);
    auto joined = CustomResolver::Decode<Res_TeamJoin>(Bytes({0x92, 0xcd, 0x03, 0xed}) + S("i"));
    EXPECT_TRUE(joined.team);
    EXPECT_FALSE(joined.team->id) << "1005 is a success code for creation only";

    // The outer map's key 2 becomes the index and each inner key a member's id. The body names a
    // first, yet b comes out at the front.
    auto fame = CustomResolver::Decode<Res_FameInfo>(Bytes({0x92, 0xcc, 200, 0x81, 0x02, 0x91, 0x82}) +
                                                     S("a") + S("1") + S("b") + S("2"));
    EXPECT_EQ(fame.fameInfosList->at(0).index, 2);
    EXPECT_EQ(fame.fameInfosList->at(0).fameMemberInfoList->at(0).md5UserId.value_or(""), "b");
}

TEST(BackendScramble, EncodeIsItsOwnInverse) {
    // Covers both ends of the byte range and both sides of the sign bit. The comparison goes
    // through uint8_t because char may be signed.
    std::string body = Bytes({0x00, 0x7f, 0x80, 0xff});
    std::string once = HttpTools::Encode(body);
    ASSERT_EQ(once.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(uint8_t(once[i]), uint8_t(body[i]) ^ HttpTools::ScrambleByte());
    // Each byte is XORed with the same value, so a second pass restores the original.
    EXPECT_EQ(HttpTools::Encode(once), body);
    EXPECT_EQ(HttpTools::Encode(""), "");
}

TEST(BackendConfig, UrlAndTimeOut) {
    static SdkConfig c;  // static: keeps GCC's flow analysis of the optionals quiet
    c.hostName = std::string("example.invalid");
    c.port = 4523;
    c.InitHttpsProtocol(true);
    EXPECT_EQ(c.requestUrl.value_or(""), "https://example.invalid:4523/lumatraServer/");
    c.InitHttpsProtocol(false);
    EXPECT_EQ(c.requestUrl.value_or(""), "http://example.invalid:4523/lumatraServer/");
    // The URL is stored and not worked out on each read, so it is rebuilt after the port changes.
    // A port of 0 is still written out.
    c.port = 0;
    c.RefreshRequestUrl();
    EXPECT_EQ(c.requestUrl.value_or(""), "http://example.invalid:0/lumatraServer/");
    // Zero and negative settings fall back to 15 seconds; positive ones are used as they are.
    for (auto [set, want] : {std::pair{0, 15}, {-3, 15}, {1, 1}, {30, 30}}) {
        c.requestTimeOutSecond = set;
        EXPECT_EQ(c.EffectiveTimeOutSecond(), want);
    }
    c.userCategory = std::string("paid");
    // Fields that were never set appear as empty texts and a platform of 0, so the label has the
    // same keys in the same order.
    EXPECT_EQ(c.getBaseData(),
              "{\"version\":\"\",\"platform\":0,\"userCategory\":\"paid\",\"country\":\"\",\"origin\":\"\","
              "\"campaign\":\"\"}");
    // A quote or a backslash in a value stays inside its text.
    c.country = std::string("d\"e");
    c.campaign = std::string("a\\b");
    // Parsing with exceptions off returns a discarded value on bad JSON. is_object() is then
    // false, and the assertion prints the text that failed.
    auto label = nlohmann::json::parse(c.getBaseData(), nullptr, false);
    ASSERT_TRUE(label.is_object()) << c.getBaseData();
    EXPECT_EQ(label["country"], "d\"e");
    EXPECT_EQ(label["campaign"], "a\\b");
}

}  // namespace
