/*
 * Holds the text of entry fields and tracks which one is being edited. One shared handle,
 * s_Focused, names the focused field, and activating a field first ends the edit of another. Typed
 * text and backspace build a new string and pass it to Apply, which limits it, stores it,
 * refreshes the view and then raises onValueChanged. Deserialize only stores the paths of the text
 * and placeholder objects; OnEnable turns them into handles.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/Text.h"

namespace plat {
namespace {
Handle<InputField> s_Focused;

// The high bits of the lead byte give the sequence length: 0xC3 >> 5 is 6, so two bytes.
size_t CodePointLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;  // stray continuation byte: count it alone
}
}  // namespace

std::string_view InputField::LimitCodePoints(std::string_view s, int n) {
    if (n <= 0) return s;
    size_t i = 0;
    // For "aéb" and n = 2, i goes to 1 and then 3, so "b" is cut and "é" stays whole.
    for (int count = 0; i < s.size() && count < n; ++count) {
        size_t len = CodePointLength(static_cast<unsigned char>(s[i]));
        if (i + len > s.size()) break;  // truncated sequence at the end: drop it
        i += len;
    }
    return s.substr(0, i);
}

InputField::~InputField() {
    if (s_Focused.Get() == this) s_Focused.Reset();
}

InputField* InputField::focused() {
    return s_Focused.Get();
}

void InputField::SetCharacterLimit(int n) {
    m_CharacterLimit = n < 0 ? 0 : n;
    // Applies the current text again so that a lower limit shortens it at once.
    Apply(m_Text, true);
}

void InputField::SetText(std::string_view t) {
    Apply(t, true);
}
void InputField::SetTextWithoutNotify(std::string_view t) {
    Apply(t, false);
}

void InputField::Apply(std::string_view t, bool notify) {
    // Copied before m_Text is assigned, because t may be a view of m_Text itself, as from
    // ProcessBackspace.
    std::string limited(LimitCodePoints(t, m_CharacterLimit));
    // Compared after limiting: typing into a full field changes nothing and raises no event.
    bool changed = limited != m_Text;
    m_Text = std::move(limited);
    RefreshView();
    if (changed && notify) m_OnValueChanged.Invoke(m_Text);
}

void InputField::RefreshView() {
    if (Text* t = textComponent.Get()) t->SetText(m_Text);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(m_Text.empty());
}

void InputField::ActivateInputField() {
    if (!m_Interactable || !isActiveAndEnabled() || !CanvasGroup::EffectiveInteractable(transform())) return;
    // The other field's onEndEdit handlers run before this field takes the focus.
    if (InputField* other = s_Focused.Get(); other && other != this) other->DeactivateInputField();
    m_Focused = true;
    s_Focused = MakeHandle(this);
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    // Cleared before the event, so a handler that deactivates the field again does not raise
    // onEndEdit twice.
    m_Focused = false;
    if (s_Focused.Get() == this) s_Focused.Reset();
    m_OnEndEdit.Invoke(m_Text);
}

void InputField::ProcessTyped(std::string_view utf8) {
    if (!m_Focused || utf8.empty()) return;
    std::string next = m_Text;
    next.append(utf8);
    Apply(next, true);
}

void InputField::ProcessBackspace() {
    if (!m_Focused || m_Text.empty()) return;
    // Steps back over continuation bytes to the lead byte: for a final "é" (0xC3 0xA9) both bytes
    // go.
    size_t i = m_Text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(m_Text[i]) & 0xC0) == 0x80) --i;
    Apply(std::string_view(m_Text).substr(0, i), true);
}

void InputField::ProcessSubmit() {
    if (!m_Focused) return;
    // A copy, so a submit handler that clears the field does not change the string being passed to
    // the handlers.
    const std::string text = m_Text;
    m_OnSubmit.Invoke(text);
}

void InputField::OnEnable() {
    auto resolve = [&](auto& h, const std::string& path) {
        // A handle that is already set wins over the path.
        if (h || path.empty()) return;
        if (Transform* t = transform()->Find(path)) {
            using T = std::remove_pointer_t<decltype(h.Get())>;
            h = MakeHandle(t->gameObject()->GetComponent<T>());
        }
    };
    resolve(textComponent, m_TextPath);
    resolve(placeholder, m_PlaceholderPath);
    RefreshView();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::Deserialize(const nlohmann::json& j) {
    m_CharacterLimit = std::max(0, ReadInt(j, "characterLimit", m_CharacterLimit));
    m_Interactable = ReadBool(j, "interactable", m_Interactable);
    m_TextPath = ReadString(j, "textComponent", m_TextPath);
    m_PlaceholderPath = ReadString(j, "placeholder", m_PlaceholderPath);
    // Needs the limit read above. No event is raised, and the view follows in OnEnable.
    m_Text = std::string(LimitCodePoints(ReadString(j, "text", m_Text), m_CharacterLimit));
}

}  // namespace plat
