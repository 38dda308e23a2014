/*
 * Shows the text from the opening arguments and holds their callback back until OnAnimatorOut,
 * which OnClickClose leads to by closing the panel.
 */
#include "ui/PromptPanel.h"

#include "platform/ui/Text.h"
#include "ui/CustomButton.h"
#include "ui/UIManager.h"

void PromptPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/PromptPanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
}

void PromptPanel::OnAwake() {
    m_ShowText = plat::MakeHandle(GetComponent<plat::Text>("Content/show_text"));
    if (auto* btn = GetComponent<plat::Button>("Content/confirm_btn"))
        btn->onClick().AddListener([this] { OnClickClose(); });
}

void PromptPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<PromptPanelData>(m_OpenArgs);
    if (!data) return;
    if (plat::Text* t = m_ShowText.Get()) {
        // size() counts bytes, not characters: ten three-byte characters make 30 and already take
        // the smaller font.
        t->fontSize = data->showText.size() < 30 ? 55.0f : 38.0f;
        t->SetText(data->showText);
    }
    m_CloseAction = data->closeAction;
    m_IsCloseAction = true;
}

void PromptPanel::OnClickClose() {
    UIManager::Instance().CloseUI<PromptPanel>(false, true);
}

void PromptPanel::OnAnimatorOut() {
    if (m_IsCloseAction && m_CloseAction) {
        m_IsCloseAction = false;
        // The callback is moved out and the member cleared before the call, so action() can reopen
        // this panel with a new callback.
        auto action = std::move(m_CloseAction);
        m_CloseAction = nullptr;
        action();
    }
}
