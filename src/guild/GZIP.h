#pragma once
// Byte helpers of the guild client: gzip above the 1024-byte threshold, and Base64 text.
#include <cstddef>
#include <optional>
#include <string>

class GZIP {
public:
    static constexpr size_t kCompressAbove = 1024;

    static bool hasGzip(const std::string& bytes) { return bytes.size() > kCompressAbove; }
    // Bodies of 1024 bytes or less come back unchanged.
    static std::string compress(const std::string& bytes);
    static std::string CompressBytes(const std::string& bytes);
    // None when the input is not a whole gzip stream.
    static std::optional<std::string> DecompressBytes(const std::string& bytes);

    static std::string EncodeBase64(const std::string& text);
    // None when the text is not Base64.
    static std::optional<std::string> DecodeBase64(const std::string& text);
};
