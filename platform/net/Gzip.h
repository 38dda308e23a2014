#pragma once
// gzip (RFC 1952) compression of byte buffers, zlib's default level.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Gzip {
public:
    static std::string Compress(std::string_view data);
    // None when the input is not a complete gzip stream, or when it would inflate past maxOutput.
    static std::optional<std::string> Decompress(std::string_view data, size_t maxOutput = 64u << 20);
};

}  // namespace plat
