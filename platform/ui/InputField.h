#pragma once
// A one-line text entry. A click focuses it; typed text and backspace go to the focused field;
// Return or a press elsewhere ends the edit (onEndEdit). characterLimit counts characters
// (UTF-8 code points), never splitting one.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace plat {

class Graphic;
class Text;

class InputField : public Component, public IPointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField& o)
        : Component(o),
          textComponent(o.textComponent),
          placeholder(o.placeholder),
          m_Text(o.m_Text),
          m_CharacterLimit(o.m_CharacterLimit),
          m_Interactable(o.m_Interactable),
          m_TextPath(o.m_TextPath),
          m_PlaceholderPath(o.m_PlaceholderPath) {}
    ~InputField() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InputField>(*this); }

    const std::string& text() const { return m_Text; }
    // Applies the character limit; raises onValueChanged when the text changes.
    void SetText(std::string_view t);
    void SetTextWithoutNotify(std::string_view t);
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int n);

    UIEvent<const std::string&>& onValueChanged() { return m_OnValueChanged; }
    UIEvent<const std::string&>& onEndEdit() { return m_OnEndEdit; }
    // Return pressed while focused: raised before the edit ends.
    UIEvent<const std::string&>& onSubmit() { return m_OnSubmit; }

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool isFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard input while focused.
    void ProcessTyped(std::string_view utf8);
    void ProcessBackspace();
    void ProcessSubmit();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    void Deserialize(const nlohmann::json& props) override;

    // The focused field, if any.
    static InputField* focused();

    // Longest prefix of s with at most n code points (n <= 0: all of s).
    static std::string_view LimitCodePoints(std::string_view s, int n);

private:
    void Apply(std::string_view t, bool notify);
    void RefreshView();

    std::string m_Text;
    int m_CharacterLimit = 0;
    bool m_Interactable = true;
    bool m_Focused = false;
    std::string m_TextPath, m_PlaceholderPath;
    UIEvent<const std::string&> m_OnValueChanged;
    UIEvent<const std::string&> m_OnEndEdit;
    UIEvent<const std::string&> m_OnSubmit;
};

}  // namespace plat
