#pragma once
// Localised text by key in the current interface language, and shared string chores.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/ConfigKeys.h"
#include "core/LanguageTextFormat.h"

enum class LangUageEnum : int;

class UtilsString {
public:
    // The key's text in the current language, line breaks unescaped and formatted with the
    // arguments; the empty text when the row or text is missing or formatting fails (logged).
    template <class... Args>
    static std::string LanguageText(Language_Key key, const Args&... args) {
        return LanguageTextArgs(key, {FormatArg(args)...});
    }
    // The same by the key's member name, matched without regard to letter case.
    template <class... Args>
    static std::string LanguageText(std::string_view keyName, const Args&... args) {
        return LanguageTextByName(keyName, {FormatArg(args)...});
    }
    static std::string LanguageTextArgs(Language_Key key, const std::vector<FormatArg>& args);
    static std::string LanguageTextByName(std::string_view keyName, const std::vector<FormatArg>& args);
    // The same in a given language instead of the current one.
    static std::string LanguageTextIn(LangUageEnum lang, Language_Key key, const std::vector<FormatArg>& args);
    static std::string LanguageTextByNameIn(LangUageEnum lang, std::string_view keyName,
                                            const std::vector<FormatArg>& args);

    // The shared builder, emptied on every read; finish with it before the next Concat.
    static std::string& StrBuilder();
    static std::string Concat(std::initializer_list<std::string_view> texts);
    static std::string Concat(const std::vector<std::string>& texts);
    static std::string Concat(const std::vector<char>& chars);
    // The texts joined with "_" between neighbours.
    static std::string ConcatKey(std::initializer_list<std::string_view> texts);
    static std::string ConcatKey(const std::vector<std::string>& texts);

    // 0 and an error line when the text is not a whole integer (or float).
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);
};
