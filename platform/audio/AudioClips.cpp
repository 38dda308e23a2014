#include "platform/audio/AudioClips.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace plat {
namespace {
constexpr double kMaxSilentLength = 600;

struct Cache {
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::unordered_map<std::string, float> lengths;  // the clip-length table, read on first need
    bool lengthsRead = false;
    // Clear leaves this set, so the reset handler is registered once.
    bool hooked = false;
};
Cache& C() {
    static Cache c;
    if (!c.hooked) {
        c.hooked = true;
        Engine::OnReset([] { AudioClips::Clear(); });
    }
    return c;
}

void ReadLengths(Cache& c) {
    // Set before reading, so a missing or malformed table is reported once and not again for each
    // silent clip, until Clear.
    c.lengthsRead = true;
    const std::string path = Application::dataPath() + "/" + AudioClips::kLengthTable;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::Log("Audio: no clip-length table " + path + "; silent clips last " +
                   std::to_string(AudioClips::kMissingLength) + " s");
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so ends in
    // the error below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* table = j.is_object() && j.contains("lengths") ? &j["lengths"] : nullptr;
    if (!table || !table->is_object()) {
        Debug::LogError("Audio: " + path + " is not a {\"lengths\": {name: seconds}} table; ignored");
        return;
    }
    for (const auto& [name, v] : table->items()) {
        // A value that is not a number becomes -1 and fails the range test; 600 passes, 600.5 does
        // not.
        double s = v.is_number() ? v.get<double>() : -1;
        if (!(s > 0 && s <= kMaxSilentLength)) {
            Debug::LogError("Audio: " + path + ": bad length for '" + name + "', ignored");
            continue;
        }
        c.lengths[name] = static_cast<float>(s);
    }
}

// Keeps names relative to the audio folder. Only a whole ".." part is refused, so "ui/click" and
// "a..b" pass while "ui/../x" does not. A NUL is refused because it would cut the path short where
// it is passed as a C string.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

// Little-endian: 44 AC 00 00 reads as 44100. The top byte is widened first, as shifting it as an
// int could reach the sign bit.
uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Walks the chunks until "data" and divides its size by the byte rate from "fmt ", which must come
// first: 66150 bytes at 44100 per second last 1.5 s.
float WavLength(std::ifstream& f) {
    unsigned char h[12];
    if (!f.read(reinterpret_cast<char*>(h), 12) || std::memcmp(h, "RIFF", 4) || std::memcmp(h + 8, "WAVE", 4))
        return -1;
    uint32_t byteRate = 0;
    // Bounds the walk, so a damaged file cannot keep it going for long.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char ch[8];
        if (!f.read(reinterpret_cast<char*>(ch), 8)) return -1;
        uint32_t size = U32(ch + 4);
        if (!std::memcmp(ch, "fmt ", 4)) {
            unsigned char fmt[16];
            if (size < 16 || !f.read(reinterpret_cast<char*>(fmt), 16)) return -1;
            byteRate = U32(fmt + 8);
            // Chunks are padded to an even length, so an odd size has one more byte to skip.
            f.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (!std::memcmp(ch, "data", 4)) {
            return byteRate > 0 ? static_cast<float>(static_cast<double>(size) / byteRate) : -1;
        } else {
            f.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return -1;
}

// Ogg Vorbis: the sample rate from the identification header, the sample count from the
// granule position of the last page.
float OggLength(std::ifstream& f) {
    std::vector<unsigned char> head(4096);
    f.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(f.gcount()));
    if (head.size() < 58 || std::memcmp(head.data(), "OggS", 4)) return -1;
    uint32_t rate = 0;
    // The rate lies 12 bytes after the packet type byte: the type, "vorbis", a 4-byte version and
    // a channel count come before it. The bound keeps all four rate bytes inside the buffer.
    for (size_t i = 0; i + 16 < head.size(); ++i)
        if (head[i] == 1 && !std::memcmp(&head[i + 1], "vorbis", 6)) {
            rate = U32(&head[i + 12]);
            break;
        }
    if (rate == 0) return -1;
    // A file shorter than the head buffer has set the end and fail flags, and seeking would fail
    // until they are cleared.
    f.clear();
    f.seekg(0, std::ios::end);
    std::streamoff total = f.tellg();
    // An Ogg page is at most 65307 bytes, so the last 64 KiB of a well-formed file hold the start
    // of its last page.
    std::streamoff from = total > 65536 ? total - 65536 : 0;
    std::vector<unsigned char> tail(static_cast<size_t>(total - from));
    f.seekg(from);
    f.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    if (tail.size() < 14) return -1;
    // Searches backwards for the last page. Starting 14 bytes from the end keeps the granule,
    // bytes 6 to 13, in range; the index is unsigned, so the loop must break at 0 before
    // decrementing.
    for (size_t i = tail.size() - 14;; --i) {
        if (!std::memcmp(&tail[i], "OggS", 4)) {
            uint64_t granule = 0;
            // Stored low byte first, so it is built from the highest byte down; 88200 samples at
            // rate 44100 give 2 s.
            for (int b = 7; b >= 0; --b) granule = (granule << 8) | tail[i + 6 + static_cast<size_t>(b)];
            return static_cast<float>(static_cast<double>(granule) / rate);
        }
        if (i == 0) break;
    }
    return -1;
}
}  // namespace

// Goes by the first four bytes and not the extension; a file too short to fill them matches
// neither format.
float AudioClips::ReadLength(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return -1;
    unsigned char magic[4] = {};
    f.read(reinterpret_cast<char*>(magic), 4);
    f.seekg(0);
    if (!std::memcmp(magic, "RIFF", 4)) return WavLength(f);
    if (!std::memcmp(magic, "OggS", 4)) return OggLength(f);
    return -1;
}

std::shared_ptr<const AudioClip> AudioClips::Get(const std::string& name) {
    auto& cache = C().clips;
    if (auto it = cache.find(name); it != cache.end()) return it->second;

    std::shared_ptr<AudioClip> clip;
    if (!SafeName(name)) {
        Debug::LogError("Audio: refused clip name '" + name + "'");
    } else {
        std::string base = Application::dataPath() + "/Audio/" + name;
        bool found = false;
        // The .wav wins when both exist, and an unreadable one ends the search without trying the
        // .ogg.
        for (const char* ext : {".wav", ".ogg"}) {
            std::string path = base + ext;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            found = true;
            float length = ReadLength(path);
            void* chunk = nullptr;
            if (Audio::usingDevice()) {
                if (Mix_Chunk* c = Mix_LoadWAV(path.c_str())) {
                    chunk = c;
                    int freq = 0, channels = 0;
                    Uint16 format = 0;
                    Mix_QuerySpec(&freq, &format, &channels);
                    int frame = channels * (SDL_AUDIO_BITSIZE(format) / 8);
                    if (freq > 0 && frame > 0)
                        length = static_cast<float>(c->alen) / static_cast<float>(frame * freq);
                } else {
                    // The header length still stands here, so a clip that cannot be decoded keeps
                    // its timing but has no samples.
                    Debug::LogError("Audio: cannot decode " + path + ": " + Mix_GetError());
                }
            }
            if (length < 0) {
                Debug::LogError("Audio: unreadable clip " + path);
                break;
            }
            clip = std::make_shared<AudioClip>(name, length, false);
            // The clip now owns the chunk and frees it in its destructor.
            clip->m_Chunk = chunk;
            break;
        }
        if (!found)
            Debug::LogWarning("Audio: no clip '" + name + "' under " + Application::dataPath() +
                              "/Audio, silent for " + std::to_string(SilentLength(name)) + " s");
    }
    if (!clip) clip = std::make_shared<AudioClip>(name, SilentLength(name), true);
    cache.emplace(name, clip);
    return clip;
}

bool AudioClips::IsCached(const std::string& name) {
    return C().clips.count(name) > 0;
}

// Audio::Shutdown calls this before it closes the mixer, so clips that nobody else holds free
// their samples while it is still open.
void AudioClips::Clear() {
    auto& c = C();
    c.clips.clear();
    c.lengths.clear();
    c.lengthsRead = false;
}

void AudioClips::Forget(const std::string& name) {
    C().clips.erase(name);
}

float AudioClips::SilentLength(const std::string& name) {
    auto& c = C();
    if (!c.lengthsRead) ReadLengths(c);
    auto it = c.lengths.find(name);
    return it != c.lengths.end() ? it->second : kMissingLength;
}

}  // namespace plat
