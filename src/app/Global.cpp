/*
 * Fills path templates, resets the shared static settings, switches the home waves and turns date
 * text into seconds. ParseDate3 hands the text to one reader per format, and the first that
 * succeeds wins. Each reader passes its fields to Stamp, which checks their ranges before
 * DaysFromCivil counts the days, so a bad field yields no value instead of a shifted date. The
 * wave and unlock checks ask LevelManager for the current theme on every call.
 */
#include "app/Global.h"

#include <cctype>
#include <cstdio>

#include "app/TreasureDataMgr.h"
#include "app/configs/ThemeConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"

std::string Global::Path(const char* pattern, const std::string& a, const std::string& b) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        // Inserted text is not scanned again, so braces inside a or b stay as they are; other
        // placeholders such as {2} are copied literally.
        if (p[0] == '{' && (p[1] == '0' || p[1] == '1') && p[2] == '}') {
            out += p[1] == '0' ? a : b;
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}

void Global::SetContactUsCount(int count) {
    // Stored before sending, so a listener that reads contactUsCount() gets the new number.
    _contactUsCount = count;
    TypeEventSystem::Send<EventType::ContactUsCount>();
}

void Global::Reset() {
    gameModel = GameModel::release;
    isGuideToggle = isLog = videoMake = isChinaVersion = false;
    videoMapName.clear();
    turntableIndex = GM_Diffict = 0;
    isRefreshLevelBtn = isPopmainBtn = isChangeSeason = false;
    lowVolume = 0.2f;
    fullVolume = 1.0f;
    rewardDict.clear();
    maYaJungleWaveGo = volcanicRemainWaveGo = northernWildernessWaveGo = {};
    antiaddictionAccount = {};
    // Written directly, so a reset sends no event.
    _contactUsCount = 0;
}

void Global::CloseIsland(bool isEnable) {
    const int theme = LevelManager::CurrentTheme();
    // With isEnable at theme 2 the first two waves show and the third is hidden; without it all
    // three are hidden.
    const std::pair<plat::Handle<plat::GameObject>*, bool> waves[] = {
        {&maYaJungleWaveGo, isEnable},
        {&northernWildernessWaveGo, isEnable && theme > 1},
        {&volcanicRemainWaveGo, isEnable && theme > 2}};
    for (const auto& [wave, on] : waves)
        if (plat::GameObject* go = wave->Get()) go->SetActive(on);
}

bool Global::IsUnlockNextTheme() {
    const ThemeConfigData* row = ThemeConfig::GetData(LevelManager::CurrentTheme());
    return row && LevelManager::CurrentPassLevel() >= row->maxLevel;
}

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    // The year is counted from March, which puts the leap day last. 1970-01-01 becomes year 1969,
    // era 4, day 135080 of the era, and 584388 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::optional<int64_t> Stamp(int y, int mo, int d, int h, int mi, int s) {
    // February allows 29 here; the leap check below rejects it in common years.
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (mo == 2 && d == 29 && !leap) return std::nullopt;
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

// The whole text must be read: "%n" reports where the scan stopped.
bool Whole(const std::string& text, int used) {
    // used stays 0 when the scan stops before "%n", and falls short of the size when text is left
    // over.
    return used > 0 && static_cast<size_t>(used) == text.size();
}

std::optional<int64_t> General(const std::string& t) {
    int y, mo, d, h, mi, s = 0, n = 0;
    char a, b, c;
    // "%n" does not count towards the 9 fields. Both date separators must match, so "2023-01/05"
    // is refused.
    if (std::sscanf(t.c_str(), "%4d%c%2d%c%2d%c%2d:%2d:%2d%n", &y, &a, &mo, &b, &d, &c, &h, &mi, &s, &n) ==
            9 &&
        Whole(t, n) && a == b && (a == '-' || a == '/') && (c == ' ' || c == 'T'))
        return Stamp(y, mo, d, h, mi, s);
    return std::nullopt;
}

// "M/d/yyyy h:mm[:ss] AM|PM" (the American short pattern).
std::optional<int64_t> American(const std::string& t) {
    int y, mo, d, h, mi, s = 0, n = 0;
    char ampm[3] = {0};
    if (std::sscanf(t.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %2[APMapm]%n", &mo, &d, &y, &h, &mi, &s, ampm, &n) !=
            7 ||
        !Whole(t, n)) {
        s = 0;
        n = 0;
        if (std::sscanf(t.c_str(), "%2d/%2d/%4d %2d:%2d %2[APMapm]%n", &mo, &d, &y, &h, &mi, ampm, &n) != 6 ||
            !Whole(t, n))
            return std::nullopt;
    }
    const char m0 = static_cast<char>(std::toupper(static_cast<unsigned char>(ampm[0])));
    const char m1 = static_cast<char>(std::toupper(static_cast<unsigned char>(ampm[1])));
    if (m1 != 'M' || (m0 != 'A' && m0 != 'P') || h < 1 || h > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    h = h % 12 + (m0 == 'P' ? 12 : 0);
    return Stamp(y, mo, d, h, mi, s);
}

std::optional<int64_t> DayFirst(const std::string& t) {
    int y, mo, d, h, mi, s, n = 0;
    if (std::sscanf(t.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &d, &mo, &y, &h, &mi, &s, &n) == 6 && Whole(t, n))
        return Stamp(y, mo, d, h, mi, s);
    return std::nullopt;
}
}  // namespace

std::optional<int64_t> Global::ParseDate3(const std::string& text) {
    if (auto v = General(text)) return v;
    if (auto v = American(text)) return v;
    // A text whose blanks were lost: one blank after the year, the American short pattern.
    std::string squeezed;
    for (char ch : text)
        if (ch != ' ') squeezed += ch;
    for (const char* year : {"2022", "2023"})
        for (size_t at = squeezed.find(year); at != std::string::npos; at = squeezed.find(year, at + 5))
            squeezed.insert(at + 4, " ");
    if (auto v = American(squeezed)) return v;
    // Comes last and takes the original text: "03/04/2023 10:00:00" has no AM or PM, so it means 3
    // April.
    return DayFirst(text);
}

std::optional<int64_t> Global::GetTimeStampByDate3() {
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    if (!pass) return std::nullopt;
    return ParseDate3(pass->recordTime);
}
