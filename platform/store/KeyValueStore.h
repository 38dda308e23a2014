#pragma once
// The player's key-value store: typed int, float and string values by key, kept in one JSON
// file "prefs.json" under the persistent data folder. Loaded on first use; Save() writes the
// file atomically. An unreadable file is moved aside as "prefs.json.broken-<time>" and reported,
// and the store starts empty. Values keep their type: reading a key as another type gives the
// default. Unsaved changes are flushed when the application quits.
#include <string>
#include <string_view>

namespace plat {

class KeyValueStore {
public:
    enum class ValueType { None, Int, Float, String };

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, std::string_view value);
    static std::string GetString(const std::string& key, std::string_view defaultValue = "");
    static bool HasKey(const std::string& key);
    // The type the value under key was stored with (None when absent).
    static ValueType TypeOf(const std::string& key);
    // The value under key as text, whatever its type ("" when absent), for keeping it aside.
    static std::string ValueText(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file when anything changed since the last save; false when writing failed
    // (the changes stay pending for the next Save).
    static bool Save();
    // Saves that failed since start-up and the reason of the last one, so that a run can report
    // data it could not write instead of ending as if all were well.
    static int FailedSaves();
    static std::string LastSaveError();

    // The file in use: the override if set, else persistentDataPath()/prefs.json.
    static std::string FilePath();
    // Uses another file from the next load on (empty: back to the default); drops what is
    // loaded without saving it. For tests and tools.
    static void SetFilePath(std::string path);
    // Forgets the loaded values without saving, so the next use reads the file again
    // (a restart of the application, as far as the store can tell).
    static void Unload();
};

}  // namespace plat
