// Every clip the audio table, the clip-length table and the game's code name has its sound file,
// as long as the length table says; music and ambience loop without a jump at the seam; every
// clip is levelled: no sample near full scale, the music pieces at one loudness and at least a
// minute long, ambience under the music, the effects balanced against each other.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/configs/ConfigKeys.h"

namespace {

const std::string kAudio = std::string(GAME_DATA_DIR) + "/Audio/";
constexpr int kRate = 16000;

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& n : v) s += " " + n;
    return s;
}

// The clips decoded by the mixer itself (wave or Ogg Vorbis), on SDL's dummy driver opened at the
// clips' own rate and one channel, so the samples are the file's without resampling.
class SoundFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0) return;
        Mix_Init(MIX_INIT_OGG);
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        s_Open = freq == kRate && channels == 1 && format == AUDIO_S16SYS;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void SetUp() override {
        if (!s_Open) GTEST_SKIP() << "no dummy audio device at 16 kHz mono";
    }

    // The samples of <name>.wav or <name>.ogg (the game tries them in that order); empty when
    // neither is there or readable.
    static std::vector<int16_t> Decode(const std::string& name) {
        for (const char* ext : {".wav", ".ogg"}) {
            const std::string path = kAudio + name + ext;
            if (!std::filesystem::is_regular_file(path)) continue;
            Mix_Chunk* c = Mix_LoadWAV(path.c_str());
            if (!c) return {};
            std::vector<int16_t> s(c->alen / 2);
            std::memcpy(s.data(), c->abuf, s.size() * 2);
            Mix_FreeChunk(c);
            return s;
        }
        return {};
    }

    static inline bool s_Open = false;
};

// The clip names the game's code asks for, found as tools/gen_sounds.py finds them: the string
// literals in the arguments of a call that plays or stops a sound or music (a literal before "+"
// only starts a built name), in a declaration whose name says it holds a sound or music (not a
// save key's), and returned by a function named ...Sound().
std::map<std::string, std::string> CodeClipNames() {
    namespace fs = std::filesystem;
    static const std::regex call(R"re(\b(?:PlayAudioEffect|StopLoopAudio|PlayBgMusic|PlayEnvMusic|PlayBgAndEnvMusic)\()re");
    static const std::regex decl(R"re(\b(\w*(?:Sound|Chime|Music)\w*)\s*(?:\[\])?\s*=\s*(\{[^}]*\}|"[^"]*"))re");
    static const std::regex ret(R"re(\b\w*Sound\(\)[^{;]*\{\s*return\s*"([^"]*)")re");
    static const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re");
    std::map<std::string, std::string> names;  // name -> the file asking for it
    auto literals = [&](const std::string& text, const std::string& where) {
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            names.emplace((*it)[1].str(), where);
    };
    const fs::path src = fs::path(GAME_DATA_DIR) / ".." / "src";
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        const std::string where = fs::relative(e.path(), src).generic_string();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            size_t i = static_cast<size_t>(it->position() + it->length());
            const size_t from = i;
            for (int depth = 1; i < text.size() && depth > 0; ++i) depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            literals(text.substr(from, i - from), where);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), decl), end; it != end; ++it)
            if ((*it)[1].str().find("Key") == std::string::npos) literals((*it)[2].str(), where);
        for (std::sregex_iterator it(text.begin(), text.end(), ret), end; it != end; ++it)
            names.emplace((*it)[1].str(), where);
    }
    return names;
}

TEST_F(SoundFiles, EveryClipTheTablesAndTheCodeNameHasAFileOfItsLength) {
    const nlohmann::json lengths = ReadJson(kAudio + "ClipLengths.json");
    ASSERT_TRUE(lengths.contains("lengths")) << "ClipLengths.json unreadable";
    std::map<std::string, std::string> names;  // name -> who asks for it
    for (int i = 0; i < kAudioKeyCount; ++i) names.emplace(EnumName(static_cast<Audio_Key>(i)), "the audio table");
    for (const auto& [name, v] : lengths["lengths"].items()) names.emplace(name, "ClipLengths.json");
    const auto code = CodeClipNames();
    // The scan finds what it must: a plain call, a name picked in the call, a named constant, a
    // returned name and the map styles' music list.
    for (const char* n : {"Shoot", "ShurikenShoot", "SantaIn", "MinerIn", "PowerChimes", "RainbowSaleOpen",
                          "BGM_HauntedManor"})
        EXPECT_TRUE(code.count(n)) << "the code scan misses " << n;
    EXPECT_FALSE(code.count("Setting_IsMusic")) << "a save key taken for a clip";
    EXPECT_FALSE(code.count("Combo_0")) << "the start of a built name taken for a clip";
    for (const auto& [name, where] : code) names.emplace(name, "src/" + where);

    std::vector<std::string> missing, wrongLength, notInLengths;
    for (const auto& [name, where] : names) {
        const std::vector<int16_t> s = Decode(name);
        if (s.empty()) {
            missing.push_back(name + " (" + where + ")");
            continue;
        }
        if (!lengths["lengths"].contains(name)) {
            notInLengths.push_back(name);
            continue;
        }
        const double want = lengths["lengths"][name].get<double>();
        const double got = static_cast<double>(s.size()) / kRate;
        if (std::abs(got - want) > 0.002) wrongLength.push_back(name + " " + std::to_string(got) + " s");
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " clips without a readable file:" << Join(missing);
    EXPECT_TRUE(notInLengths.empty()) << "clips the length table lacks:" << Join(notInLengths);
    EXPECT_TRUE(wrongLength.empty()) << "clips of another length than the table's:" << Join(wrongLength);
}

TEST_F(SoundFiles, MusicAndAmbienceLoopWithoutASeam) {
    // The looping rows of the audio table, and every music and ambience clip of the length table.
    std::set<std::string> loops;
    const nlohmann::json rows = ReadJson(std::string(GAME_DATA_DIR) + "/Configs/AudioConfig.json");
    ASSERT_TRUE(rows.is_array());
    for (const auto& r : rows)
        if (r.value("isLoop", false) && r.value("id", -1) >= 0 && r.value("id", -1) < kAudioKeyCount)
            loops.insert(std::string(EnumName(static_cast<Audio_Key>(r["id"].get<int>()))));
    const nlohmann::json clipLengths = ReadJson(kAudio + "ClipLengths.json");
    for (const auto& l : clipLengths.value("loops", nlohmann::json::array())) loops.insert(l.get<std::string>());
    ASSERT_GE(loops.size(), 10u);
    for (const std::string& name : loops) {
        const std::vector<int16_t> w = Decode(name);
        ASSERT_GT(w.size(), 1000u) << name;
        // The step from the last sample back to the first is no larger than a few times the
        // clip's own average step: a loop cut off mid-note jumps far more.
        double mean = 0;
        for (size_t i = 1; i < w.size(); ++i) mean += std::abs(w[i] - w[i - 1]);
        mean /= static_cast<double>(w.size() - 1);
        const double seam = std::abs(w.front() - w.back());
        EXPECT_LE(seam, 4 * mean + 64) << name << " jumps at its loop point";
    }
}

// Loudness in dB of full scale.
double Db(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}
double Rms(const std::vector<int16_t>& s, size_t from, size_t n) {
    double sum = 0;
    for (size_t i = from; i < from + n; ++i) sum += static_cast<double>(s[i]) * s[i];
    return n ? std::sqrt(sum / static_cast<double>(n)) / 32768.0 : 0;
}
// An effect's loudness: the RMS of its loudest 50 ms (the whole clip when shorter).
double LoudestWindow(const std::vector<int16_t>& s) {
    const size_t n = kRate / 20;
    if (s.size() <= n) return Rms(s, 0, s.size());
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= n) sum -= static_cast<double>(s[i - n]) * s[i - n];
        if (i + 1 >= n) best = std::max(best, sum);
    }
    return std::sqrt(best / static_cast<double>(n)) / 32768.0;
}
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

TEST_F(SoundFiles, EveryClipIsLevelled) {
    const nlohmann::json table = ReadJson(kAudio + "ClipLengths.json");
    ASSERT_TRUE(table.contains("lengths"));
    std::set<std::string> loops;
    for (const auto& l : table.value("loops", nlohmann::json::array())) loops.insert(l.get<std::string>());
    std::map<std::string, double> music, ambience, effects;
    std::vector<std::string> clipped, short_;
    for (const auto& [name, v] : table["lengths"].items()) {
        const std::vector<int16_t> s = Decode(name);
        ASSERT_FALSE(s.empty()) << name;
        int peak = 0;
        for (int16_t x : s) peak = std::max(peak, std::abs(static_cast<int>(x)));
        if (Db(peak / 32768.0) > -1.0) clipped.push_back(name + " " + std::to_string(Db(peak / 32768.0)) + " dBFS");
        const bool isAmbience = name.rfind("AMB_", 0) == 0;
        if (loops.count(name) && !isAmbience) {
            music[name] = Db(Rms(s, 0, s.size()));
            if (s.size() < static_cast<size_t>(60 * kRate)) short_.push_back(name);
        } else if (isAmbience) {
            ambience[name] = Db(Rms(s, 0, s.size()));
        } else {
            effects[name] = Db(LoudestWindow(s));
        }
    }
    EXPECT_TRUE(clipped.empty()) << "clips peaking above -1 dBFS:" << Join(clipped);
    EXPECT_TRUE(short_.empty()) << "music pieces that repeat within a minute:" << Join(short_);
    ASSERT_GE(music.size(), 20u);
    ASSERT_GE(effects.size(), 100u);

    auto median = [](const std::map<std::string, double>& m) {
        std::vector<double> v;
        for (const auto& [n, d] : m) v.push_back(d);
        return Median(v);
    };
    const double musicDb = median(music), effectDb = median(effects);
    std::vector<std::string> off;
    for (const auto& [n, d] : music)
        if (std::abs(d - musicDb) > 2) off.push_back("music " + n + " " + std::to_string(d - musicDb) + " dB");
    for (const auto& [n, d] : ambience)
        if (d > musicDb - 6) off.push_back("ambience " + n + " " + std::to_string(d - musicDb) + " dB over the music");
    for (const auto& [n, d] : effects)
        if (std::abs(d - effectDb) > 3) off.push_back("effect " + n + " " + std::to_string(d - effectDb) + " dB");
    EXPECT_TRUE(off.empty()) << "clips outside their class's loudness:" << Join(off);
    // An effect's loudest moment stands over the music's average, not far over it.
    EXPECT_GE(effectDb, musicDb) << "effects drown in the music";
    EXPECT_LE(effectDb, musicDb + 12) << "effects far louder than the music";
}

}  // namespace
