#include "app/DataMgrBase.h"

#include <cstdint>
#include <limits>

#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "platform/engine/Debug.h"
#include "platform/store/KeyValueStore.h"

namespace DataMgrDetail {

std::optional<nlohmann::json> ReadStored(const std::string& key, const std::string& typeName) {
    using plat::KeyValueStore;
    const auto type = KeyValueStore::TypeOf(key);
    if (type == KeyValueStore::ValueType::None) return std::nullopt;
    if (type != KeyValueStore::ValueType::String) {
        KeepBroken(
            key, KeyValueStore::ValueText(key), typeName,
            type == KeyValueStore::ValueType::Int ? "an int value, not a text" : "a float value, not a text");
        return std::nullopt;
    }
    std::string text = KeyValueStore::GetString(key, "");
    if (text.empty()) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        KeepBroken(key, text, typeName, j.is_discarded() ? "not JSON" : "not a JSON object");
        return std::nullopt;
    }
    return j;
}

void KeepBroken(const std::string& key, const std::string& text, const std::string& typeName,
                const std::string& why) {
    // Never overwrite an earlier backup: it may be the only copy of older progress.
    std::string backup = key + "_broken";
    for (int n = 2; plat::KeyValueStore::HasKey(backup); ++n) backup = key + "_broken" + std::to_string(n);
    plat::KeyValueStore::SetString(backup, text);
    // The broken record goes once it is kept: the next start must not keep it aside again.
    plat::KeyValueStore::DeleteKey(key);
    plat::KeyValueStore::Save();
    // Written in every build: a lost record must be visible in the field logs.
    plat::Debug::LogError("data manager " + typeName + ": saved record under " + key + " is unreadable (" +
                          why + "); kept under " + backup + ", starting from a fresh record");
}

void Write(const std::string& key, const nlohmann::json& record) {
    std::string text = record.dump();
    plat::KeyValueStore::SetString(key, text);
    QuvaneSDK::CASaveLocal(key, text);
}

namespace {
using json = nlohmann::json;

bool IsWhole(const json& v) {
    return v.is_number_integer() || v.is_number_unsigned();
}
// Two whole numbers by value (nlohmann's own == takes 2^64-1 and -1 for equal).
bool SameNumber(const json& a, const json& b) {
    if (!IsWhole(a) || !IsWhole(b)) return false;
    const bool au = a.is_number_unsigned(), bu = b.is_number_unsigned();
    if (!au && !bu) return a.get<int64_t>() == b.get<int64_t>();
    if (au && bu) return a.get<uint64_t>() == b.get<uint64_t>();
    const json& s = au ? b : a;
    const json& u = au ? a : b;
    return s.get<int64_t>() >= 0 && static_cast<uint64_t>(s.get<int64_t>()) == u.get<uint64_t>();
}

// The stored whole numbers that the manager read back as another value.
void FindNarrowed(const json& stored, const json& back, const json::json_pointer& at,
                  std::vector<json::json_pointer>& out) {
    if (stored.is_object() && back.is_object()) {
        for (auto it = stored.begin(); it != stored.end(); ++it)
            if (auto b = back.find(it.key()); b != back.end()) FindNarrowed(*it, *b, at / it.key(), out);
    } else if (stored.is_array() && back.is_array() && stored.size() == back.size()) {
        for (size_t i = 0; i < stored.size(); ++i) FindNarrowed(stored[i], back[i], at / i, out);
    } else if (IsWhole(stored) && IsWhole(back) && !SameNumber(stored, back)) {
        out.push_back(at);
    }
}

// A field's integer type, told apart by what a value becomes when it is read into it.
struct IntRange {
    int64_t lo;
    uint64_t hi;
    int64_t (*wrap)(const json&);
};
template <class I>
IntRange RangeOf() {
    return {static_cast<int64_t>(std::numeric_limits<I>::min()),
            static_cast<uint64_t>(std::numeric_limits<I>::max()), [](const json& v) {
                return v.is_number_unsigned() ? static_cast<int64_t>(static_cast<I>(v.get<uint64_t>()))
                                              : static_cast<int64_t>(static_cast<I>(v.get<int64_t>()));
            }};
}

// Whether the field at `at` holds both ends of r: then r is (at least) the field's range.
bool HoldsRange(const json& stored, const json::json_pointer& at, const IntRange& r,
                const DataMgrDetail::RoundTrip& roundTrip) {
    for (const json& end : {json(r.lo), json(r.hi)}) {
        json probe = stored;
        probe[at] = end;
        try {
            const json back = roundTrip(probe);
            if (!back.contains(at) || !SameNumber(back[at], end)) return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}
}  // namespace

bool ClampNarrowedNumbers(json& stored, const json& back, const RoundTrip& roundTrip, const std::string& key,
                          const std::string& typeName) {
    std::vector<json::json_pointer> narrowed;
    FindNarrowed(stored, back, json::json_pointer(), narrowed);
    bool clamped = false;
    // Widest first: a value wraps alike in every narrower type whose range also fails to hold it.
    static const IntRange kRanges[] = {RangeOf<int64_t>(),  RangeOf<uint32_t>(), RangeOf<int32_t>(),
                                       RangeOf<uint16_t>(), RangeOf<int16_t>(),  RangeOf<uint8_t>(),
                                       RangeOf<int8_t>()};
    for (const auto& at : narrowed) {
        const json value = stored[at];
        for (const IntRange& r : kRanges) {
            // A field that read the value as something else than its wrapped bits changed it on
            // purpose (its reader's own rule): that is left alone.
            if (!back.contains(at) || !SameNumber(back[at], json(r.wrap(value)))) continue;
            if (!HoldsRange(stored, at, r, roundTrip)) continue;
            const bool high =
                value.is_number_unsigned() ? value.get<uint64_t>() > r.hi : value.get<int64_t>() > 0;
            stored[at] = high ? json(r.hi) : json(r.lo);
            clamped = true;
            // Written in every build: a player's count changed on reading must be visible in the logs.
            plat::Debug::LogError("data manager " + typeName + ": saved value " + at.to_string() + " under " +
                                  key + " is " + value.dump() + ", outside " + std::to_string(r.lo) + ".." +
                                  std::to_string(r.hi) + "; read as " + stored[at].dump());
            break;
        }
    }
    return clamped;
}

void LogNoType(const std::string& typeName) {
    Log::E("没有查找到合适的DataMgrType值", typeName);
}

}  // namespace DataMgrDetail
