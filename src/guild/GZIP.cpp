#include "guild/GZIP.h"

#include "platform/net/Base64.h"
#include "platform/net/Gzip.h"

std::string GZIP::compress(const std::string& bytes) {
    return hasGzip(bytes) ? plat::Gzip::Compress(bytes) : bytes;
}

std::string GZIP::CompressBytes(const std::string& bytes) {
    return plat::Gzip::Compress(bytes);
}

std::optional<std::string> GZIP::DecompressBytes(const std::string& bytes) {
    return plat::Gzip::Decompress(bytes);
}

std::string GZIP::EncodeBase64(const std::string& text) {
    return plat::Base64::Encode(text);
}

std::optional<std::string> GZIP::DecodeBase64(const std::string& text) {
    return plat::Base64::Decode(text);
}
