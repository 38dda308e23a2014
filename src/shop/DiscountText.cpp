/*
 * Turns a "percent_off" setting into badge text: the string overload of Of and OfItem go through
 * Percent, whose 0 for a rejected value becomes an empty string.
 */
#include "shop/DiscountText.h"

#include <cctype>
#include <charconv>

#include "app/QVOPSItem.h"
#include "core/Log.h"

namespace DiscountText {

int Percent(std::string_view s) {
    const std::string_view raw = s;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (s.empty()) return 0;
    std::string_view digits = s;
    if (digits.back() == '%') digits.remove_suffix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // Parsing must use up the whole text: "12.5" stops at the dot and is refused, as is a lone
    // "%", which leaves no digits.
    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size() && v >= 1 && v <= 100)
        return v;
    Log::E("offer discount \"", raw, "\" is no whole percentage from 1 to 100; the badge shows none");
    return 0;
}

std::string Of(int percent) {
    if (percent < 1 || percent > 100) return {};
    return std::to_string(percent) + "%";
}

std::string Of(std::string_view percentOff) {
    return Of(Percent(percentOff));
}

std::string OfItem(const QVOPSItem& item) {
    return Of(item.GetInfo("percent_off", ""));
}

}  // namespace DiscountText
