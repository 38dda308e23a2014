#include "services/backend/MessagePackReader.h"

#include <limits>
#include <string>

namespace Lumatra {

void MessagePackReader::Need(size_t bytes) const {
    if (m_Data.size() - m_Pos < bytes) throw MessagePackError("the body ended early");
}

uint8_t MessagePackReader::Byte() {
    Need(1);
    return static_cast<uint8_t>(m_Data[m_Pos++]);
}

uint64_t MessagePackReader::Big(size_t bytes) {
    Need(bytes);
    uint64_t v = 0;
    for (size_t i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(m_Data[m_Pos++]);
    return v;
}

uint32_t MessagePackReader::ReadArrayHeader() {
    uint8_t b = Byte();
    uint32_t n;
    if ((b & 0xf0) == 0x90)
        n = b & 0x0f;
    else if (b == 0xdc)
        n = static_cast<uint32_t>(Big(2));
    else if (b == 0xdd)
        n = static_cast<uint32_t>(Big(4));
    else
        throw MessagePackError("an array header was expected");
    if (n > m_Data.size() - m_Pos)
        throw MessagePackError("the array announces more elements than bytes remain");
    return n;
}

uint32_t MessagePackReader::ReadMapHeader() {
    uint8_t b = Byte();
    uint32_t n;
    if ((b & 0xf0) == 0x80)
        n = b & 0x0f;
    else if (b == 0xde)
        n = static_cast<uint32_t>(Big(2));
    else if (b == 0xdf)
        n = static_cast<uint32_t>(Big(4));
    else
        throw MessagePackError("a map header was expected");
    if (n > (m_Data.size() - m_Pos) / 2)
        throw MessagePackError("the map announces more pairs than bytes remain");
    return n;
}

int64_t MessagePackReader::ReadInteger() {
    uint8_t b = Byte();
    if (b <= 0x7f) return b;
    if (b >= 0xe0) return static_cast<int8_t>(b);
    switch (b) {
        case 0xcc:
            return static_cast<int64_t>(Big(1));
        case 0xcd:
            return static_cast<int64_t>(Big(2));
        case 0xce:
            return static_cast<int64_t>(Big(4));
        case 0xcf: {
            uint64_t v = Big(8);
            if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                throw MessagePackError("an integer does not fit in 64 bits");
            return static_cast<int64_t>(v);
        }
        case 0xd0:
            return static_cast<int8_t>(Big(1));
        case 0xd1:
            return static_cast<int16_t>(Big(2));
        case 0xd2:
            return static_cast<int32_t>(Big(4));
        case 0xd3:
            return static_cast<int64_t>(Big(8));
        default:
            throw MessagePackError("an integer was expected");
    }
}

int32_t MessagePackReader::ReadInt32() {
    int64_t v = ReadInteger();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw MessagePackError("an integer does not fit in 32 bits");
    return static_cast<int32_t>(v);
}

int64_t MessagePackReader::ReadInt64() {
    return ReadInteger();
}

Text MessagePackReader::ReadText() {
    uint8_t b = Byte();
    size_t n;
    if (b == 0xc0) return std::nullopt;
    if ((b & 0xe0) == 0xa0)
        n = b & 0x1f;
    else if (b == 0xd9)
        n = Big(1);
    else if (b == 0xda)
        n = Big(2);
    else if (b == 0xdb)
        n = Big(4);
    else
        throw MessagePackError("a text was expected");
    Need(n);
    std::string s(m_Data.substr(m_Pos, n));
    m_Pos += n;
    return s;
}

std::string MessagePackReader::ReadKeyText() {
    Text t = ReadText();
    if (!t) throw MessagePackError("a map key is absent");
    return *t;
}

bool MessagePackReader::PeekIsNil() const {
    Need(1);
    return static_cast<uint8_t>(m_Data[m_Pos]) == 0xc0;
}

bool MessagePackReader::TryReadNil() {
    if (!PeekIsNil()) return false;
    ++m_Pos;
    return true;
}

void MessagePackReader::Skip() {
    Need(1);
    // msgpack-cxx parses one whole value of any type, nesting included; limits keep a hostile
    // body from making it allocate much.
    size_t offset = m_Pos;
    try {
        msgpack::unpack_limit limit(4096, 4096, 1u << 20, 64, 64, 16);
        msgpack::object_handle oh =
            msgpack::unpack(m_Data.data(), m_Data.size(), offset, nullptr, nullptr, limit);
        (void)oh;
    } catch (const std::exception& e) {
        throw MessagePackError(std::string("a value could not be skipped: ") + e.what());
    }
    m_Pos = offset;
}

}  // namespace Lumatra
