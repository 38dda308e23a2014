/*
 * Gives a debug row's handler typed access to its controls. Awake caches handles to the children,
 * and Type and Value read the controls at the moment of the call, so the handler sees what is
 * entered when the button is pressed.
 */
#include "devtools/gm/InputAndButton.h"

#include <charconv>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

void InputAndButton::Awake() {
    auto find = [this](const char* path) -> plat::GameObject* {
        plat::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (plat::GameObject* g = find("Button")) button = plat::MakeHandle(g->GetComponent<plat::Button>());
    if (plat::GameObject* g = find("Dropdown"))
        dropdown = plat::MakeHandle(g->GetComponent<plat::Dropdown>());
    if (plat::GameObject* g = find("InputField"))
        inputField = plat::MakeHandle(g->GetComponent<plat::InputField>());
}

int InputAndButton::Type() const {
    const plat::Dropdown* d = dropdown.Get();
    return d ? d->value() : 0;
}

int InputAndButton::Value() const {
    const plat::InputField* f = inputField.Get();
    const std::string text = f ? f->text() : std::string();
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Comparing end with the text's end rejects trailing characters, so "7x" is an error and not
    // 7. The returned 0 cannot be told from a typed 0, so callers must treat 0 as no valid number.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        plat::Debug::LogError("输入错误");
        return 0;
    }
    return v;
}
