// Wire rules of the guild messages, the request scrambling and signing, and the cache names.
#include <gtest/gtest.h>

#include "guild/DeskCacheUtils.h"
#include "guild/GZIP.h"
#include "guild/GuildHandler.h"
#include "guild/GuildProto.h"
#include "guild/NVMessage.h"
#include "platform/net/SocketFrameReader.h"
#include "services/ranking/SignTools.h"

namespace {

// Pins exact bytes and strings for what leaves or enters the game: protobuf records, scrambled and
// compressed bodies, cache file names, JSON contents and socket frames. Records are serialised and
// shown as spaced hex, so an expected value can be read field by field, each tag being the field
// number times eight plus the wire type. Other cases go the opposite way and parse hand-written
// bytes or JSON. A changed expectation here means a changed format, which peers or files already
// stored may not understand.
std::string Hex(const std::string& bytes) {
    static const char* d = "0123456789ABCDEF";
    std::string s;
    // Unsigned matters: with a signed char a byte such as AC would be negative and index before
    // the digit table.
    for (unsigned char c : bytes) {
        if (!s.empty()) s += ' ';
        s += d[c >> 4];
        s += d[c & 15];
    }
    return s;
}

template <typename M>
std::string Enc(const M& m) {
    return Hex(m.SerializeAsString());
}

}  // namespace

TEST(GuildWire, RecordVectors) {
    gp::GuildInfo g;
    g.set_id("g1");
    // 0A is field 1 with a length, 02 the length, then the two letters.
    EXPECT_EQ(Enc(g), "0A 02 67 31");
    gp::GuildInfo s;
    s.set_score(-1);
    // Field 16 needs a two-byte tag, 80 01. A negative number is extended to 64 bits and takes ten
    // varint bytes.
    EXPECT_EQ(Enc(s), "80 01 FF FF FF FF FF FF FF FF FF 01");
    gp::Player p;
    p.set_role(3), p.set_score(300);
    // 300 splits into seven-bit groups, lowest first: 44 with the continuation bit is AC, then 2.
    EXPECT_EQ(Enc(p), "28 03 60 AC 02");
    EXPECT_EQ(gp::GuildInfo().SerializeAsString(), "");

    gp::GuildModifyUserRoleRequest role;
    role.set_guild_id("g1"), role.set_platform(2), role.set_role(3);
    EXPECT_EQ(Enc(role), "0A 02 67 31 18 02 30 03");
    gp::GuildMigrateReq mig;
    mig.set_uid("u");
    EXPECT_EQ(Enc(mig), "1A 01 75");

    gp::MessageGetRequest get;
    get.set_tid("g");
    for (uint32_t t : {1u, 2u, 110u, 3u}) get.add_type(t);
    EXPECT_EQ(Enc(get), "1A 01 67 22 04 01 02 6E 03");
    gp::MessageGetValidRequest valid;
    valid.set_platform(2), valid.set_count(50);
    for (uint32_t t : {1u, 2u, 3u}) valid.add_validtype(t);
    // Fields come out in number order, not in the order they were set, so the packed list (field
    // 4) precedes the count (field 5).
    EXPECT_EQ(Enc(valid), "10 02 22 03 01 02 03 28 32");

    gp::GuildRankingReq rank;
    rank.set_ranking_id("world.guild.ranking"), rank.set_start_index(0), rank.set_end_index(999);
    // 2 + 19 bytes for the id and 3 for the end index; a start index of zero is not written.
    EXPECT_EQ(rank.SerializeAsString().size(), 24u);
    // Going through uint32_t gives 4294967295, a five-byte varint. A plain -1 would take ten
    // bytes.
    rank.set_end_index(static_cast<int64_t>(static_cast<uint32_t>(-1)));
    EXPECT_NE(Enc(rank).find("20 FF FF FF FF 0F"), std::string::npos);
}

TEST(GuildWire, ParsingKeepsUnknownFieldsAndAcceptsUnpacked) {
    gp::GuildInfo g;
    ASSERT_TRUE(g.ParseFromString(std::string("\x0A\x02g1\x88\x01\x05", 7)));  // field 17 = 5
    EXPECT_EQ(g.id(), "g1");
    EXPECT_EQ(Hex(g.SerializeAsString()), "0A 02 67 31 88 01 05");

    gp::MessageGetRequest r;
    // Two single entries (tag 20) and a packed one (tag 22) of the same field are joined in order.
    ASSERT_TRUE(r.ParseFromString(std::string("\x20\x01\x20\x02\x22\x01\x03", 7)));
    ASSERT_EQ(r.type_size(), 3);
    EXPECT_EQ(r.type(2), 3u);

    gp::GuildKickoutRequest k;
    ASSERT_TRUE(k.ParseFromString(std::string("\x0A\x02g1\x0A\x02g2", 8)));
    // When a single field appears twice, the last value wins.
    EXPECT_EQ(k.guild_id(), "g2");

    gp::MessageInfo info;
    info.set_mid("m"), info.set_ctime(1ull << 40), info.set_type(2);
    gp::Message m;
    // The two types must agree on the numbers of their common fields, since bytes of one are read
    // as the other. The time is above 32 bits to catch a narrower field.
    ASSERT_TRUE(m.ParseFromString(info.SerializeAsString()));
    EXPECT_EQ(m.ctime(), 1ull << 40);
}

TEST(GuildWire, ScramblingSignatureAndGzipThreshold) {
    std::string body = "\x01\x02\x03\x04\x05";
    SignTools::simple_xor(body, "abc");
    const std::string expected{char(1 ^ 'a'), char(2 ^ 'b'), char(3 ^ 'c'), char(4 ^ 'a'), char(5 ^ 'b')};
    EXPECT_EQ(body, expected);
    // XOR with the same repeating key undoes itself, so one function both scrambles and restores.
    SignTools::simple_xor(body, "abc");
    EXPECT_EQ(body, "\x01\x02\x03\x04\x05");

    EXPECT_EQ(SignTools::getMD5Byte("", "nid"), "");
    EXPECT_EQ(SignTools::getMD5Byte("body", "n1"), SignTools::getMD5Byte("body", "n1"));
    EXPECT_NE(SignTools::getMD5Byte("body", "n1"), SignTools::getMD5Byte("body", "n2"));
    EXPECT_EQ(SignTools::NewNonce().size(), 36u);

    std::string exact(1024, 'x'), longer(1025, 'x');
    EXPECT_FALSE(GZIP::hasGzip(exact));
    // Exactly 1024 bytes pass through unchanged; compression starts at 1025.
    EXPECT_EQ(GZIP::compress(exact), exact);
    EXPECT_TRUE(GZIP::hasGzip(longer));
    EXPECT_EQ(GZIP::DecompressBytes(GZIP::compress(longer)).value_or(""), longer);
    EXPECT_FALSE(GZIP::DecodeBase64("not base64!").has_value());
    EXPECT_EQ(GZIP::DecodeBase64(GZIP::EncodeBase64("队伍 ok")).value_or(""), "队伍 ok");
}

TEST(GuildWire, CacheFileNamesUseTheStableHash) {
    // These numbers go into cache file names, so a different hash would no longer find files
    // written before. The negative value below shows that the result is signed.
    EXPECT_EQ(DeskCacheUtils::StableHash(""), 371857150);
    EXPECT_EQ(DeskCacheUtils::StableHash("abc"), 1099313834);
    EXPECT_EQ(DeskCacheUtils::StableHash(DeskCacheUtils::GetKey("abc")), -1502259081);
    // A key is named by the part before a zero code unit.
    EXPECT_EQ(DeskCacheUtils::StableHash(std::string("ab\0c", 4)),
              DeskCacheUtils::StableHash(std::string("ab\0d", 4)));
}

TEST(GuildWire, MessageContents) {
    NVHelpMessage h(0, 5, R"({"name":"a\b"})");
    EXPECT_EQ(h.messageid.size(), 36u);
    NVHelpMessage back;
    ASSERT_TRUE(back.ParseJsonContent(h.content));
    EXPECT_EQ(back.Target, 5);
    EXPECT_EQ(NVHelpMessage::ToJsonContent(back), h.content);
    back.ParseExtentInfo();
    EXPECT_EQ(back.ExtentInfo, R"({"name":"a\b"})");
    // Writes the same content as before ParseExtentInfo, so unescaping the extents must not alter
    // what is sent.
    EXPECT_EQ(back.ToJsonContent(), h.content);
    EXPECT_FALSE(NVHelpMessage().ParseJsonContent(R"({"type":0,"target":5})"));

    NVApply2JoinMessage a;
    a.ParseJsonContent(R"({"other":1})");
    // Without a user name in the JSON, the whole text is taken as the name.
    EXPECT_EQ(a.UserName, R"({"other":1})");
    NVSystemMessage s;
    s.ParseJsonContent(R"({"setUserId":"u","showText":"t","type":103})");
    EXPECT_EQ(s.Type, 103);
    EXPECT_EQ(s.Extents, "");

    // The extents of an application are escaped once, then written as JSON again.
    EXPECT_EQ(GuildHandler::ApplyContent("me", R"({"a":1})"),
              R"({"username":"me","extentinfo":"{\\\"a\\\":1}"})");
    // One unit for the letter and a surrogate pair for the emoji; in UTF-8 the same text is five
    // bytes.
    EXPECT_EQ(GuildJson::Utf16Length("a😀"), 3u);

    // A help answer's count never takes help back.
    std::string id;
    int32_t n = 0;
    EXPECT_TRUE(GuildJson::ReadHelpAnswer(R"({"messageId":"m","count":2})", id, n, true));
    EXPECT_EQ(n, 2);
    // Negative, 2^32, which would become 0 if cut to 32 bits, and a number given as a string.
    for (const char* bad : {R"({"messageId":"m","count":-3})", R"({"messageId":"m","count":4294967296})",
                            R"({"messageId":"m","count":"2"})"})
        EXPECT_FALSE(GuildJson::ReadHelpAnswer(bad, id, n, true)) << bad;
}

TEST(GuildWire, FramesAreReassembledAcrossReads) {
    gp::Package hb;
    hb.set_type(3);
    std::string frame;
    ASSERT_TRUE(plat::SocketFrameReader::Frame(hb.SerializeAsString(), frame));
    // Two length bytes, high byte first, then the body.
    EXPECT_EQ(Hex(frame), "00 02 08 03");

    std::string big(3000, 'z'), bigFrame;
    ASSERT_TRUE(plat::SocketFrameReader::Frame(big, bigFrame));
    std::string stream = frame + bigFrame + frame;
    plat::SocketFrameReader r;
    std::vector<std::string> got;
    for (size_t i = 0; i < stream.size(); i += 7) {  // reads of 7 bytes split every frame
        r.Append(stream.data() + i, std::min<size_t>(7, stream.size() - i));
        // One read can finish several frames, hence the loop below: the last seven bytes hold the
        // end of the big frame and the whole small one after it.
        std::string body;
        while (r.Next(body)) got.push_back(body);
    }
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1], big);
    // A two-byte length ends at 65535, so 70000 bytes must be refused rather than sent with a
    // wrapped length.
    EXPECT_FALSE(plat::SocketFrameReader::Frame(std::string(70000, 'x'), bigFrame));
}
