#pragma once
// Small persistent cache of the guild client: one gzip file per key under "MorlixCach", named
// by a 32-bit hash of the key. Writes go through a temporary file and a rename, so a crash never
// leaves a half-written entry; an unreadable entry reads as empty and is logged.
#include <cstdint>
#include <mutex>
#include <string>

class DeskCacheUtils {
public:
    static DeskCacheUtils& Instance();
    // Folder under which "MorlixCach" and "MorlixLog" live; the persistent data folder by default.
    explicit DeskCacheUtils(const std::string& root);

    bool put(const std::string& key, const std::string& value);
    bool putLong(const std::string& key, int64_t value) { return put(key, std::to_string(value)); }
    std::string getString(const std::string& key);
    int64_t getLong(const std::string& key) { return getLong(key, -1); }
    int64_t getLong(const std::string& key, int32_t defValue);

    static std::string GetKey(const std::string& key) { return "morlixcach_" + key; }
    static int32_t StableHash(const std::string& utf8);
    std::string PathOf(const std::string& key) const;
    const std::string& dirPath() const { return m_DirPath; }

private:
    std::string m_DirPath, m_LogDirPath;
    std::mutex m_Mutex;  // one operation at a time instead of failing on a busy file
};
