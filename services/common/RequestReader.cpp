/*
 * Builds one complete HTTP request out of bytes that arrive in pieces. Feed finds the end of the
 * head, ParseHead chooses the framing, and the body is collected either by length in Feed or chunk
 * by chunk in ReadChunked; both ways end in Finish. Progress is kept in members, so after NeedMore
 * the caller appends to the same buffer and calls Feed again. Once Complete has been returned,
 * Feed reads nothing more until Reset.
 */
#include "services/common/RequestReader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace svc {

namespace {

constexpr size_t kMaxChunkLine = 256;
// Counts the trailer lines together with their line ends, over the whole trailer and not per line.
constexpr size_t kMaxTrailer = 8 * 1024;

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for a negative char, which a byte above
               // 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Decimal digits only, no sign, no overflow.
bool ParseLength(std::string_view s, uint64_t& out) {
    // Eighteen digits reach at most 999,999,999,999,999,999, which fits in 64 bits, so the loop
    // below cannot overflow.
    if (s.empty() || s.size() > 18) return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<uint64_t>(c - '0');
    }
    return true;
}

}  // namespace

// Both limits survive, everything else starts afresh, including a finished request that has not
// been taken yet.
void RequestReader::Reset() {
    *this = RequestReader(m_MaxBody, m_MaxHead);
}

RequestReader::State RequestReader::Feed(std::string& in) {
    if (m_Phase == Phase::Head) {
        // Blank lines before a request line are allowed and skipped.
        if (!m_Started) {
            size_t skip = 0;
            while (skip < in.size() && (in[skip] == '\r' || in[skip] == '\n')) ++skip;
            in.erase(0, skip);
            if (in.empty()) return State::NeedMore;
            m_Started = true;
        }
        // The blank line may be split between two deliveries, so the search steps back three
        // bytes: with 100 bytes already searched it resumes at 97, where a "\r\n\r" may be waiting
        // for its last "\n".
        size_t from = m_Scanned >= 3 ? m_Scanned - 3 : 0;
        size_t end = in.find("\r\n\r\n", from);
        if (end == std::string::npos) {
            m_Scanned = in.size();
            return in.size() > m_MaxHead ? State::HeadTooLarge : State::NeedMore;
        }
        // The limit counts the blank line too, and applies even when the whole head arrives at
        // once.
        if (end + 4 > m_MaxHead) return State::HeadTooLarge;
        std::string head = in.substr(0, end + 2);  // keeps the last header's line end
        in.erase(0, end + 4);
        State s = ParseHead(std::move(head));
        // NeedMore from ParseHead means the head was accepted. Going on in the same call uses body
        // bytes that came with the head, and lets a request without a body complete without
        // waiting for more input.
        if (s != State::NeedMore) return s;
    }
    if (m_Phase == Phase::Length) {
        size_t take = static_cast<size_t>(std::min<uint64_t>(m_Remaining, in.size()));
        m_Body.append(in, 0, take);
        in.erase(0, take);
        m_Remaining -= take;
        return m_Remaining == 0 ? Finish() : State::NeedMore;
    }
    if (m_Phase == Phase::Done) return State::Complete;
    return ReadChunked(in);
}

RequestReader::State RequestReader::ParseHead(std::string head) {
    // Feed leaves a line end at the close of the head, so neither this search nor the one in the
    // header loop can fail.
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine(head.data(), lineEnd);
    size_t sp1 = requestLine.find(' ');
    size_t sp2 = sp1 == std::string_view::npos ? sp1 : requestLine.find(' ', sp1 + 1);
    // Refuses an empty method and a line with fewer than two spaces.
    if (sp1 == 0 || sp2 == std::string_view::npos) return State::Bad;
    m_Method = std::string(requestLine.substr(0, sp1));
    std::string_view target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    m_Path = std::string(target.substr(0, target.find('?')));

    bool chunked = false, hasLength = false;
    uint64_t length = 0;
    // Collects the head to be passed on. Content-Length, Transfer-Encoding and Expect are left out
    // because the framing is settled here and Finish writes its own length.
    std::string kept(requestLine);
    kept += "\r\n";
    size_t pos = lineEnd + 2;
    while (pos < head.size()) {
        size_t e = head.find("\r\n", pos);
        std::string_view line(head.data() + pos, e - pos);
        pos = e + 2;
        size_t colon = line.find(':');
        // Folded lines and lines without a name are refused, as the standard asks of servers.
        if (colon == std::string_view::npos || colon == 0 || line.front() == ' ' || line.front() == '\t')
            return State::Bad;
        std::string_view name = line.substr(0, colon), value = Trim(line.substr(colon + 1));
        if (SameName(name, "Content-Length")) {
            uint64_t v = 0;
            // A repeated length is accepted if the numbers agree: "5" and "05" do, "5" and "6" do
            // not.
            if (!ParseLength(value, v) || (hasLength && v != length)) return State::Bad;
            hasLength = true;
            length = v;
        } else if (SameName(name, "Transfer-Encoding")) {
            // Only plain chunked framing is taken; anything else could hide where the body ends.
            if (chunked || !SameName(value, "chunked")) return State::Bad;
            chunked = true;
        } else if (SameName(name, "Expect")) {
            if (!SameName(value, "100-continue")) return State::Bad;
            m_Expect = true;
        } else {
            kept.append(line);
            kept += "\r\n";
        }
    }
    // Both framings at once is how requests are smuggled past a proxy: refuse it.
    if (chunked && hasLength) return State::Bad;
    m_Head = std::move(kept);
    if (chunked) {
        m_Phase = Phase::ChunkSize;
        return State::NeedMore;
    }
    // A declared length over the limit is refused before a single body byte is stored.
    if (length > m_MaxBody) return State::BodyTooLarge;
    m_Remaining = length;
    m_Phase = Phase::Length;
    return State::NeedMore;
}

RequestReader::State RequestReader::ReadChunked(std::string& in) {
    for (;;) {
        switch (m_Phase) {
            case Phase::ChunkSize: {
                size_t e = in.find("\r\n");
                if (e == std::string::npos) return in.size() > kMaxChunkLine ? State::Bad : State::NeedMore;
                if (e > kMaxChunkLine) return State::Bad;
                std::string_view line(in.data(), e);
                // A chunk extension is cut off before the digits are read: "1a;x=y" leaves "1a",
                // which is 26 bytes.
                line = Trim(line.substr(0, line.find(';')));
                if (line.empty()) return State::Bad;
                uint64_t size = 0;
                for (char c : line) {
                    int d = std::isxdigit(static_cast<unsigned char>(c))
                                ? (std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                               : (std::tolower(c) - 'a' + 10))
                                : -1;
                    if (d < 0) return State::Bad;
                    // With a limit of 100, "fff" gives 15, then 255, and is refused at the third
                    // digit because 255 is over 101. A size that ends just past the limit is left
                    // to the check after the loop.
                    if (size > (m_MaxBody + 1)) return State::BodyTooLarge;  // stops before any overflow
                    size = size * 16 + static_cast<uint64_t>(d);
                }
                in.erase(0, e + 2);
                // Earlier chunks passed this same check, so the body is never longer than the
                // limit and the subtraction cannot wrap.
                if (size > m_MaxBody - m_Body.size()) return State::BodyTooLarge;
                m_Remaining = size;
                m_Phase = size == 0 ? Phase::Trailer : Phase::ChunkData;
                break;
            }
            case Phase::ChunkData: {
                size_t take = static_cast<size_t>(std::min<uint64_t>(m_Remaining, in.size()));
                m_Body.append(in, 0, take);
                in.erase(0, take);
                m_Remaining -= take;
                if (m_Remaining > 0) return State::NeedMore;
                m_Phase = Phase::ChunkEnd;
                break;
            }
            case Phase::ChunkEnd:
                // The line end after the data is not part of the chunk's size; both bytes must be
                // there before they are compared.
                if (in.size() < 2) return State::NeedMore;
                if (in.compare(0, 2, "\r\n") != 0) return State::Bad;
                in.erase(0, 2);
                m_Phase = Phase::ChunkSize;
                break;
            case Phase::Trailer: {
                // Trailer fields are read and dropped; an empty line ends the request.
                size_t e = in.find("\r\n");
                if (e == std::string::npos)
                    return m_TrailerBytes + in.size() > kMaxTrailer ? State::Bad : State::NeedMore;
                m_TrailerBytes += e + 2;
                if (m_TrailerBytes > kMaxTrailer) return State::Bad;
                in.erase(0, e + 2);
                // For "0\r\n\r\n" the size line is already gone, so the remaining "\r\n" is found
                // at position 0 and ends the request.
                if (e == 0) return Finish();
                break;
            }
            // Feed deals with Head, Length and Done itself, so these phases do not reach this
            // loop.
            default:
                return State::Bad;
        }
    }
}

RequestReader::State RequestReader::Finish() {
    m_Request = std::move(m_Head);
    // m_Head ends with a line end but has no blank line, so the length can be added as the last
    // header. It is the size of the joined body, whichever framing was used.
    m_Request += "Content-Length: " + std::to_string(m_Body.size()) + "\r\n\r\n";
    m_Request += m_Body;
    m_Body.clear();
    m_Phase = Phase::Done;
    return State::Complete;
}

}  // namespace svc
