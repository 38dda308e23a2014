#pragma once
// Frames of a 2-byte big-endian length followed by that many bytes, reassembled across reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

class SocketFrameReader {
public:
    static constexpr size_t kMaxFrame = 0xFFFF;

    // The frame of one body; false when the body is longer than the length field can carry.
    static bool Frame(std::string_view body, std::string& out);
    static void WriteInt16(uint32_t v, char* dst) {
        dst[0] = static_cast<char>((v >> 8) & 0xFF);
        dst[1] = static_cast<char>(v & 0xFF);
    }
    static uint32_t ReadInt16(const char* p) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(p[0])) << 8) |
               static_cast<unsigned char>(p[1]);
    }

    // Appends bytes from a read; whole frames are then taken with Next.
    void Append(const char* data, size_t n) { m_Buffer.append(data, n); }
    // The next whole frame's body, or false while it is incomplete.
    bool Next(std::string& body);
    size_t Buffered() const { return m_Buffer.size() - m_Pos; }
    void Clear() { m_Buffer.clear(), m_Pos = 0; }

private:
    std::string m_Buffer;
    size_t m_Pos = 0;
};

}  // namespace plat
