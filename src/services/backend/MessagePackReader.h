#pragma once
// Pull reader over a MessagePack body, one value or header at a time, as the backend's
// positional replies are read. Every failure throws MessagePackError and ends the read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/backend/MessagePackWriter.h"

namespace Lumatra {

class MessagePackReader {
public:
    explicit MessagePackReader(std::string_view data) : m_Data(data) {}

    uint32_t ReadArrayHeader();
    uint32_t ReadMapHeader();
    int32_t ReadInt32();
    int64_t ReadInt64();
    // Any str form; nil gives an absent text.
    Text ReadText();
    // Text-keyed maps refuse an absent key.
    std::string ReadKeyText();
    bool PeekIsNil() const;
    // Consumes a nil when one comes next.
    bool TryReadNil();
    // Skips one whole value, whatever its type.
    void Skip();
    size_t Consumed() const { return m_Pos; }

private:
    uint8_t Byte();
    uint64_t Big(size_t bytes);
    // Reads any integer form into a wide signed value; false for an unsigned value above int64.
    int64_t ReadInteger();
    void Need(size_t bytes) const;

    std::string_view m_Data;
    size_t m_Pos = 0;
};

}  // namespace Lumatra
