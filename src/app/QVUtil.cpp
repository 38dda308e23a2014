/*
 * Parses numbers from settings text after trimming it, and passes the price helpers on to
 * QuvaneSDK. A text counts as a number only when the whole trimmed part is consumed.
 */
#include "app/QVUtil.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/QuvaneSDK.h"
#include "core/Log.h"

namespace {
// The view points into the argument, so it must not outlive that string.
std::string_view Trimmed(const std::string& text) {
    std::string_view s = text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
}  // namespace

QVUtil& QVUtil::Instance() {
    static QVUtil util;
    return util;
}

std::vector<std::string> QVUtil::GetPriceSplit(const std::string& priceText) {
    return QuvaneSDK::GetPriceSplit(priceText);
}

float QVUtil::GetPriceByFloat(float value) {
    return QuvaneSDK::GetPriceByFloat(value);
}

float QVUtil::ParseFloat(const std::string& text) const {
    // Copied because strtof needs a terminated string, which a trimmed view does not provide.
    const std::string s(Trimmed(text));
    if (!s.empty()) {
        // strtof reads the C locale's decimal point, as the settings are written.
        char* end = nullptr;
        const float v = std::strtof(s.c_str(), &end);
        // "1.5x" fails the end test; "inf", "nan" and overflowing values fail isfinite.
        if (end == s.c_str() + s.size() && std::isfinite(v)) return v;
    }
    Log::E("QVUtil: \"", text, "\" is not a number; 0 is used");
    return 0.0f;
}

int QVUtil::ParseInt(const std::string& text) const {
    const std::string_view s = Trimmed(text);
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "12.5" stops at the dot and an overflowing number sets ec, so both end up as 0.
    if (!s.empty() && ec == std::errc() && p == s.data() + s.size()) return v;
    Log::E("QVUtil: \"", text, "\" is not a whole number; 0 is used");
    return 0;
}
