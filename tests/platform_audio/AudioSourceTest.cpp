/*
 * Checks how clips are found and measured, and how audio sources keep their clocks through play,
 * pause, seek, loop, delay and cloning. The fixture writes tiny WAV and Ogg files into a temporary
 * data folder, starts audio without a device and collects every message above Info level. Time
 * advances through engine ticks of 1/60 s, so the expected positions follow from frame counts. One
 * test repeats the clock checks through SDL's dummy driver, and the last one leaves the fixture to
 * check the shipped audio files against their length table.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

using namespace plat;

namespace {
// Appends the value lowest byte first, as RIFF and Vorbis headers store it: 8000 (0x1F40) becomes
// 40 1F 00 00.
void Put32(std::vector<char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::vector<char>& b, uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}
void Write(const std::string& path, const std::vector<char>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a test reads it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
// A mono 16-bit PCM WAV of the given length (silence), with an extra chunk before the data.
void WriteWav(const std::string& path, float seconds, uint32_t rate = 8000) {
    // Two bytes per sample: 0.5 s at 8000 Hz gives 4000 samples and 8000 bytes.
    uint32_t dataSize = static_cast<uint32_t>(seconds * static_cast<float>(rate)) * 2;
    std::vector<char> b = {'R', 'I', 'F', 'F'};
    // The RIFF size counts everything after its own field: 4 for WAVE, 24 for the format chunk, 12
    // for the LIST chunk and 8 for the data header make 48, plus the samples.
    Put32(b, 36 + 12 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // A 16-byte format chunk: PCM, one channel, the sample rate, bytes per second, bytes per
    // sample frame, then bits per sample.
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, rate);
    Put32(b, rate * 2);
    Put16(b, 2);
    Put16(b, 16);
    // This chunk moves the data away from its usual place, so a reader has to walk the chunks by
    // their sizes instead of assuming a fixed 44-byte header.
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    Put32(b, 4);
    b.insert(b.end(), {'I', 'N', 'F', 'O'});
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, dataSize);
    b.resize(b.size() + dataSize, 0);
    Write(path, b);
}
// Two Ogg pages: a Vorbis identification header (rate) and a last page with a granule position.
void WriteOgg(const std::string& path, uint32_t rate, uint64_t samples) {
    // Writes a page holding one packet. A single length byte describes it, so the packet must stay
    // below 255 bytes; here they are 30 and 20. The checksum stays zero, which suits a reader that
    // only takes the length from the headers.
    auto page = [](std::vector<char>& b, uint64_t granule, const std::vector<char>& packet) {
        b.insert(b.end(), {'O', 'g', 'g', 'S', 0, 0});
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<char>((granule >> (8 * i)) & 0xFF));
        b.resize(b.size() + 12, 0);  // serial, sequence, checksum
        b.push_back(1);
        b.push_back(static_cast<char>(packet.size()));
        b.insert(b.end(), packet.begin(), packet.end());
    };
    // Packet type 1, the name, a four-byte version of 0 and one channel put the rate at byte 12.
    // The header is then padded to its full 30 bytes.
    std::vector<char> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
    Put32(id, rate);
    id.resize(30, 0);
    std::vector<char> b;
    page(b, 0, id);
    // The granule position of the last page is the total sample count, so the length is that count
    // divided by the rate.
    page(b, samples, std::vector<char>(20, 0));
    Write(path, b);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Init returns whether a device is in use; false here means the sources run on the
        // engine's clock alone.
        EXPECT_FALSE(Audio::Init(false));
        RegisterAudioComponents();
        dir = std::string(TEST_TMP_DIR) + "/data";
        // Files left by an earlier test would otherwise be found as clips.
        std::filesystem::remove_all(dir);
        Application::SetDataPath(dir);
        WriteWav(dir + "/Audio/Tick.wav", 0.5f);
        Debug::SetSink([this](LogLevel l, const std::string& m) {
            // Warnings count as well as errors, so tests that compare logs.size() see both.
            if (l != LogLevel::Info) logs.push_back(m);
        });
    }
    void TearDown() override {
        Debug::SetSink({});
        // The listener volume is static and would carry over into the next test.
        AudioListener::SetVolume(1);
        Audio::Shutdown();
        Application::SetDataPath("");
        Engine::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick();
    }
    AudioSource* MakeSource(const std::string& clip) {
        auto* src = GameObject::Create("Voice")->AddComponent<AudioSource>();
        src->SetClipName(clip);
        return src;
    }
    std::string dir;
    std::vector<std::string> logs;
};
}  // namespace

TEST_F(AudioTest, ClipsLoadByNameWithLengthsAndMissingOnesAreSilent) {
    // 132300 samples at 22050 Hz make 6 s.
    WriteOgg(dir + "/Audio/music/BGM_Rainforest.ogg", 22050, 44100 * 3);
    auto tick = AudioClips::Get("Tick");
    EXPECT_FALSE(tick->missing());
    EXPECT_NEAR(tick->length(), 0.5f, 1e-6f);
    auto bgm = AudioClips::Get("music/BGM_Rainforest");
    EXPECT_FALSE(bgm->missing());
    EXPECT_NEAR(bgm->length(), 6.0f, 1e-6f);
    EXPECT_EQ(AudioClips::Get("Tick"), tick);  // cached
    EXPECT_TRUE(logs.empty());

    auto none = AudioClips::Get("Match_Grass");
    EXPECT_TRUE(none->missing());
    EXPECT_FLOAT_EQ(none->length(), AudioClips::kMissingLength);
    AudioClips::Get("Match_Grass");
    EXPECT_EQ(logs.size(), 1u);  // logged once per name

    // A corrupt file is reported and stands in as silence.
    Write(dir + "/Audio/Broken.wav", {'R', 'I', 'F', 'F', 1, 2});
    // The file exists but stops inside its size field, so this failure comes from reading it, not
    // from finding it.
    EXPECT_TRUE(AudioClips::Get("Broken")->missing());
    EXPECT_EQ(logs.size(), 2u);
}

TEST_F(AudioTest, ClipNamesCannotLeaveTheAudioFolder) {
    // A valid WAV just outside the Audio folder: a name that escaped the folder would load it, and
    // missing() would be false.
    WriteWav(dir + "/outside.wav", 2.0f);
    for (const char* name : {"../outside", "/etc/passwd", "a/../../outside", "..\\outside"}) {
        SCOPED_TRACE(name);
        // Each name has to produce its own single message.
        logs.clear();
        auto clip = AudioClips::Get(name);
        EXPECT_TRUE(clip->missing());
        EXPECT_EQ(logs.size(), 1u);
    }
}

TEST_F(AudioTest, PlayRunsForTheClipLengthThenStops) {
    AudioSource* src = MakeSource("Tick");
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // With the scale at 0, a source that followed scaled time would stay at 0 instead of reaching
    // 15/60 = 0.25 s.
    Time::SetTimeScale(0);  // sounds run on real time
    Frames(15);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
    src->Pause();
    // Half a second passes here, more than the 0.25 s left, so a pause that did not hold the clock
    // would end the clip.
    Frames(30);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
    src->UnPause();
    // 15 frames would land exactly on the end; the sixteenth keeps the result clear of rounding.
    Frames(16);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0);

    // Seeking then playing starts from there; Stop rewinds.
    src->SetTime(0.4f);
    src->Play();
    Frames(3);
    EXPECT_NEAR(src->time(), 0.45f, 1e-3f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0);
    // A position past the end is clamped to the clip's length.
    src->SetTime(99);
    EXPECT_FLOAT_EQ(src->time(), 0.5f);
}

TEST_F(AudioTest, LoopingKeepsPlayingAndWrapsTime) {
    AudioSource* src = MakeSource("Tick");
    src->loop = true;
    src->Play();
    Frames(45);  // 0.75 s
    EXPECT_TRUE(src->isPlaying());
    // 0.75 s in a 0.5 s clip wraps to 0.25 s.
    EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
    src->Play();  // restarts
    EXPECT_FLOAT_EQ(src->time(), 0);
    // A disabled source stops, as the game's voices expect when deactivated.
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, OneShotsDelaysAndMissingClips) {
    AudioSource* src = MakeSource("");
    src->Play();  // no clip: nothing
    EXPECT_FALSE(src->isPlaying());
    // A one-shot brings its own clip, so it plays on a source that has none, and isPlaying covers
    // it until its 0.5 s are over.
    src->PlayOneShot(AudioClips::Get("Tick"), 0.5f);
    EXPECT_TRUE(src->isPlaying());
    Frames(31);
    EXPECT_FALSE(src->isPlaying());

    // A missing clip still plays as one second of silence.
    src->SetClipName("NotThere");
    src->PlayDelayed(0.5f);
    // A source waiting out its delay already counts as playing, though its time stays at 0. The
    // first 30 frames use up the delay, the next 30 reach 0.5 s, and 31 more pass the one-second
    // end.
    EXPECT_TRUE(src->isPlaying());
    Frames(30);
    EXPECT_NEAR(src->time(), 0, 1e-3f);
    Frames(30);
    EXPECT_NEAR(src->time(), 0.5f, 1e-3f);
    Frames(31);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, SourcesFromTemplatesAndClones) {
    auto node = nlohmann::json::parse(R"({"name": "SoundManager", "components": [
        {"type": "AudioSource", "clip": "Tick", "loop": true, "volume": 0.5, "pitch": 2},
        {"type": "AudioListener"}]})");
    GameObject* go = Template::Instantiate(node);
    auto* src = go->GetComponent<AudioSource>();
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(src->clipName(), "Tick");
    EXPECT_TRUE(src->loop);
    EXPECT_FLOAT_EQ(src->volume, 0.5f);
    src->Play();
    Frames(6);
    EXPECT_NEAR(src->time(), 0.2f, 1e-3f);  // pitch 2 runs the clock twice as fast
    GameObject* copy = GameObject::Instantiate(*go);
    auto* c = copy->GetComponent<AudioSource>();
    // The clone refers to the same clip object, but the playing state of the original does not
    // come along.
    EXPECT_EQ(c->clip(), src->clip());
    EXPECT_FALSE(c->isPlaying());
    // Volumes above 1 are clamped to 1.
    AudioListener::SetVolume(3);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
}

// The mixer path, on SDL's dummy driver (no sound card needed): the same clocks and states.
TEST_F(AudioTest, DeviceBackendKeepsTheSameStates) {
    // SDL reads this variable when it opens its audio, so it has to be set before Init.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Audio::Init(true)) GTEST_SKIP() << "no dummy audio driver";
    auto clip = AudioClips::Get("Tick");
    ASSERT_NE(clip->chunk(), nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    AudioSource* src = MakeSource("Tick");
    src->loop = true;
    src->Play();
    Frames(10);
    src->SetTime(0.3f);  // restarts the device part-way
    Frames(20);          // wraps: continues with the whole clip
    EXPECT_TRUE(src->isPlaying());
    // 0.3 s plus 20 frames is 0.6333 s, which wraps at 0.5 s to 0.1333 s.
    EXPECT_NEAR(src->time(), 0.1333f, 2e-3f);
    src->PlayOneShot(clip);
    src->Pause();
    src->UnPause();
    src->mute = true;
    Frames(2);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    GameObject::Destroy(src->gameObject());
    Audio::Shutdown();
    EXPECT_FALSE(Audio::usingDevice());
    SDL_Quit();  // SDL keeps some start-up state until it quits entirely
}

TEST_F(AudioTest, ClipsWithoutAFileAreSilentForTheLengthTheTableGives) {
    // SetUp has already created the Audio folder with Tick.wav. The table is written before the
    // first lookup, and its 9 s for Tick deliberately disagrees with the real file.
    std::ofstream(dir + "/Audio/ClipLengths.json")
        << R"({"lengths": {"Combo01": 0.75, "BGM_Boss": 30, "Tick": 9, "Bad": "long", "Neg": -1, "Huge": 1e9}})";
    EXPECT_FLOAT_EQ(AudioClips::Get("Combo01")->length(), 0.75f);
    EXPECT_TRUE(AudioClips::Get("Combo01")->missing());
    EXPECT_FLOAT_EQ(AudioClips::Get("BGM_Boss")->length(), 30.0f);
    EXPECT_NEAR(AudioClips::Get("Tick")->length(), 0.5f, 1e-6f);  // a file's own length wins
    // Names the table lacks, and entries it cannot use (each reported), take the default.
    for (const char* name : {"Unlisted", "Bad", "Neg", "Huge"}) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(AudioClips::Get(name)->length(), AudioClips::kMissingLength);
    }
    // Only Bad, Neg and Huge are table errors. Unlisted is merely absent, so it must not add to
    // this count.
    int bad = 0;
    for (const auto& l : logs) bad += l.find("bad length") != std::string::npos;
    EXPECT_EQ(bad, 3);

    // A silent clip plays for its stated length.
    AudioSource* src = MakeSource("Combo01");
    src->Play();
    Frames(30);  // 0.5 s at 60 frames a second
    EXPECT_TRUE(src->isPlaying());
    // 50 frames are 0.83 s, past the 0.75 s from the table.
    Frames(20);
    EXPECT_FALSE(src->isPlaying());
}

// Three ways to be unusable: lengths that are not an object, text that does not parse, and a top
// level that is not an object.
TEST_F(AudioTest, ABrokenLengthTableIsReportedAndIgnored) {
    for (const char* text : {"{\"lengths\": [1, 2]}", "not json", "[]"}) {
        SCOPED_TRACE(text);
        // Lookups are cached, so without this the second and third texts would be answered from
        // the first round.
        AudioClips::Clear();
        logs.clear();
        std::ofstream(dir + "/Audio/ClipLengths.json") << text;
        EXPECT_FLOAT_EQ(AudioClips::Get("Combo01")->length(), AudioClips::kMissingLength);
        bool reported = false;
        // The missing clip can log a message too, so the check searches for the table's file name
        // instead of counting messages.
        for (const auto& l : logs) reported |= l.find("ClipLengths.json") != std::string::npos;
        EXPECT_TRUE(reported);
    }
}

TEST(ShippedAudio, EveryGeneratedClipIsMonoAndListedWithItsLength) {
    Engine::Reset();
    Application::SetDataPath(GAME_DATA_DIR);
    std::ifstream in(std::string(GAME_DATA_DIR) + "/" + AudioClips::kLengthTable);
    ASSERT_TRUE(in);
    auto table = nlohmann::json::parse(in);
    int clips = 0, music = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::string(GAME_DATA_DIR) + "/Audio")) {
        const auto ext = e.path().extension();
        // The folder also holds other files, such as the length table itself.
        if (ext != ".wav" && ext != ".ogg") continue;
        ++clips;
        std::string name = e.path().stem().string();
        SCOPED_TRACE(name);
        auto clip = AudioClips::Get(name);
        EXPECT_FALSE(clip->missing());
        // Must stop here on failure: operator[] on a missing key would insert null, and reading
        // that as a float throws.
        ASSERT_TRUE(table["lengths"].contains(name));
        // The 2 ms tolerance leaves room for rounded lengths in the table.
        EXPECT_NEAR(table["lengths"][name].get<float>(), clip->length(), 0.002f);
        bool loop = false;
        // The list of loops is optional; without it no clip counts as looping.
        for (const auto& l : table.value("loops", nlohmann::json::array())) loop = loop || l == name;
        if (ext == ".ogg") {
            // Music: a piece of a minute or two, which loops.
            ++music;
            EXPECT_TRUE(loop);
            EXPECT_GE(clip->length(), 60.0f);
            EXPECT_LT(clip->length(), 120.0f);
            // The format check below uses a WAV loader, so Ogg files stop here.
            continue;
        }
        EXPECT_LT(clip->length(), loop ? 10.0f : 2.0f);
        SDL_AudioSpec format;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        // On failure the format would hold no valid values, so the test ends before reading them.
        ASSERT_NE(SDL_LoadWAV(e.path().c_str(), &format, &buf, &len), nullptr) << SDL_GetError();
        EXPECT_EQ(format.channels, 1);
        EXPECT_EQ(format.freq, 16000);
        // SDL allocates the sample buffer and leaves the caller to free it.
        SDL_FreeWAV(buf);
    }
    // The effects a level and the screens play, and two music pieces.
    for (const char* name : {"Btn", "Shoot", "TouchBall", "BallMatch01", "Combo01", "Combo_01", "Completed",
                             "Lose", "PickCoin"})
        EXPECT_TRUE(std::filesystem::exists(std::string(GAME_DATA_DIR) + "/Audio/" + name + ".wav")) << name;
    for (const char* name : {"BGM_Menu", "BGM_Rainforest"})
        EXPECT_TRUE(std::filesystem::exists(std::string(GAME_DATA_DIR) + "/Audio/" + name + ".ogg")) << name;
    EXPECT_GE(clips, 11);
    EXPECT_GE(music, 20);
    // No fixture cleans up after this test, so it puts the shared data path back itself.
    Application::SetDataPath("");
    Engine::Reset();
}
