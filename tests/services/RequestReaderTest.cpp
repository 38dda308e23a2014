// Framing of requests before any handler sees them: what is taken, what is refused and when.
#include <gtest/gtest.h>

#include "services/common/RequestReader.h"

namespace {

using State = svc::RequestReader::State;

// Feeds `raw` in pieces of `step` bytes; the state after the last piece.
State FeedInPieces(svc::RequestReader& r, const std::string& raw, size_t step, std::string& rest) {
    State s = State::NeedMore;
    // `step` must be above zero or the loop would not advance. Bytes after the first state other
    // than NeedMore are not appended to `rest`.
    for (size_t i = 0; i < raw.size() && s == State::NeedMore; i += step) {
        // append clips the last piece to what is left: the first request below has 64 bytes, so
        // steps of 7 give nine full pieces and one of a single byte.
        rest.append(raw, i, step);
        s = r.Feed(rest);
    }
    return s;
}

TEST(RequestReader, FramingsGiveTheSameRequestWhateverThePieces) {
    // All four spellings must come out as this one form: the leading blank line, the chunk sizes,
    // the trailer and the Expect header are gone, and the body length is stated as Content-Length.
    const std::string expect = "POST /a?k=1 HTTP/1.1\r\nHost: x\r\nContent-Length: 11\r\n\r\nhello world";
    const std::vector<std::string> raws = {
        "POST /a?k=1 HTTP/1.1\r\nHost: x\r\nContent-Length: 11\r\n\r\nhello world",
        "\r\nPOST /a?k=1 HTTP/1.1\r\nHost: x\r\ncontent-length:11\r\n\r\nhello world",
        "POST /a?k=1 HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n5;ext=1\r\nhello\r\n6\r\n "
        "world\r\n0\r\n"
        "Trailer: t\r\n\r\n",
        "POST /a?k=1 HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 11\r\n\r\nhello world",
    };
    for (const auto& raw : raws) {
        for (size_t step : {size_t(1), size_t(7), raw.size()}) {
            svc::RequestReader r(1024);
            std::string rest;
            ASSERT_EQ(FeedInPieces(r, raw, step, rest), State::Complete) << raw << " step " << step;
            EXPECT_EQ(r.TakeRequest(), expect) << raw;
            EXPECT_EQ(r.Method(), "POST");
            EXPECT_EQ(r.Path(), "/a") << "the query stays out of the log";
            // In the one-piece run this shows that the trailer and its closing blank line were
            // taken too, not left to look like the start of a next request.
            EXPECT_TRUE(rest.empty());
        }
    }
}

TEST(RequestReader, PipelinedBytesStayForTheNextRequest) {
    svc::RequestReader r(1024);
    std::string in = "GET /health HTTP/1.1\r\n\r\nGET /next HTTP/1.1\r\n\r\n";
    // Feed takes the string by reference and removes only the bytes of the request it completes.
    ASSERT_EQ(r.Feed(in), State::Complete);
    EXPECT_EQ(r.TakeRequest(), "GET /health HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(in, "GET /next HTTP/1.1\r\n\r\n");
    // The reader holds one request at a time: Reset clears the finished one before the same
    // string, now holding just the second, is fed again.
    r.Reset();
    EXPECT_FALSE(r.Started());
    ASSERT_EQ(r.Feed(in), State::Complete);
    EXPECT_EQ(r.Path(), "/next");
}

TEST(RequestReader, RefusalsComeAsSoonAsTheyAreKnown) {
    struct Case {
        const char* what;
        std::string raw;
        State state;
    };
    const std::string head = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Sizes against the 100-byte body limit: hex 65 is 101; hex 32 and 33 are 50 + 51 = 101,
    // refused at the second size line before its data; twenty f digits need 80 bits, more than a
    // 64-bit size holds. The endless head has 16 + 300 = 316 bytes against a head limit of 256.
    const std::vector<Case> cases = {
        {"length past the limit, from the head alone", "POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n",
         State::BodyTooLarge},
        {"one chunk past the limit", head + "65\r\n", State::BodyTooLarge},
        {"chunks adding up past the limit", head + "32\r\n" + std::string(50, 'x') + "\r\n33\r\n",
         State::BodyTooLarge},
        {"a chunk size that would overflow", head + "ffffffffffffffffffff\r\n", State::BodyTooLarge},
        {"length and chunked together",
         "POST / HTTP/1.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n", State::Bad},
        {"an encoding other than chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", State::Bad},
        {"two lengths that differ", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
         State::Bad},
        {"a signed length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", State::Bad},
        {"a folded header line", "POST / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", State::Bad},
        {"no request target", "POST\r\n\r\n", State::Bad},
        {"a chunk size that is not hex", head + "zz\r\n", State::Bad},
        {"chunk data without its line end", head + "1\r\nxyz", State::Bad},
        {"a head that never ends", "GET / HTTP/1.1\r\n" + std::string(300, 'h'), State::HeadTooLarge},
    };
    for (const auto& c : cases) {
        svc::RequestReader r(100, 256);
        std::string in = c.raw;
        EXPECT_EQ(r.Feed(in), c.state) << c.what;
    }
}

TEST(RequestReader, ContinueIsWantedOnlyWhileTheBodyIsAwaited) {
    svc::RequestReader r(1024);
    std::string in = "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n";
    EXPECT_EQ(r.Feed(in), State::NeedMore);
    EXPECT_TRUE(r.WantsContinue());
    in = "abc";
    // The string now holds the body alone, so Complete depends on the reader having kept the head
    // from the first Feed.
    EXPECT_EQ(r.Feed(in), State::Complete);
    EXPECT_FALSE(r.WantsContinue());
    EXPECT_EQ(r.TakeRequest().find("Expect"), std::string::npos) << "the library must not answer it again";
}

}  // namespace
