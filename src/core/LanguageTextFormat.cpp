/*
 * Fills numbered placeholders in a text with typed arguments. One pass copies plain characters
 * and, for each placeholder, splits off index, alignment and format, lets the chosen FormatArg
 * render itself, then pads the result. A malformed placeholder makes the whole call return
 * nothing, whereas an unusable number format only falls back to the argument's plain text.
 */
#include "core/LanguageTextFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Digits(long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", v);
    return buf;
}

// Works on finished decimal text, leaving sign and fraction untouched. In "-1234567.50" a comma
// follows each digit with 6 or 3 integer digits still to come, giving "-1,234,567.50".
std::string GroupThousands(const std::string& s) {
    size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    size_t dot = s.find('.');
    size_t intEnd = dot == std::string::npos ? s.size() : dot;
    std::string out = s.substr(0, start);
    for (size_t i = start; i < intEnd; ++i) {
        out += s[i];
        size_t left = intEnd - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + s.substr(intEnd);
}

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Shortest text that reads back as the same double, like the runtime's default.
std::string Shortest(double v) {
    // Whole values print as integers, so 3.0 gives "3"; the bound keeps the cast well inside long
    // long.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return Digits(static_cast<long long>(v));
    char buf[64];
    for (int p = 1; p <= 17; ++p) {
        // 0.25 fails with one digit ("0.2") and stops at two. Seventeen digits are enough for any
        // finite double.
        std::snprintf(buf, sizeof buf, "%.*g", p, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

}  // namespace

std::string FormatArg::ToString() const {
    if (auto* i = std::get_if<long long>(&m_Value)) return Digits(*i);
    if (auto* d = std::get_if<double>(&m_Value)) return Shortest(*d);
    return std::get<std::string>(m_Value);
}

std::string FormatArg::Format(std::string_view format) const {
    // Text arguments ignore the format part, so "{0:D2}" with "abc" gives "abc".
    if (format.empty() || std::holds_alternative<std::string>(m_Value)) return ToString();
    char kind = format[0];
    // -1 means no digits were given: "N" then uses two decimals, while "N0" uses none.
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return ToString();
            precision = precision * 10 + (c - '0');
        }
    }
    const bool isInt = std::holds_alternative<long long>(m_Value);
    const double d = isInt ? static_cast<double>(std::get<long long>(m_Value)) : std::get<double>(m_Value);
    switch (kind) {
        case 'D':
        case 'd': {
            if (!isInt) return ToString();
            long long v = std::get<long long>(m_Value);
            // The sign is set aside so that zeros go between it and the digits: -5 with "D3" gives
            // "-005".
            std::string s = Digits(v < 0 ? -v : v);
            if (precision > 0 && static_cast<int>(s.size()) < precision)
                s.insert(0, precision - s.size(), '0');
            return v < 0 ? "-" + s : s;
        }
        case 'N':
        case 'n':
            return GroupThousands(Fixed(d, precision < 0 ? 2 : precision));
        case 'F':
        case 'f':
            return Fixed(d, precision < 0 ? 2 : precision);
        case 'X':
        case 'x': {
            if (!isInt) return ToString();
            char buf[32];
            // A negative value shows its 64-bit two's complement, so -1 with "X" gives sixteen F
            // digits.
            std::snprintf(buf, sizeof buf, kind == 'X' ? "%llX" : "%llx",
                          static_cast<unsigned long long>(std::get<long long>(m_Value)));
            std::string s = buf;
            if (precision > 0 && static_cast<int>(s.size()) < precision)
                s.insert(0, precision - s.size(), '0');
            return s;
        }
        default:
            return ToString();
    }
}

namespace LanguageTextFormat {

std::optional<std::string> Format(std::string_view text, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Reached only outside a placeholder, where a closing brace must be doubled.
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // Tested before placeholder parsing, so "{{0}}" yields the literal "{0}" and uses no
        // argument.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view item = text.substr(i + 1, close - i - 1);
        std::string_view format;
        // The format is cut off before the comma is looked for, so a comma inside it is never
        // taken for an alignment. "{0,8:N1}" splits into index 0, alignment 8 and format "N1".
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int align = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            item = item.substr(0, comma);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            bool neg = !a.empty() && a.front() == '-';
            if (neg) a.remove_prefix(1);
            // Rejects "{0,}" and "{0,-}", which have no width digits.
            if (a.empty()) return std::nullopt;
            for (char d : a) {
                if (d < '0' || d > '9') return std::nullopt;
                align = align * 10 + (d - '0');
            }
            if (neg) align = -align;
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Spaces after the index are accepted, as in "{0 ,5}", but "{}" fails here and "{ 0}"
        // fails in the digit check below.
        if (item.empty()) return std::nullopt;
        size_t index = 0;
        for (char d : item) {
            if (d < '0' || d > '9') return std::nullopt;
            index = index * 10 + static_cast<size_t>(d - '0');
            // Checked after each digit, so a long run of digits cannot wrap round to a valid
            // index.
            if (index > 1000000) return std::nullopt;
        }
        if (index >= args.size()) return std::nullopt;
        std::string piece = args[index].Format(format);
        size_t width = static_cast<size_t>(align < 0 ? -align : align);
        if (piece.size() < width) {
            // Positive widths align right and negative ones left: 42 gives "   42" for 5 and "42
            // " for -5. Longer text is never cut.
            if (align > 0)
                piece.insert(0, width - piece.size(), ' ');
            else
                piece.append(width - piece.size(), ' ');
        }
        out += piece;
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

}  // namespace LanguageTextFormat
