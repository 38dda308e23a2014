/*
 * Checks how a text key and its arguments become a displayed string, and how number strings are
 * parsed. A lookup goes from key to table row, to the column of the current language, and then
 * through the formatter; a failure at any of these steps gives an empty string and logged errors
 * instead of an exception. The current language is static state shared by the tests, so those that
 * change it leave English behind. The tests for spin names, fonts and string helpers need no
 * table.
 */
#include "AppFixture.h"
#include "core/UtilsString.h"

namespace {

// The table sits in a raw string, so its double backslash reaches the JSON parser intact and
// yields a backslash and an n, not a line break. The lookup has to turn those two characters into
// one.
class LanguageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Rows for Game_NoInternet (0), Home_level (2), Home_title (3), Home_Chapter (31).
        WriteData("Configs/LanguageConfig.json", R"([
          {"id": 0, "english": "No network\\nTry again", "chinese": "网络错误"},
          {"id": 2, "english": "Level {0}", "chinese": "第{0}关", "Korean": "레벨 {0}"},
          {"id": 3, "english": "{0,4}|{1:D3}|{{x}}|{0:N0}", "chinese": ""},
          {"id": 31, "english": "Broken {", "chinese": "坏"}
        ])");
    }
};

TEST_F(LanguageTest, FormatsArgumentsAndFailsWithAnErrorWhenOneIsMissing) {
    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Home_level, 5), "Level 5");
    // Covers width, zero padding, escaped braces and digit grouping: 1234 already fills the width
    // of 4, and 7 becomes 007.
    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Home_title, 1234, 7), "1234|007|{x}|1,234");
    EXPECT_TRUE(errors.empty());

    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Home_level), "");
    EXPECT_EQ(errors, (std::vector<std::string>{"文本格式化失败，content = Level {0}"}));
    errors.clear();
    // When formatting fails, the raw text is logged first and then each argument on a line of its
    // own.
    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Home_Chapter, "a", 2.5), "");
    EXPECT_EQ(errors, (std::vector<std::string>{"文本格式化失败，content = Broken {", "a", "2.5"}));
}

TEST_F(LanguageTest, LineBreaksAreUnescapedAndColumnsFollowTheLanguage) {
    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Game_NoInternet), "No network\nTry again");
    LanguageText::SetCurrentLanguage(LangUageEnum::CN);
    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Home_level, 3), "第3关");
    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Home_title, 1, 2), "");  // empty text: no format error
    LanguageText::SetCurrentLanguage(LangUageEnum::KR);
    // Only this row has a Korean column.
    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Home_level, 3), "레벨 3");
    EXPECT_EQ(LanguageText::GetSpinName("show"), "show_en");
    LanguageText::SetCurrentLanguage(static_cast<LangUageEnum>(42));  // unknown: English
    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Home_level, 3), "Level 3");
    EXPECT_TRUE(errors.empty());
}

TEST_F(LanguageTest, MissingRowsAndKeyNamesGiveTheEmptyTextWithOneErrorLine) {
    EXPECT_EQ(UtilsString::LanguageText(Language_Key::Home_Leaderboard), "");
    EXPECT_EQ(errors, (std::vector<std::string>{"LanguageConfig 数据表找不到id为 4 的数据!"}));
    errors.clear();
    // Key names match regardless of case. An unknown name fails before any row is looked up, hence
    // the different error.
    EXPECT_EQ(UtilsString::LanguageText("home_LEVEL", 9), "Level 9");
    EXPECT_EQ(UtilsString::LanguageText("Home_Nope"), "");
    EXPECT_EQ(errors, (std::vector<std::string>{"字符串转多语言Key失败 string = Home_Nope"}));
}

TEST(LanguageAssets, SpinSuffixesAndFontPaths) {
    struct Case {
        LangUageEnum lang;
        const char* spin;
        const char* font;  // nullptr: none
    };
    const Case cases[] = {
        {LangUageEnum::CN, "show_cn", "Assets/Arts/Fonts/CN.asset"},
        {LangUageEnum::EN, "show_en", nullptr},
        {LangUageEnum::KR, "show_en", "Assets/Arts/Fonts/KR.asset"},
        {LangUageEnum::DE, "show_ger", nullptr},
        {LangUageEnum::TC, "show_cntr", "Assets/Arts/Fonts/TC.asset"},
        {LangUageEnum::JP, "show_jp", "Assets/Arts/Fonts/JP.asset"},
    };
    // Suffix and font are chosen separately: Korean has its own font but the English suffix,
    // German its own suffix but no font.
    for (const auto& c : cases) {
        LanguageText::SetCurrentLanguage(c.lang);
        EXPECT_EQ(LanguageText::GetSpinName("show"), c.spin);
        auto path = LanguageText::GetLangUageRemotePath(c.lang);
        EXPECT_EQ(path.has_value(), c.font != nullptr);
        if (c.font) {
            EXPECT_EQ(*path, c.font);
        }
    }
    LanguageText::SetCurrentLanguage(LangUageEnum::EN);
}

TEST(UtilsStringTest, JoinsAndNumberParsing) {
    // The separator goes only between pieces, so a single piece stays as it is.
    EXPECT_EQ(UtilsString::ConcatKey({"3"}), "3");
    EXPECT_EQ(UtilsString::ConcatKey(std::vector<std::string>{}), "");
    EXPECT_EQ(UtilsString::ConcatKey({"2", "8", "x"}), "2_8_x");
    EXPECT_EQ(UtilsString::Concat({"ab", "", "c"}), "abc");
    EXPECT_EQ(UtilsString::Concat(std::vector<char>{'o', 'k'}), "ok");

    std::vector<std::string> errors;
    // The sink refers to the local list, so it must be removed before the test returns.
    plat::Debug::SetSink([&](plat::LogLevel, const std::string& l) { errors.push_back(l); });
    EXPECT_EQ(UtilsString::ToInt("-7"), -7);
    // Spaces around the number are accepted, but one trailing letter rejects the whole string.
    EXPECT_EQ(UtilsString::ToInt(" 42 "), 42);
    EXPECT_EQ(UtilsString::ToInt("12a"), 0);
    EXPECT_EQ(UtilsString::ToInt(""), 0);
    // Beyond the 32-bit maximum of 2147483647 the result is 0, not a wrapped number.
    EXPECT_EQ(UtilsString::ToInt("99999999999"), 0);
    EXPECT_FLOAT_EQ(UtilsString::ToFloat("2.5"), 2.5f);
    // The C library's strtof would read this as 16; here hexadecimal is refused.
    EXPECT_EQ(UtilsString::ToFloat("0x10"), 0.0f);
    plat::Debug::SetSink(nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"string转int失败 string:12a", "string转int失败 string:",
                                                "string转int失败 string:99999999999",
                                                "string转float失败 string:0x10"}));
}

}  // namespace
