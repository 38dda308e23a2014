/*
 * Keeps each cache value as a gzip-compressed file whose name is a hash derived from the key. put
 * and getString hold the same mutex for their whole run, so within one instance a read never
 * overlaps a write. getLong takes no lock itself and parses what getString returns.
 */
#include "guild/DeskCacheUtils.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "guild/GZIP.h"
#include "guild/LogUtils.h"
#include "platform/engine/Engine.h"

namespace fs = std::filesystem;

DeskCacheUtils& DeskCacheUtils::Instance() {
    static DeskCacheUtils instance(plat::Application::persistentDataPath());
    return instance;
}

DeskCacheUtils::DeskCacheUtils(const std::string& root)
    : m_DirPath(root + "/MorlixCach"), m_LogDirPath(root + "/MorlixLog") {
    std::error_code ec;
    fs::create_directories(m_DirPath, ec);
    fs::create_directories(m_LogDirPath, ec);
    LogUtils::i("guild cache at ", m_DirPath, " log at ", m_LogDirPath);
}

// Turns UTF-8 into the 16-bit units that StableHash consumes. U+1F600 less 0x10000 is 0xF600,
// which splits into the surrogates 0xD83D and 0xDE00.
static std::vector<uint16_t> ToUtf16(const std::string& s) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        size_t len;
        if (c < 0x80)
            cp = c, len = 1;
        else if ((c >> 5) == 6)
            cp = c & 0x1F, len = 2;
        else if ((c >> 4) == 14)
            cp = c & 0x0F, len = 3;
        else if ((c >> 3) == 30)
            cp = c & 0x07, len = 4;
        else
            cp = 0xFFFD, len = 1;
        // A sequence running past the end becomes U+FFFD, which also keeps s[i + k] in range.
        if (i + len > s.size()) len = 1, cp = 0xFFFD;
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += len;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(cp));
        }
    }
    return out;
}

// Even-indexed units feed h1 and odd ones h2, with 32-bit wraparound. For "A", h1 is 177573 ^ 65 =
// 177636 and h2 stays 5381. The result names files on disk, so changing the arithmetic orphans
// existing entries.
int32_t DeskCacheUtils::StableHash(const std::string& utf8) {
    uint32_t h1 = 5381, h2 = 5381;
    auto units = ToUtf16(utf8);
    for (size_t i = 0; i < units.size(); i += 2) {
        // A zero unit ends the hash, so text after it has no effect.
        if (units[i] == 0) break;
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::string DeskCacheUtils::PathOf(const std::string& key) const {
    return m_DirPath + "/" + std::to_string(StableHash(GetKey(key)));
}

bool DeskCacheUtils::put(const std::string& key, const std::string& value) {
    std::lock_guard lock(m_Mutex);
    const std::string path = PathOf(key);
    // Writing to a temporary name leaves the old entry intact if the write fails.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        std::string data = GZIP::CompressBytes(value);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Flushed before the check so that errors from buffered data show up in the stream state.
        out.flush();
        if (!out) {
            LogUtils::e("guild cache write failed: ", tmp);
            return false;
        }
    }
    std::error_code ec;
    // The block above has closed the stream by now, and the rename replaces any earlier entry.
    fs::rename(tmp, path, ec);
    if (ec) {
        LogUtils::e("guild cache rename failed: ", path, " ", ec.message());
        return false;
    }
    return true;
}

std::string DeskCacheUtils::getString(const std::string& key) {
    std::lock_guard lock(m_Mutex);
    const std::string path = PathOf(key);
    std::ifstream in(path, std::ios::binary);
    // A missing file and an undecodable one both read as empty; only the latter is logged.
    if (!in) return "";
    std::stringstream ss;
    ss << in.rdbuf();
    auto text = GZIP::DecompressBytes(ss.str());
    if (!text) {
        LogUtils::e("guild cache entry is no gzip stream, read as empty: ", path);
        return "";
    }
    return *text;
}

int64_t DeskCacheUtils::getLong(const std::string& key, int32_t defValue) {
    std::string text = getString(key);
    size_t b = text.find_first_not_of(" \t\r\n"), e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return defValue;
    std::string_view v(text.data() + b, e - b + 1);
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    int64_t out = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole trimmed text must be a number in range: " +42 " gives 42, while "42x" or an
    // overflow gives defValue.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
        LogUtils::e("guild cache value is no 64-bit integer: ", text);
        return defValue;
    }
    return out;
}
