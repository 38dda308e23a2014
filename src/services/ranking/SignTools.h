#pragma once
// Body scrambling and request signing of the ranking and activity-room protocol.
#include <string>
#include <string_view>

class SignTools {
public:
    // XORs body byte i with key byte (i mod key length), in place; the same call undoes it.
    static std::string& simple_xor(std::string& buffer, std::string_view key);
    // Lower-case hex MD5 of the body followed by the nonce; "" for an empty body.
    static std::string getMD5Byte(std::string_view body, std::string_view nonce);
    static std::string mergeBytes(std::string_view first, std::string_view second);
    // A fresh random GUID in its 36-character text form.
    static std::string NewNonce();
};
