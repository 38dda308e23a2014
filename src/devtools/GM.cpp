/*
 * Keeps the debug commands in one dictionary per kind and scope, and runs buttons from keyboard
 * keys. Initialized must come first: before it, or with debugging off, the add calls change
 * nothing. Window commands also pass through Owner, which decides whose commands the window scope
 * holds.
 */
#include "devtools/GM.h"

#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "devtools/gm/GMManager.h"
#include "platform/engine/GameObject.h"
#include "platform/store/KeyValueStore.h"

void GM::Initialized() {
    for (int i = 0; i < 2; ++i) {
        actionDict[i].Clear();
        intActionDict[i].Clear();
        getActionDict[i].Clear();
        单选参数Dict[i].Clear();
    }
    s_Initialized = true;
}

// The debug object carries the flag once it exists (it is on exactly in the SDK's debug mode).
bool GM::DebugActive() {
    // A forced value wins over the debug object, and the SDK's mode counts only while that object
    // does not exist.
    if (s_DebugOverride) return *s_DebugOverride;
    if (GMManager* gm = GMManager::Instance()) return gm->gameObject()->activeSelf();
    return QuvaneSDK::IsDebugBuild();
}

bool GM::Owner(std::type_index t) {
    if (!DebugActive()) return false;
    if (!s_Initialized) {
        Log::E("GM: 调试命令在初始化之前注册");
        return false;
    }
    // The first command of another window type empties the scope: if A added two and B adds one,
    // only B's remains. Further commands of B join it.
    if (!type || *type != t) {
        ClearCommand();
        type = t;
    }
    return true;
}

void GM::AddGlobalCommand(const std::string& name, Action func) {
    if (!DebugActive() || !s_Initialized) return;
    actionDict[0].Set(name, std::move(func));
}

void GM::AddGlobalCommand(const std::string& name, GetAction getTextAction, IntAction func) {
    if (!DebugActive() || !s_Initialized) return;
    // Setter and getter share the name as key, so they are stored, and in RemoveCommand erased, as
    // a pair.
    intActionDict[0].Set(name, std::move(func));
    getActionDict[0].Set(name, std::move(getTextAction));
}

void GM::AddGlobalCommand(const std::string& name, std::vector<std::string> itemNames,
                          GetActionInt getActionInt, IntAction selectItems) {
    if (!DebugActive() || !s_Initialized) return;
    单选参数Dict[0].Set(name, {std::move(itemNames), std::move(getActionInt), std::move(selectItems)});
}

// The owner in type stays, so the same window can register again straight away.
void GM::ClearCommand() {
    actionDict[1].Clear();
    intActionDict[1].Clear();
    getActionDict[1].Clear();
    单选参数Dict[1].Clear();
}

void GM::RemoveCommand(const std::string& name) {
    if (actionDict[1].Remove(name)) return;
    if (intActionDict[1].Remove(name)) {
        getActionDict[1].Remove(name);
        return;
    }
    单选参数Dict[1].Remove(name);
}

void GM::SetDefaultCommand(const std::string& key, const std::string& value) {
    const std::string storeKey = GetQuickInstructions(key);
    // A key stored as an empty string counts as none and gets the default.
    if (plat::KeyValueStore::GetString(storeKey).empty()) plat::KeyValueStore::SetString(storeKey, value);
}

void GM::InputQuickInstructions(const std::function<bool(const std::string&)>& keyReleased) {
    if (!keyReleased) return;
    for (int scope = 0; scope < 2; ++scope) {
        // A copy: the action may change the registry.
        const auto entries = actionDict[scope].Entries();
        for (const auto& [name, action] : entries) {
            const std::string key = plat::KeyValueStore::GetString(GetQuickInstructions(name));
            // Buttons without a key are skipped; the first match ends the search, even if its
            // action is empty.
            if (key.empty() || !keyReleased(key)) continue;
            if (action) action();
            return;
        }
    }
}

void GM::ResetForTests() {
    type.reset();
    Initialized();
    // Must follow Initialized, which sets the flag to true.
    s_Initialized = false;
    s_DebugOverride.reset();
}
