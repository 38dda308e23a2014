/*
 * Connects a text field to an integer command. Initialized stores the getter and the action and
 * shows the current value; when an edit ends, the text is parsed and either passed to the action
 * or replaced by the getter's value.
 */
#include "devtools/gm/GM_Item_输入.h"

#include <charconv>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {
// Gives an empty handle when the child is missing, so callers need only test the handle.
template <typename T>
plat::Handle<T> Child(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return plat::MakeHandle(c ? c->gameObject()->GetComponent<T>() : nullptr);
}
}  // namespace

void GM_Item_输入::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    nameTx = Child<plat::Text>(transform(), "name");
    inputField = Child<plat::InputField>(transform(), "InputField");
    if (plat::InputField* f = inputField.Get())
        f->onEndEdit().AddListener([this](const std::string&) { OnClick_ChangeEnd(); });
}

void GM_Item_输入::Initialized(const std::string& name, GM::GetAction get, GM::IntAction act) {
    Bind();
    getAction = std::move(get);
    action = std::move(act);
    if (plat::Text* t = nameTx.Get()) t->SetText(name + ": ");
    if (plat::InputField* f = inputField.Get()) f->SetTextWithoutNotify(getAction ? getAction() : std::string());
}

void GM_Item_输入::OnClick_ChangeEnd() {
    plat::InputField* f = inputField.Get();
    if (!f) return;
    const std::string text = f->text();
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "12" runs the action with 12, while "12a", " 12", "+12", an
    // empty field and a number too large for int are refused.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) {
        if (action) action(v);
        return;
    }
    f->SetTextWithoutNotify(getAction ? getAction() : std::string());
}
