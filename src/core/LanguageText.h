#pragma once
// The interface language and the per-language choices of texts and assets.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class LanguageConfigData;

enum class LangUageEnum : int {
    CN = 0,
    EN = 1,
    JP = 2,
    KR = 3,
    DE = 4,
    PT = 5,
    ES = 6,
    FR = 7,
    IT = 8,
    RU = 9,
    TC = 10
};

class LanguageText {
public:
    // The language of the player's profile at the moment of the call.
    static LangUageEnum CurrentLanguage();
    // The running app installs the player's profile (PlayerDataMgr.LangUage) as the source
    // (GameStart); without a source (tools, tests) the language set here is used.
    static void SetCurrentLanguage(LangUageEnum lang);
    static void SetLanguageSource(std::function<LangUageEnum()> source);

    // The row's text in the column of a language (English for EN and any unknown value).
    static const std::string& Column(const LanguageConfigData& row, LangUageEnum lang);
    // The member name of a language ("CN", "EN", ...; "" for an unknown value).
    static std::string_view LanguageName(LangUageEnum lang);

    // The animation name with the language suffix ("_cn", "_en", "_cntr", ...).
    static std::string GetSpinName(std::string_view animationName);
    // The font asset address of CN, JP, KR and TC; nothing for other languages.
    static std::optional<std::string> GetLangUageRemotePath(LangUageEnum lang);
};
