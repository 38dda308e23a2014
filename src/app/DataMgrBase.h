#pragma once
// Base of every persistent data manager: one lazily loaded instance per manager type, stored as
// one JSON text in the key-value store under the two-character key of its E_DataMgrType value,
// staged in the SDK's cloud archive on every save. Each live instance saves on
// EventType::SaveDataMgr and is dropped on EventType::RefreshDataMgr, so the next use reads the
// store again.
//
// A manager lists its saved fields with
//   NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayerDataMgr, key, notFirstLogin, login, ...)
// so members missing from a stored text keep the values of a newly constructed manager.
//
// A stored record that cannot be read (not JSON, not an object, a field of the wrong type, or
// stored as a number instead of a text) is not thrown away: it is kept under "<key>_broken" (see
// DataMgrDetail::KeepBroken), an error is logged, the broken record is removed from its key, and
// the manager starts fresh (its next save writes the fresh record there). A whole number too
// large or too small for its field is clamped to the field's range with a logged error (see
// DataMgrDetail::ClampNarrowedNumbers), never read as its wrapped low bits.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/E_DataMgrType.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/TypeName.h"
#include "platform/store/KeyValueStore.h"

namespace DataMgrDetail {
// The stored object under key, or none when absent, empty or unreadable (then kept aside).
std::optional<nlohmann::json> ReadStored(const std::string& key, const std::string& typeName);
// Keeps an unreadable text under a backup key, flushes the store and logs the error.
void KeepBroken(const std::string& key, const std::string& text, const std::string& typeName,
                const std::string& why);
// Stores the text under key and stages it for the cloud copy.
void Write(const std::string& key, const nlohmann::json& record);
void LogNoType(const std::string& typeName);
// Reads a record into a fresh manager and writes it back: the fields as the manager holds them.
using RoundTrip = std::function<nlohmann::json(const nlohmann::json&)>;
// Whole numbers of the stored record that the manager's fields cannot hold (a count of 2^40 in a
// 32-bit field, which would read as its low bits) are clamped in the record to the range of their
// field, each with a logged error, instead of wrapping round. True when one was clamped (the
// record is then to be read again). back is the record as the manager read it.
bool ClampNarrowedNumbers(nlohmann::json& stored, const nlohmann::json& back, const RoundTrip& roundTrip,
                          const std::string& key, const std::string& typeName);
}  // namespace DataMgrDetail

template <class T>
class DataMgrBase {
public:
    // The store key of this manager; saved with the record and set after every load or creation.
    std::string key;

    DataMgrBase() = default;
    DataMgrBase(const DataMgrBase&) = delete;
    DataMgrBase& operator=(const DataMgrBase&) = delete;
    virtual ~DataMgrBase() = default;

    // The live manager, loaded or created on first use; nullptr (logged) for a type without an
    // E_DataMgrType member.
    static T* Instance() {
        if (_instance) return _instance.get();
        int v = GetEnumIndex();
        const std::string typeName = TypeNameOf<T>();
        if (v < 0) {
            DataMgrDetail::LogNoType(typeName);
            return nullptr;
        }
        const std::string k = DataMgrKey(v);
        std::unique_ptr<T> inst;
        if (auto stored = DataMgrDetail::ReadStored(k, typeName)) {
            try {
                inst = std::make_unique<T>();
                stored->get_to(*inst);
                const DataMgrDetail::RoundTrip roundTrip = [](const nlohmann::json& j) {
                    T probe;
                    j.get_to(probe);
                    return nlohmann::json(static_cast<const T&>(probe));
                };
                if (DataMgrDetail::ClampNarrowedNumbers(*stored, nlohmann::json(static_cast<const T&>(*inst)),
                                                        roundTrip, k, typeName)) {
                    inst = std::make_unique<T>();
                    stored->get_to(*inst);
                }
            } catch (const std::exception& e) {
                inst.reset();
                DataMgrDetail::KeepBroken(k, plat::KeyValueStore::GetString(k, ""), typeName, e.what());
            }
        }
        _instance = std::move(inst);
        if (!_instance) {
            _instance = std::make_unique<T>();
            static_cast<DataMgrBase*>(_instance.get())->Initialize();
        }
        T* t = _instance.get();
        DataMgrBase* base = t;  // the hooks are protected in the managers
        base->RegisterEvent();
        base->OnEnter();
        t->key = k;
        return t;
    }
    static bool IsLive() { return _instance != nullptr; }

    static int GetEnumIndex() { return DataMgrEnumIndex(TypeNameOf<T>()); }

    // Writes this manager's record to the store and to the cloud archive; nothing without a key.
    virtual void Save() {
        if (key.empty()) return;
        nlohmann::json j = static_cast<const T&>(*this);
        DataMgrDetail::Write(key, j);
    }

    // Drops the live instance, as the reload event does.
    static void ReloadData() {
        if (_instance) static_cast<DataMgrBase*>(_instance.get())->Drop();
    }

protected:
    virtual void Initialize() {}
    virtual void OnEnter() {}
    virtual void RegisterEvent() {
        m_SaveHandle = TypeEventSystem::Register<EventType::SaveDataMgr>(this, &DataMgrBase::OnSaveDataMgr);
        m_RefreshHandle =
            TypeEventSystem::Register<EventType::RefreshDataMgr>(this, &DataMgrBase::OnRefreshDataMgr);
    }

private:
    void OnSaveDataMgr(const EventType::SaveDataMgr&) { Save(); }
    void OnRefreshDataMgr(const EventType::RefreshDataMgr&) { Drop(); }
    void Drop() {
        m_SaveHandle.Dispose();
        m_RefreshHandle.Dispose();
        // Whoever still holds the old instance keeps a detached copy that is never saved again;
        // it stays allocated so such a holder never dangles.
        if (_instance.get() == this) s_Detached.push_back(std::move(_instance));
    }

    TypeEventUnregister<EventType::SaveDataMgr> m_SaveHandle;
    TypeEventUnregister<EventType::RefreshDataMgr> m_RefreshHandle;
    static inline std::unique_ptr<T> _instance;
    static inline std::vector<std::unique_ptr<T>> s_Detached;
};
