/*
 * Runs OpenSSL's init, update and final steps over the whole input in one go. Hex chains Compute
 * and ToHex, and a failed digest comes out as an empty string, not as the text of a zeroed buffer.
 */
#include "platform/net/Md5.h"

#include <openssl/evp.h>

namespace plat {

bool Md5::Compute(std::string_view data, Digest& out) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (!ctx) return false;
    unsigned int len = 0;
    bool ok = EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1 &&
              EVP_DigestUpdate(ctx, data.data(), data.size()) == 1 &&
              EVP_DigestFinal_ex(ctx, out.data(), &len) == 1 && len == out.size();
    EVP_MD_CTX_free(ctx);
    return ok;
}

std::string Md5::ToHex(const uint8_t* bytes, size_t count) {
    static const char* kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // High nibble first, zeros kept: 0x0A gives '0' then 'a'.
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 15]);
    }
    return hex;
}

std::string Md5::Hex(std::string_view data) {
    Digest d{};
    if (!Compute(data, d)) return {};
    return ToHex(d.data(), d.size());
}

}  // namespace plat
