/*
 * Looks up localised text and does the shared joining and number parsing. A name is first parsed
 * into a key, the key finds a table row, and the row gives the language's column, which is
 * unescaped and then formatted; a step that fails ends in the empty text. The joining functions
 * build in one static string and hand back a copy.
 */
#include "core/UtilsString.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <unordered_map>

#include "app/configs/LanguageConfig.h"
#include "core/LanguageText.h"
#include "platform/engine/Debug.h"

namespace {

// One string for the whole process and no lock, so two threads must not build text at the same
// time.
std::string& Builder() {
    static std::string s;
    return s;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Turns a backslash followed by n into one line break. Other escapes and a backslash at the very
// end stay as they are.
std::string Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string UtilsString::LanguageTextArgs(Language_Key key, const std::vector<FormatArg>& args) {
    return LanguageTextIn(LanguageText::CurrentLanguage(), key, args);
}

std::string UtilsString::LanguageTextIn(LangUageEnum lang, Language_Key key, const std::vector<FormatArg>& args) {
    const LanguageConfigData* row = LanguageConfig::GetData(key);
    if (!row) return {};
    // Unescaping comes before formatting, so it touches the table's text and not the arguments.
    std::string text = Unescape(LanguageText::Column(*row, lang));
    if (text.empty()) return {};
    std::optional<std::string> formatted = LanguageTextFormat::Format(text, args);
    if (!formatted) {
        plat::Debug::LogError("文本格式化失败，content = " + text);
        for (const FormatArg& a : args) plat::Debug::LogError(a.ToString());
        return {};
    }
    return *formatted;
}

std::string UtilsString::LanguageTextByName(std::string_view keyName, const std::vector<FormatArg>& args) {
    return LanguageTextByNameIn(LanguageText::CurrentLanguage(), keyName, args);
}

std::string UtilsString::LanguageTextByNameIn(LangUageEnum lang, std::string_view keyName,
                                              const std::vector<FormatArg>& args) {
    std::optional<Language_Key> key = ParseLanguage_Key(keyName, /*ignoreCase=*/true);
    if (!key) {
        plat::Debug::LogError("字符串转多语言Key失败 string = " + std::string(keyName));
        return {};
    }
    return LanguageTextIn(lang, *key, args);
}

std::string& UtilsString::StrBuilder() {
    Builder().clear();
    return Builder();
}

// The views must not point into the shared builder, which is emptied before they are read.
std::string UtilsString::Concat(std::initializer_list<std::string_view> texts) {
    std::string& b = StrBuilder();
    for (auto t : texts) b += t;
    return b;
}

std::string UtilsString::Concat(const std::vector<std::string>& texts) {
    std::string& b = StrBuilder();
    for (const auto& t : texts) b += t;
    return b;
}

std::string UtilsString::Concat(const std::vector<char>& chars) {
    std::string& b = StrBuilder();
    b.append(chars.begin(), chars.end());
    return b;
}

std::string UtilsString::ConcatKey(std::initializer_list<std::string_view> texts) {
    std::string& b = StrBuilder();
    bool first = true;
    for (auto t : texts) {
        // A flag and not b.empty(), so that an empty first text keeps its separator: "" and "a"
        // give "_a".
        if (!first) b += '_';
        b += t;
        first = false;
    }
    return b;
}

std::string UtilsString::ConcatKey(const std::vector<std::string>& texts) {
    std::string& b = StrBuilder();
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i) b += '_';
        b += texts[i];
    }
    return b;
}

int UtilsString::ToInt(std::string_view text) {
    std::string_view s = Trim(text);
    // from_chars reads a minus sign but no plus, so a leading plus is dropped here: " +12 " gives
    // 12.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A number too large for int sets ec, and trailing characters leave end short of the text, so
    // "12a" gives 0.
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) {
        plat::Debug::LogError("string转int失败 string:" + std::string(text));
        return 0;
    }
    return value;
}

float UtilsString::ToFloat(std::string_view text) {
    std::string s(Trim(text));
    // strtof would read "0x10" as 16, so a text with an x is refused before the call.
    bool ok = !s.empty() && s.find_first_of("xX") == std::string::npos;
    float value = 0;
    if (ok) {
        // strtof leaves errno alone on success; without this reset an old ERANGE would reject a
        // good number.
        errno = 0;
        char* end = nullptr;
        value = std::strtof(s.c_str(), &end);
        ok = end == s.c_str() + s.size() && errno != ERANGE;
    }
    if (!ok) {
        plat::Debug::LogError("string转float失败 string:" + std::string(text));
        return 0;
    }
    return value;
}
