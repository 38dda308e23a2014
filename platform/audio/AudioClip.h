#pragma once
// A sound by name: its length and, when a device is open, its decoded samples.
#include <string>

namespace plat {

class AudioClip {
public:
    AudioClip(std::string name, float length, bool missing)
        : m_Name(std::move(name)), m_Length(length), m_Missing(missing) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return m_Name; }
    float length() const { return m_Length; }
    // No file was found (or it could not be read): a silent stand-in of the length the
    // clip-length table gives.
    bool missing() const { return m_Missing; }
    // Samples for the device backend (a Mix_Chunk); null in silent runs.
    void* chunk() const { return m_Chunk; }

private:
    friend class AudioClips;
    std::string m_Name;
    float m_Length;
    bool m_Missing;
    void* m_Chunk = nullptr;
};

}  // namespace plat
