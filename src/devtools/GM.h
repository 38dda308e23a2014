#pragma once
// The registry of debug commands: buttons, integer inputs (with a getter of the current value as
// text) and radio choices, in two scopes: the global scope (0), filled once at start-up, and the
// window scope (1), owned by one window type at a time and emptied when another window type
// registers. Nothing is registered unless the publisher SDK runs in debug mode. A button can be
// bound to a keyboard key kept in the store under "GM_" + its name.
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class GM {
public:
    using Action = std::function<void()>;
    using IntAction = std::function<void(int)>;
    using GetAction = std::function<std::string()>;
    using GetActionInt = std::function<int()>;
    struct 单选参数 {
        std::vector<std::string> itemNames;
        GetActionInt getActionInt;
        IntAction selectItems;
    };

    // Command name -> value, enumerated in the order the names were first added.
    template <typename V>
    class Dict {
    public:
        void Set(const std::string& name, V v) {
            for (auto& e : entries)
                if (e.first == name) {
                    e.second = std::move(v);
                    return;
                }
            entries.emplace_back(name, std::move(v));
        }
        bool Remove(const std::string& name) {
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it->first == name) {
                    entries.erase(it);
                    return true;
                }
            return false;
        }
        const V* Find(const std::string& name) const {
            for (const auto& e : entries)
                if (e.first == name) return &e.second;
            return nullptr;
        }
        void Clear() { entries.clear(); }
        size_t size() const { return entries.size(); }
        const std::vector<std::pair<std::string, V>>& Entries() const { return entries; }

    private:
        std::vector<std::pair<std::string, V>> entries;
    };

    static void Initialized();
    static bool IsInitialized() { return s_Initialized; }

    static void AddGlobalCommand(const std::string& name, Action func);
    static void AddGlobalCommand(const std::string& name, GetAction getTextAction, IntAction func);
    static void AddGlobalCommand(const std::string& name, std::vector<std::string> itemNames,
                                 GetActionInt getActionInt, IntAction selectItems);

    template <typename T>
    static void AddCommand(const std::string& name, Action func) {
        if (!Owner(typeid(T))) return;
        actionDict[1].Set(name, std::move(func));
    }
    template <typename T>
    static void AddCommand(const std::string& name, GetAction getTextAction, IntAction func) {
        if (!Owner(typeid(T))) return;
        intActionDict[1].Set(name, std::move(func));
        getActionDict[1].Set(name, std::move(getTextAction));
    }
    template <typename T>
    static void AddCommand(const std::string& name, std::vector<std::string> itemNames,
                           GetActionInt getActionInt, IntAction selectItems) {
        if (!Owner(typeid(T))) return;
        单选参数Dict[1].Set(name, {std::move(itemNames), std::move(getActionInt), std::move(selectItems)});
    }

    static void ClearCommand();
    // Window scope only: the button of that name, else the input, else the radio.
    static void RemoveCommand(const std::string& name);
    static std::string GetQuickInstructions(const std::string& name) { return "GM_" + name; }
    // Stores the quick key only when none is stored, so a developer's own key stays.
    static void SetDefaultCommand(const std::string& key, const std::string& value);
    // Runs at most one button whose stored key `keyReleased` reports released this frame; global
    // buttons first.
    static void InputQuickInstructions(const std::function<bool(const std::string&)>& keyReleased);

    // The debug object is active: only then do commands register.
    static bool DebugActive();
    // Tests and tools: force the debug object on or off (nothing: follow the SDK's debug mode).
    static void SetDebugActiveOverride(std::optional<bool> on) { s_DebugOverride = on; }

    static inline std::optional<std::type_index> type;
    static inline Dict<Action> actionDict[2];
    static inline Dict<IntAction> intActionDict[2];
    static inline Dict<GetAction> getActionDict[2];
    static inline Dict<单选参数> 单选参数Dict[2];

    // Back to the state of a new process (tests).
    static void ResetForTests();

private:
    // The owner rule of the window scope; false when nothing may be added.
    static bool Owner(std::type_index t);
    static inline bool s_Initialized = false;
    static inline std::optional<bool> s_DebugOverride;
};
