/*
 * Scrambles bodies, signs them and makes the nonce that goes into a signature. A request is XORed
 * first and signed afterwards; the same XOR restores a reply.
 */
#include "services/ranking/SignTools.h"

#include <cstdint>
#include <random>

#include "platform/net/Md5.h"

std::string& SignTools::simple_xor(std::string& buffer, std::string_view key) {
    // Without this exit, an empty key would lead to a remainder by zero.
    if (key.empty()) return buffer;
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<char>(buffer[i] ^ key[i % key.size()]);
    return buffer;
}

std::string SignTools::getMD5Byte(std::string_view body, std::string_view nonce) {
    if (body.empty()) return {};
    return plat::Md5::Hex(mergeBytes(body, nonce));
}

std::string SignTools::mergeBytes(std::string_view first, std::string_view second) {
    std::string out;
    out.reserve(first.size() + second.size());
    out.append(first);
    out.append(second);
    return out;
}

std::string SignTools::NewNonce() {
    // Each thread seeds its own generator once, so no lock is needed.
    thread_local std::mt19937_64 rng{std::random_device{}()};
    uint64_t hi = rng(), lo = rng();
    hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
    lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // RFC 4122 variant
    // 32 hex digits and four dashes make 36 characters, plus the terminator.
    char buf[37];
    snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
             static_cast<unsigned>((hi >> 16) & 0xffff), static_cast<unsigned>(hi & 0xffff),
             static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xffffffffffffULL));
    return buf;
}
