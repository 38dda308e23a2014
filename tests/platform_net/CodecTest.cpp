/*
 * Checks the digest, compression and text encoding helpers against fixed values and round trips.
 * Broken input must give an empty optional, not partial output.
 */
#include <gtest/gtest.h>

#include "platform/net/Base64.h"
#include "platform/net/Gzip.h"
#include "platform/net/Md5.h"

namespace {

TEST(Md5, KnownDigests) {
    EXPECT_EQ(plat::Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(plat::Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(plat::Md5::Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Gzip, RoundTripAndHeader) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "ball" + std::to_string(i % 7);
    std::string z = plat::Gzip::Compress(text);
    // A gzip stream has at least a 10-byte header and an 8-byte trailer, and it starts with 1f 8b.
    ASSERT_GE(z.size(), 18u);
    EXPECT_EQ(uint8_t(z[0]), 0x1f);
    EXPECT_EQ(uint8_t(z[1]), 0x8b);
    EXPECT_LT(z.size(), text.size());
    auto back = plat::Gzip::Decompress(z);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, text);
    // The fallback "x" differs from the expected empty text, so a failed decompression cannot pass
    // for a good one.
    EXPECT_EQ(plat::Gzip::Decompress(plat::Gzip::Compress("")).value_or("x"), "");
}

TEST(Gzip, RejectsBrokenTruncatedAndOversizedInput) {
    std::string z = plat::Gzip::Compress(std::string(100000, 'a'));
    EXPECT_FALSE(plat::Gzip::Decompress("not gzip at all"));
    EXPECT_FALSE(plat::Gzip::Decompress(z.substr(0, z.size() / 2)));
    EXPECT_FALSE(plat::Gzip::Decompress(z, 1000)) << "inflating past the limit is refused";
}

TEST(Base64, EncodeDecode) {
    // The last case needs its explicit length of 3, since its zero byte would otherwise end the
    // string.
    struct Case {
        std::string plain, text;
    } cases[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\x00\x10", 3), "/wAQ"}};
    for (const auto& c : cases) {
        EXPECT_EQ(plat::Base64::Encode(c.plain), c.text);
        EXPECT_EQ(plat::Base64::Decode(c.text).value_or("?"), c.plain);
    }
    EXPECT_FALSE(plat::Base64::Decode("Zm9*"));
    EXPECT_FALSE(plat::Base64::Decode("Zm9"));
    // Each half is valid alone, but nothing may follow the padding.
    EXPECT_FALSE(plat::Base64::Decode("Zg==Zg=="));
}

}  // namespace
