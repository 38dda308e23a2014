#pragma once
// MD5 digests (OpenSSL), as raw bytes or lower-case hexadecimal text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;
    // False when the digest could not be computed.
    static bool Compute(std::string_view data, Digest& out);
    // 32 lower-case hex digits; "" when the digest could not be computed.
    static std::string Hex(std::string_view data);
    static std::string ToHex(const uint8_t* bytes, size_t count);
};

}  // namespace plat
