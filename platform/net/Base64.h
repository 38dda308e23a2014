#pragma once
// Base64 text of byte buffers (standard alphabet, "=" padding).
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Base64 {
public:
    static std::string Encode(std::string_view data);
    // None on a character outside the alphabet or a bad length; blanks and line breaks are skipped.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace plat
