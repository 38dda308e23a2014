/*
 * Lets a manager change the description, join mode and minimum level, and sends them through
 * QVGuildMgr. OnOpen copies the team into the panel, and the buttons change that local state. Save
 * sends the description at once if it is empty or already known to be acceptable; otherwise it
 * waits in m_Pending until the word filter's answer reaches OnContainsComplete. A successful save
 * posts ChangeTeamInfo and closes the panel, while a failed one makes the save button usable
 * again.
 */
#include "teams/TeamEditPanel.h"

#include "app/configs/ConfigKeys.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/BadWordFilter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "teams/ChatMsgMgr.h"
#include "teams/CreateTeam.h"
#include "teams/QVGuildMgr.h"
#include "teams/TeamTool.h"
#include "ui/Tool_Display.h"
#include "ui/UIManager.h"

void TeamEditPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/Teams/TeamEditPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
    m_IsBackGroundClose = false;
}

void TeamEditPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/Btn_TeamType", [this] { OnClick_ChangeTeamType(); });
    viewparts::OnClick(*this, "Content/Btn_LevelAdd", [this] { OnClick_AddLevelCount(true); });
    viewparts::OnClick(*this, "Content/Btn_LevelSub", [this] { OnClick_AddLevelCount(false); });
    viewparts::OnClick(*this, "Content/saveBtn", [this] { OnClick_Save(); });
    // The listener captures this, so OnDestroy has to unsubscribe it with the id kept here.
    m_FilterListener = plat::BadWordFilter::Subscribe(
        [this](const std::string& text, bool bad) { OnContainsComplete(text, bad); });
}

void TeamEditPanel::OnDestroy() {
    plat::BadWordFilter::Unsubscribe(m_FilterListener);
}

void TeamEditPanel::OnContainsComplete(const std::string& originalText, bool containsBadWords) {
    // Answers are matched by text. If the player saves a second description before the first is
    // answered, m_Pending holds the second, and the answer to the first is just remembered.
    const bool waiting = m_Pending && *m_Pending == originalText;
    badWordDict[originalText] = containsBadWords;
    if (containsBadWords)
        Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Team_Create_Tip_UnSupport));
    if (waiting) {
        m_Pending.reset();
        // Sends the text that was checked, not whatever the input field holds by now.
        if (!containsBadWords) Send(originalText);
    }
}

void TeamEditPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<TeamEditPanelData>(m_OpenArgs);
    // Without panel data the previously held guildInfo stays in use.
    if (data) guildInfo = data->guildInfo;
    if (auto* img = GetComponent<plat::Image>("Content/teamIconImg"))
        img->SetSprite(Tool::GetTeamIcon(guildInfo.badge()));
    viewparts::SetText(*this, "Content/nameTMP", guildInfo.name());
    if (auto* f = GetComponent<plat::InputField>("Content/desIF"))
        f->SetTextWithoutNotify(guildInfo.description());
    // A successful save closes the panel with the button still hidden, so each opening has to
    // restore it.
    viewparts::SetActive(*this, "Content/saveBtn", true);
    viewparts::SetActive(*this, "Content/loadingGObj", false);
    // Type 1 means open, and Send maps it back as 1 for open and 2 for closed.
    isOpen = guildInfo.type() == 1;
    levelCount = static_cast<int>(guildInfo.level());
    RefreshLabels();
}

void TeamEditPanel::RefreshLabels() {
    viewparts::SetText(*this, "Content/Btn_TeamType/teamTypeTMP", TeamTool::GetTypeStr(isOpen));
    viewparts::SetText(*this, "Content/levelCountTMP", std::to_string(levelCount));
}

void TeamEditPanel::OnClick_ChangeTeamType() {
    isOpen = !isOpen;
    RefreshLabels();
}

void TeamEditPanel::OnClick_AddLevelCount(bool isAdd) {
    // StepLevel changes levelCount in place, and the labels are then redrawn from it.
    CreateTeam::StepLevel(levelCount, isAdd, LevelManager::CurrentPlusPassLevel());
    RefreshLabels();
}

void TeamEditPanel::OnClick_Save() {
    if (guildInfo.name().empty()) {
        Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Team_Create_Tip_Atleast));
        return;
    }
    auto* f = GetComponent<plat::InputField>("Content/desIF");
    const std::string des = f ? f->text() : std::string();
    // An empty description needs no filter and goes straight out.
    if (des.empty()) return Send(des);
    // A text the filter has already judged is not asked about again: an accepted one is sent, a
    // rejected one ends the save here.
    if (auto it = badWordDict.find(des); it != badWordDict.end()) {
        if (!it->second) Send(des);
        return;
    }
    // Stored before the filter is asked, so an answer that arrives during the call still finds its
    // pending text.
    m_Pending = des;
    plat::BadWordFilter::ContainsBadWords(des);
}

void TeamEditPanel::Send(const std::string& des) {
    // The button must be hidden before the request: UpdateGuildInfo can answer false inside the
    // call, and the callback then has to undo this state. Hiding it also stops a second save while
    // one is under way.
    viewparts::SetActive(*this, "Content/saveBtn", false);
    viewparts::SetActive(*this, "Content/loadingGObj", true);
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    QVGuildMgr::Instance().UpdateGuildInfo(
        guildInfo.name(), guildInfo.badge(), des, levelCount, isOpen ? 1 : 2, [this, alive](bool ok) {
            lastSaveAnswer = ok;
            if (ok) {
                ChatMsgMgr::TriggerMessage(ChatMsgCode::ChangeTeamInfo);
                UIManager::Instance().CloseUI<TeamEditPanel>(false, true);
                return;
            }
            // The reply may come after the panel is gone, so its nodes are touched only while the
            // handle is alive. The tip needs no panel and is shown either way.
            if (alive) {
                viewparts::SetActive(*this, "Content/saveBtn", true);
                viewparts::SetActive(*this, "Content/loadingGObj", false);
            }
            Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Game_NoInternet));
        });
}

void TeamEditPanel::OnClickClose() {
    UIManager::Instance().CloseUI<TeamEditPanel>(false, true);
}
