/*
 * Wraps zlib for whole buffers: Compress does its work in one call, Decompress in chunks so that
 * it can stop at a size limit.
 */
#include "platform/net/Gzip.h"

#include <zlib.h>

namespace plat {

namespace {
constexpr int kGzipWindow = 15 + 16;  // zlib's marker for a gzip wrapper
}

std::string Gzip::Compress(std::string_view data) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::string out;
    // Room for the worst case, so the single Z_FINISH call can complete without a loop.
    out.resize(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    // Even empty input produces a gzip header, so an empty string means failure.
    return rc == Z_STREAM_END ? out : std::string();
}

std::optional<std::string> Gzip::Decompress(std::string_view data, size_t maxOutput) {
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(chunk, sizeof(chunk) - zs.avail_out);
        // Checked after each chunk, so out exceeds the limit by at most 16384 bytes before it is
        // given up.
        if (out.size() > maxOutput) {
            rc = Z_BUF_ERROR;
            break;
        }
        // A full chunk may leave output pending inside zlib, so running out of input counts as
        // truncation only when the chunk had room left.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;  // input ended before the stream did
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace plat
