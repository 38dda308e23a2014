// Every clip the audio table and the clip-length table name has its sound file, as long as the
// length table says; music and ambience loop without a jump at the seam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/configs/ConfigKeys.h"

namespace {

const std::string kAudio = std::string(GAME_DATA_DIR) + "/Audio/";

// A 16-bit PCM wave file's rate and samples (first channel); empty when unreadable.
struct Wave {
    int rate = 0;
    std::vector<int16_t> samples;
};
Wave ReadWave(const std::string& path) {
    Wave w;
    std::ifstream in(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return w;
    auto u32 = [&](size_t at) {
        uint32_t v;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    int channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = u32(at + 4);
        if (at + 8 + size > b.size()) break;
        if (id == "fmt " && size >= 16) {
            uint16_t ch, bps;
            std::memcpy(&ch, b.data() + at + 10, 2);
            std::memcpy(&bps, b.data() + at + 22, 2);
            channels = ch;
            bits = bps;
            w.rate = static_cast<int>(u32(at + 12));
        } else if (id == "data" && channels > 0 && bits == 16) {
            for (size_t i = 0; i + 2 * channels <= size; i += 2 * channels) {
                int16_t s;
                std::memcpy(&s, b.data() + at + 8 + i, 2);
                w.samples.push_back(s);
            }
        }
        at += 8 + size + (size & 1);
    }
    return w;
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(SoundFiles, EveryClipTheTablesNameHasAFileOfItsLength) {
    const nlohmann::json lengths = ReadJson(kAudio + "ClipLengths.json");
    ASSERT_TRUE(lengths.contains("lengths")) << "ClipLengths.json unreadable";
    std::set<std::string> names;
    for (int i = 0; i < kAudioKeyCount; ++i) names.insert(std::string(EnumName(static_cast<Audio_Key>(i))));
    for (const auto& [name, v] : lengths["lengths"].items()) names.insert(name);

    std::vector<std::string> missing, wrongLength, notInLengths;
    for (const std::string& name : names) {
        const Wave w = ReadWave(kAudio + name + ".wav");
        if (w.rate <= 0 || w.samples.empty()) {
            missing.push_back(name);
            continue;
        }
        if (!lengths["lengths"].contains(name)) {
            notInLengths.push_back(name);
            continue;
        }
        const double want = lengths["lengths"][name].get<double>();
        const double got = static_cast<double>(w.samples.size()) / w.rate;
        if (std::abs(got - want) > 0.002) wrongLength.push_back(name + " " + std::to_string(got) + " s");
    }
    auto join = [](const std::vector<std::string>& v) {
        std::string s;
        for (const auto& n : v) s += " " + n;
        return s;
    };
    EXPECT_TRUE(missing.empty()) << missing.size() << " clips without a readable file:" << join(missing);
    EXPECT_TRUE(notInLengths.empty()) << "clips the length table lacks:" << join(notInLengths);
    EXPECT_TRUE(wrongLength.empty()) << "clips of another length than the table's:" << join(wrongLength);
}

TEST(SoundFiles, MusicAndAmbienceLoopWithoutASeam) {
    // The looping rows of the audio table, and every music and ambience clip of the length table.
    std::set<std::string> loops;
    const nlohmann::json rows = ReadJson(std::string(GAME_DATA_DIR) + "/Configs/AudioConfig.json");
    ASSERT_TRUE(rows.is_array());
    for (const auto& r : rows)
        if (r.value("isLoop", false) && r.value("id", -1) >= 0 && r.value("id", -1) < kAudioKeyCount)
            loops.insert(std::string(EnumName(static_cast<Audio_Key>(r["id"].get<int>()))));
    const nlohmann::json clipLengths = ReadJson(kAudio + "ClipLengths.json");
    for (const auto& [name, v] : clipLengths["lengths"].items())
        if (name.rfind("BGM_", 0) == 0 || name.rfind("AMB_", 0) == 0) loops.insert(name);
    ASSERT_GE(loops.size(), 10u);
    for (const std::string& name : loops) {
        const Wave w = ReadWave(kAudio + name + ".wav");
        ASSERT_GT(w.samples.size(), 1000u) << name;
        // The step from the last sample back to the first is no larger than a few times the
        // clip's own average step: a loop cut off mid-note jumps far more.
        double mean = 0;
        for (size_t i = 1; i < w.samples.size(); ++i) mean += std::abs(w.samples[i] - w.samples[i - 1]);
        mean /= static_cast<double>(w.samples.size() - 1);
        const double seam = std::abs(w.samples.front() - w.samples.back());
        EXPECT_LE(seam, 4 * mean + 64) << name << " jumps at its loop point";
    }
}

}  // namespace
