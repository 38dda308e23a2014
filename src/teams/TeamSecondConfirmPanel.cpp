/*
 * Fills a confirm dialog from the data given to Show and runs its stored action on yes. OnOpen
 * reads the data back from the open arguments and keeps the action; the no and close buttons both
 * lead to OnClickClose, which closes without running it.
 */
#include "teams/TeamSecondConfirmPanel.h"

#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "ui/UIManager.h"

void TeamSecondConfirmPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/Teams/TeamSecondConfirmPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
    m_IsBackGroundClose = false;
}

void TeamSecondConfirmPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Btn_Yes", [this] { OnClick_Yes(); });
    viewparts::OnClick(*this, "Content/Btn_No", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void TeamSecondConfirmPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<TeamSecondConfirmPanelData>(m_OpenArgs);
    if (!data) return;
    viewparts::SetText(*this, "Content/title_text", data->titleStr);
    viewparts::SetText(*this, "Content/TMP_Des", data->desStr);
    // A label left unset, as by the three-argument constructor, falls back to the localized
    // default.
    viewparts::SetText(*this, "Content/Btn_Yes/start_text",
                       data->yesStr ? *data->yesStr : UtilsString::LanguageText(Language_Key::Team_Btn_Yes));
    viewparts::SetText(*this, "Content/Btn_No/start_text",
                       data->noStr ? *data->noStr : UtilsString::LanguageText(Language_Key::Team_Btn_No));
    m_Yes = data->yesAction;
}

void TeamSecondConfirmPanel::OnClick_Yes() {
    // The local copy keeps the action alive while it runs: it may open this dialog again, as the
    // kick question of TeamTips does, and OnOpen then overwrites m_Yes.
    auto yes = m_Yes;
    UIManager::Instance().CloseUI<TeamSecondConfirmPanel>(false, true);
    if (yes) yes();
}

void TeamSecondConfirmPanel::OnClickClose() {
    UIManager::Instance().CloseUI<TeamSecondConfirmPanel>(false, true);
}

void TeamSecondConfirmPanel::Show(std::shared_ptr<TeamSecondConfirmPanelData> data) {
    UIManager::Instance().OpenUI<TeamSecondConfirmPanel>(std::move(data));
}
