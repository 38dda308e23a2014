#pragma once
// Small helpers the result and pause panels share to reach their template's children by path.
#include <functional>
#include <string>
#include <string_view>

#include "core/VornObject.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace viewparts {

inline void SetActive(VornObject& v, std::string_view path, bool on) {
    if (plat::GameObject* go = v.GetGameObject(path)) go->SetActive(on);
}
inline bool IsActive(VornObject& v, std::string_view path) {
    plat::GameObject* go = v.GetGameObject(path);
    return go && go->activeSelf();
}
inline void SetText(VornObject& v, std::string_view path, const std::string& text) {
    if (auto* t = v.GetComponent<plat::Text>(path)) t->SetText(text);
}
inline void OnClick(VornObject& v, std::string_view path, std::function<void()> fn) {
    if (auto* b = v.GetComponent<plat::Button>(path)) b->onClick().AddListener(std::move(fn));
}

// "x" and a count, as reward counts show (built in place: GCC 12 warns falsely on a literal
// joined to a temporary string).
inline std::string CountX(int n) {
    std::string s = "x";
    s += std::to_string(n);
    return s;
}

}  // namespace viewparts
