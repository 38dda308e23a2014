/*
 * Frames are taken by moving m_Pos through m_Buffer, so the bytes behind them are not shifted each
 * time.
 */
#include "platform/net/SocketFrameReader.h"

namespace plat {

bool SocketFrameReader::Frame(std::string_view body, std::string& out) {
    if (body.size() > kMaxFrame) return false;
    out.resize(2 + body.size());
    WriteInt16(static_cast<uint32_t>(body.size()), out.data());
    out.replace(2, body.size(), body);
    return true;
}

bool SocketFrameReader::Next(std::string& body) {
    if (m_Buffer.size() - m_Pos < 2) return false;
    size_t len = ReadInt16(m_Buffer.data() + m_Pos);
    // An incomplete frame leaves m_Pos in place, and the length is read again on the next call.
    if (m_Buffer.size() - m_Pos < 2 + len) return false;
    body.assign(m_Buffer, m_Pos + 2, len);
    m_Pos += 2 + len;
    // Copying the tail down waits until the consumed part outweighs it.
    if (m_Pos > 4096 && m_Pos * 2 > m_Buffer.size()) {
        m_Buffer.erase(0, m_Pos);
        m_Pos = 0;
    }
    if (m_Pos == m_Buffer.size()) Clear();
    return true;
}

}  // namespace plat
