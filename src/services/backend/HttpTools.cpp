/*
 * XORs each byte with the shared scramble byte, so the same call both scrambles and restores: with
 * 0x5a, 0x41 becomes 0x1b and then 0x41 again.
 */
#include "services/backend/HttpTools.h"

namespace Lumatra {

std::string HttpTools::Encode(const std::string& data) {
    std::string out(data);
    for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) ^ s_ScrambleByte);
    return out;
}

}  // namespace Lumatra
