/*
 * Tells which interface language is active and maps a language to its text column, short name,
 * animation suffix and font asset address. The active language comes from the installed source
 * function, or from a stored value, initially English, when there is none. Only the animation
 * suffix depends on that active language; the other lookups work on the language passed in.
 */
#include "core/LanguageText.h"

#include "app/configs/LanguageConfig.h"

namespace {
LangUageEnum s_Language = LangUageEnum::EN;
std::function<LangUageEnum()> s_Source;
}  // namespace

LangUageEnum LanguageText::CurrentLanguage() {
    // The source is asked on every call and nothing is cached, so a changed profile language shows
    // at the next call.
    return s_Source ? s_Source() : s_Language;
}

void LanguageText::SetCurrentLanguage(LangUageEnum lang) {
    // Has no effect on CurrentLanguage while a source is installed; setting an empty source brings
    // this value back into use.
    s_Language = lang;
}

void LanguageText::SetLanguageSource(std::function<LangUageEnum()> source) {
    s_Source = std::move(source);
}

// The result refers into the row itself, so it is valid only as long as the row is.
const std::string& LanguageText::Column(const LanguageConfigData& row, LangUageEnum lang) {
    switch (lang) {
        case LangUageEnum::CN:
            return row.chinese;
        case LangUageEnum::TC:
            return row.TraditionalChinese;
        case LangUageEnum::JP:
            return row.Japanese;
        case LangUageEnum::KR:
            return row.Korean;
        case LangUageEnum::DE:
            return row.German;
        case LangUageEnum::PT:
            return row.Portuguese;
        case LangUageEnum::ES:
            return row.Spanish;
        case LangUageEnum::FR:
            return row.French;
        case LangUageEnum::IT:
            return row.Italian;
        case LangUageEnum::RU:
            return row.Russian;
        default:
            return row.english;
    }
}

std::string_view LanguageText::LanguageName(LangUageEnum lang) {
    // Indexed by the enum's numeric value, so the order must follow LangUageEnum: TC is 10 and
    // therefore comes last.
    static constexpr std::string_view kNames[] = {"CN", "EN", "JP", "KR", "DE", "PT",
                                                  "ES", "FR", "IT", "RU", "TC"};
    int i = static_cast<int>(lang);
    return i >= 0 && i < 11 ? kNames[i] : std::string_view{};
}

std::string LanguageText::GetSpinName(std::string_view animationName) {
    // EN, KR and unknown values keep this suffix. With TC active, "win" becomes "win_cntr".
    std::string_view suffix = "en";
    switch (CurrentLanguage()) {
        case LangUageEnum::CN:
            suffix = "cn";
            break;
        case LangUageEnum::JP:
            suffix = "jp";
            break;
        case LangUageEnum::DE:
            suffix = "ger";
            break;
        case LangUageEnum::PT:
            suffix = "pt";
            break;
        case LangUageEnum::ES:
            suffix = "es";
            break;
        case LangUageEnum::FR:
            suffix = "fr";
            break;
        case LangUageEnum::IT:
            suffix = "it";
            break;
        case LangUageEnum::RU:
            suffix = "ru";
            break;
        case LangUageEnum::TC:
            suffix = "cntr";
            break;
        default:
            break;
    }
    std::string out(animationName);
    out += '_';
    out += suffix;
    return out;
}

std::optional<std::string> LanguageText::GetLangUageRemotePath(LangUageEnum lang) {
    switch (lang) {
        case LangUageEnum::CN:
        case LangUageEnum::JP:
        case LangUageEnum::KR:
        case LangUageEnum::TC:
            return "Assets/Arts/Fonts/" + std::string(LanguageName(lang)) + ".asset";
        default:
            return std::nullopt;
    }
}
