/*
 * Converts bytes to Base64 text and back by regrouping bits, three bytes against four characters
 * of six bits each. Decode reverses Encode and also accepts blanks between characters; empty input
 * gives an empty result both ways.
 */
#include "platform/net/Base64.h"

#include <cstdint>

namespace plat {

namespace {
const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64::Encode(std::string_view data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        // The unsigned casts stop bytes above 0x7F from sign-extending over their neighbours.
        // "Man" is 0x4D616E and becomes "TWFu".
        uint32_t v = (uint8_t(data[i]) << 16) | (uint8_t(data[i + 1]) << 8) | uint8_t(data[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = data.size() - i;
    // One byte left gives two characters and "==", two give three and "=".
    if (rest > 0) {
        uint32_t v = uint8_t(data[i]) << 16;
        if (rest == 2) v |= uint8_t(data[i + 1]) << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string out;
    uint32_t acc = 0;
    int bits = 0, padding = 0, count = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            ++count;
            continue;
        }
        int v = Value(c);
        // Padding may only end the text; a character after "=" fails.
        if (v < 0 || padding > 0) return std::nullopt;
        // Old bits run off the top harmlessly, since fewer than 8 are still pending.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        ++count;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xff));
        }
    }
    // Padding counts towards the multiple of four, so "TQ==" passes and "TQ" fails.
    if (count % 4 != 0 || padding > 2) return std::nullopt;
    return out;
}

}  // namespace plat
