#pragma once
// Reads one HTTP/1.1 request from the bytes a connection delivers, piece by piece, before any
// handler sees it: the head up to a size limit, then the body by Content-Length or chunked
// framing, refused the moment it passes the body limit. A complete request is handed on
// rewritten with a plain Content-Length, so the HTTP library never reads from the socket.
#include <cstddef>
#include <cstdint>
#include <string>

namespace svc {

class RequestReader {
public:
    enum class State { NeedMore, Complete, BodyTooLarge, HeadTooLarge, Bad };

    explicit RequestReader(size_t maxBodyBytes, size_t maxHeadBytes = 64 * 1024)
        : m_MaxBody(maxBodyBytes), m_MaxHead(maxHeadBytes) {}

    // Takes what it can use from the front of `in` (pipelined bytes after the request stay).
    State Feed(std::string& in);
    // A byte of this request has been seen (blank lines before a request do not count).
    bool Started() const { return m_Started; }
    // The head asked for "100 Continue" and the body has not arrived yet.
    bool WantsContinue() const { return m_Expect && m_Phase != Phase::Head && m_Phase != Phase::Done; }
    // After Complete: the head with its length and the body, ready for the HTTP library.
    std::string TakeRequest() { return std::move(m_Request); }
    // Method and path of the request line, once the head is read ("" before), for the log.
    const std::string& Method() const { return m_Method; }
    const std::string& Path() const { return m_Path; }
    void Reset();

private:
    enum class Phase { Head, Length, ChunkSize, ChunkData, ChunkEnd, Trailer, Done };
    State ParseHead(std::string head);
    State Finish();
    State ReadChunked(std::string& in);

    size_t m_MaxBody, m_MaxHead;
    Phase m_Phase = Phase::Head;
    bool m_Started = false, m_Expect = false;
    size_t m_Scanned = 0;      // head bytes already searched for the blank line
    uint64_t m_Remaining = 0;  // body or chunk bytes still to come
    size_t m_TrailerBytes = 0;
    std::string m_Head, m_Body, m_Request, m_Method, m_Path;
};

}  // namespace svc
