/*
 * Keeps typed values in a map in memory and mirrors them to a JSON file. The getters, setters and
 * delete calls lock the one mutex and go through Use, which installs the quit and reset hooks and
 * reads the file the first time. Changes only touch the map and raise the dirty flag; Save turns
 * the whole map into text and replaces the file. Helpers that work on the shared state expect the
 * mutex to be held already, except SetValue and GetValue, which take it themselves. The mutex is
 * not recursive, so code holding it must not call a public method.
 */
#include "platform/store/KeyValueStore.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/FileIO.h"

namespace plat {
namespace {
namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// File layout: {"version": 1, "values": {"key": {"type": "int", "value": 3}, ...}}.
constexpr int kFormatVersion = 1;

// Everything here is guarded by mutex. The map mirrors the file only while loaded is true, and
// dirty means it holds something the file does not. quitListener is 0 while no listener is
// registered. The two save-failure fields are never reset, so they outlive Unload, SetFilePath and
// a later save that succeeds.
struct State {
    std::mutex mutex;
    std::string overridePath;
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value> values;
    int quitListener = 0;
    bool resetHooked = false;
    int failedSaves = 0;
    std::string lastSaveError;
};

// Built on first call, so the store also works when another file's static initialiser uses it.
State& S() {
    static State s;
    return s;
}

// The override is looked up on each call, so a path set by SetFilePath counts for the next load
// and the next save alike.
std::string PathLocked() {
    if (!S().overridePath.empty()) return S().overridePath;
    return (fs::path(Application::persistentDataPath()) / "prefs.json").string();
}

// Keeps the unreadable file for a human to look at: moved aside when nothing of it could be
// loaded, copied when the readable part is loaded (the next save replaces the original).
void KeepAside(const fs::path& file, bool move, const std::string& why) {
    std::string error;
    if (auto aside = FileIO::KeepAside(file, move, &error))
        Debug::LogError("KeyValueStore: " + file.string() + " is broken (" + why + "); kept as " +
                        aside->string());
    else
        Debug::LogError("KeyValueStore: " + file.string() + " is broken (" + why +
                        ") and could not be kept aside: " + error);
}

std::optional<Value> ReadEntry(const nlohmann::json& e) {
    if (!e.is_object()) return std::nullopt;
    auto t = e.find("type");
    auto v = e.find("value");
    if (t == e.end() || v == e.end() || !t->is_string()) return std::nullopt;
    const std::string& type = t->get_ref<const std::string&>();
    // A number with a fraction part, even 3.0, is not an integer to the JSON library and makes an
    // "int" entry unreadable.
    if (type == "int" && v->is_number_integer()) {
        auto i = v->get<long long>();
        // Read wide first, so that 3000000000 is refused here instead of being cut down to some
        // other int.
        if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
        return Value(static_cast<int>(i));
    }
    if (type == "float") {
        // Any JSON number will do, so a float written by hand as 3 instead of 3.0 still loads.
        if (v->is_number()) return Value(v->get<float>());
        if (v->is_string()) {  // non-finite values, which JSON numbers cannot hold
            const auto& s = v->get_ref<const std::string&>();
            if (s == "NaN") return Value(std::numeric_limits<float>::quiet_NaN());
            if (s == "Infinity") return Value(std::numeric_limits<float>::infinity());
            if (s == "-Infinity") return Value(-std::numeric_limits<float>::infinity());
        }
        return std::nullopt;
    }
    if (type == "string" && v->is_string()) return Value(v->get<std::string>());
    return std::nullopt;
}

// The inverse of ReadEntry: the type names and the three texts for non-finite floats must match
// there, or saved values are skipped on the next load. The nested braces become a JSON object
// because each inner pair starts with a string.
nlohmann::json WriteEntry(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return {{"type", "int"}, {"value", *i}};
    if (auto* f = std::get_if<float>(&v)) {
        if (std::isnan(*f)) return {{"type", "float"}, {"value", "NaN"}};
        if (std::isinf(*f)) return {{"type", "float"}, {"value", *f > 0 ? "Infinity" : "-Infinity"}};
        return {{"type", "float"}, {"value", *f}};
    }
    return {{"type", "string"}, {"value", std::get<std::string>(v)}};
}

void LoadFile(const fs::path& file) {
    auto& s = S();
    std::error_code ec;
    // Done before the check for the file itself, so leftovers go even when the very first save was
    // cut short and no store file exists.
    if (const int stale = FileIO::RemoveStaleTemps(file); stale > 0)
        Debug::LogWarning("KeyValueStore: removed " + std::to_string(stale) + " temporary file(s) of " +
                          file.string() + " that interrupted saves left");
    if (!fs::exists(file, ec)) return;  // first run: empty store
    std::string error;
    auto text = FileIO::ReadAll(file, FileIO::MaxPlayerFileBytes, &error);
    if (!text) {
        // After the move the values stay empty and dirty stays false, so no new file is written
        // until something changes.
        KeepAside(file, true, error);
        return;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which has to be tested
    // before anything else is asked of root.
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("values") || !root["values"].is_object()) {
        KeepAside(file, true, root.is_discarded() ? "not valid JSON" : "not a store file");
        return;
    }
    int bad = 0;
    for (auto& [key, entry] : root["values"].items()) {
        // One unreadable entry costs only itself. With {"a": good, "b": bad} the map gets "a", bad
        // becomes 1 and the file is copied, not moved.
        if (auto v = ReadEntry(entry))
            s.values.emplace(key, std::move(*v));
        else
            ++bad;
    }
    if (bad > 0) {
        KeepAside(file, false, std::to_string(bad) + " unreadable value(s) skipped");
        // The next save writes the readable part back, so the file is kept aside only once.
        s.dirty = true;
    }
}

void InstallHooksLocked() {
    auto& s = S();
    // Hooked once per process: the reset hook only zeroes quitListener, and the next Use then
    // registers a new listener.
    if (!s.resetHooked) {
        s.resetHooked = true;
        // Engine::Reset drops every quit listener; ours comes back on the next use.
        Engine::OnReset([] {
            std::lock_guard lock(S().mutex);
            S().quitListener = 0;
        });
    }
    // Save locks the mutex itself, so the listener must run when this thread does not hold it.
    if (s.quitListener == 0) s.quitListener = Application::AddQuitListener([] { KeyValueStore::Save(); });
}

State& Use() {
    auto& s = S();
    InstallHooksLocked();
    if (!s.loaded) {
        // Set before the file is read, so a file that fails to load is reported once and not tried
        // again on each access. dirty is cleared before LoadFile too, because LoadFile raises it
        // when it has skipped entries; clearing it afterwards would lose that request to rewrite
        // the file.
        s.loaded = true;
        s.dirty = false;
        s.values.clear();
        LoadFile(PathLocked());
    }
    return s;
}

// Strings go into a JSON file, which must be UTF-8: invalid bytes are replaced (and reported)
// here, so that one bad value can never make the whole file unwritable.
std::string CleanUtf8(std::string_view value, const std::string& key) {
    // The dump serves only as a test, since it throws on invalid UTF-8. The repair dumps again
    // with replacement and parses the result back into a plain string: "a" followed by the byte FF
    // comes back as "a" and U+FFFD, four bytes in place of two.
    try {
        (void)nlohmann::json(std::string(value)).dump();
        return std::string(value);
    } catch (const nlohmann::json::exception&) {
        Debug::LogError("KeyValueStore: value of \"" + key + "\" is not valid UTF-8; invalid bytes replaced");
        std::string dumped =
            nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return nlohmann::json::parse(dumped).get<std::string>();
    }
}

template <typename T>
void SetValue(const std::string& key, T value) {
    std::lock_guard lock(S().mutex);
    auto& s = Use();
    auto it = s.values.find(key);
    // Setting what is already stored leaves dirty alone, so a caller may set the same value often
    // without causing a write at the next Save.
    if (it != s.values.end() && std::holds_alternative<T>(it->second) && std::get<T>(it->second) == value)
        return;
    s.values.insert_or_assign(key, Value(std::move(value)));
    s.dirty = true;
}

template <typename T>
T GetValue(const std::string& key, T def) {
    std::lock_guard lock(S().mutex);
    auto& s = Use();
    auto it = s.values.find(key);
    // Nothing is converted: a key stored as int 3 gives the float getter's default, not 3.0.
    if (it == s.values.end() || !std::holds_alternative<T>(it->second)) return def;
    return std::get<T>(it->second);
}
}  // namespace

void KeyValueStore::SetInt(const std::string& key, int value) {
    SetValue<int>(key, value);
}
int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    return GetValue<int>(key, defaultValue);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(S().mutex);
    auto& s = Use();
    // NaN never equals itself, so compare bits to avoid a needless dirty flag.
    auto it = s.values.find(key);
    if (it != s.values.end() && std::holds_alternative<float>(it->second)) {
        float old = std::get<float>(it->second);
        if (old == value || (std::isnan(old) && std::isnan(value))) return;
    }
    // Also reached when the key holds another type: setting 1.0 over a stored int 1 turns the
    // entry into a float and marks the store dirty.
    s.values.insert_or_assign(key, Value(value));
    s.dirty = true;
}
float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    return GetValue<float>(key, defaultValue);
}

void KeyValueStore::SetString(const std::string& key, std::string_view value) {
    // The argument is evaluated first, so the cleaning runs before SetValue takes the lock.
    // SetValue compares the cleaned text, so setting the same invalid string twice marks the store
    // dirty once at most.
    SetValue<std::string>(key, CleanUtf8(value, key));
}
std::string KeyValueStore::GetString(const std::string& key, std::string_view defaultValue) {
    return GetValue<std::string>(key, std::string(defaultValue));
}

bool KeyValueStore::HasKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    return Use().values.count(key) > 0;
}

KeyValueStore::ValueType KeyValueStore::TypeOf(const std::string& key) {
    std::lock_guard lock(S().mutex);
    auto& s = Use();
    auto it = s.values.find(key);
    if (it == s.values.end()) return ValueType::None;
    if (std::holds_alternative<int>(it->second)) return ValueType::Int;
    if (std::holds_alternative<float>(it->second)) return ValueType::Float;
    return ValueType::String;
}

std::string KeyValueStore::ValueText(const std::string& key) {
    std::lock_guard lock(S().mutex);
    auto& s = Use();
    auto it = s.values.find(key);
    if (it == s.values.end()) return {};
    if (auto* str = std::get_if<std::string>(&it->second)) return *str;
    // Numbers appear as they do in the file, 3 or 0.5. A non-finite float is a JSON string there,
    // so its text includes the quotes.
    return WriteEntry(it->second)["value"].dump();
}

void KeyValueStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    auto& s = Use();
    if (s.values.erase(key) > 0) s.dirty = true;
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(S().mutex);
    auto& s = Use();
    // Must be asked before the clear. Emptying a store that is already empty causes no write.
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
}

bool KeyValueStore::Save() {
    std::lock_guard lock(S().mutex);
    auto& s = S();
    // Uses S() and not Use(), so saving a store nobody has touched neither reads the file nor
    // creates one.
    if (!s.loaded || !s.dirty) return true;
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, v] : s.values) values[key] = WriteEntry(v);
    nlohmann::json root = {{"version", kFormatVersion}, {"values", std::move(values)}};
    std::string text;
    try {
        text = root.dump();
    } catch (const nlohmann::json::exception&) {
        // Only a key can still hold invalid UTF-8 here; writing it mangled beats losing the file.
        Debug::LogError("KeyValueStore: a key is not valid UTF-8; invalid bytes replaced on save");
        text = root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    fs::path file = PathLocked();
    std::error_code ec;
    // A failure here is not looked at, because the write below then fails as well and reports why.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (!FileIO::WriteAtomically(file, text, &error)) {
        Debug::LogError("KeyValueStore: save failed: " + error);
        ++s.failedSaves;
        s.lastSaveError = file.string() + ": " + error;
        return false;
    }
    // Reached only after a complete write. The lock is held from the copying of the values to this
    // point, so no change from another thread can slip in between and be marked as saved.
    s.dirty = false;
    return true;
}

int KeyValueStore::FailedSaves() {
    std::lock_guard lock(S().mutex);
    return S().failedSaves;
}

std::string KeyValueStore::LastSaveError() {
    std::lock_guard lock(S().mutex);
    return S().lastSaveError;
}

std::string KeyValueStore::FilePath() {
    std::lock_guard lock(S().mutex);
    return PathLocked();
}

// The new file is not read here; the next access does that. Call Save first if pending changes
// should reach the old file, because they are dropped.
void KeyValueStore::SetFilePath(std::string path) {
    std::lock_guard lock(S().mutex);
    S().overridePath = std::move(path);
    S().loaded = false;
    S().dirty = false;
    S().values.clear();
}

void KeyValueStore::Unload() {
    std::lock_guard lock(S().mutex);
    S().loaded = false;
    S().dirty = false;
    S().values.clear();
}

}  // namespace plat
