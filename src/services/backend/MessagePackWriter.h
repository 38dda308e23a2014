#pragma once
// Writes the backend's positional MessagePack values in the fixed forms the service expects:
// int 32 always as 0xd2 + 4 bytes, int 64 always as 0xd3 + 8 bytes, texts in the shortest str form.
#include <cstdint>
#include <msgpack.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumatra {

using Text = std::optional<std::string>;

// A value that cannot be encoded (an absent text or list) or read (wrong type, short body).
struct MessagePackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class MessagePackWriter {
public:
    MessagePackWriter() : m_Packer(m_Buffer) {}
    // Fails on an absent text; `what` names the value in the error.
    void WriteText(const Text& text, const char* what);
    void WriteInt32(int32_t v) { m_Packer.pack_fix_int32(v); }
    void WriteInt64(int64_t v) { m_Packer.pack_fix_int64(v); }
    void WriteArrayHeader(uint32_t count) { m_Packer.pack_array(count); }
    void WriteInt32Array(const std::vector<int32_t>& list);
    void Flush() {}
    std::string Bytes() const { return std::string(m_Buffer.data(), m_Buffer.size()); }

private:
    msgpack::sbuffer m_Buffer;
    msgpack::packer<msgpack::sbuffer> m_Packer;
};

}  // namespace Lumatra
