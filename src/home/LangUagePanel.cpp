/*
 * Gathers the language cells once at awake, and on each opening hands them a callback that redraws
 * the marks of the whole grid. A cell's tap comes back through the static ChangeLanguage, which
 * waits for the font step; ApplyLanguage then stores the language, runs that callback and
 * broadcasts the change. Loading can outlast the panel, so the callback holds a handle to it and
 * does nothing once the panel is gone.
 */
#include "home/LangUagePanel.h"

#include "app/GameStart.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "home/LangUageItem.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIManager.h"

void LangUagePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/LangUagePanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
    m_IsBackGroundClose = false;
}

void LangUagePanel::OnAwake() {
    if (plat::GameObject* grid = GetGameObject("Content/Grid")) {
        plat::Transform* t = grid->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            plat::GameObject* cell = t->GetChild(i)->gameObject();
            // A cell that is off at awake stays out of the list, so it gets neither the callback
            // nor a mark update even if it is switched on later.
            if (!cell->activeSelf()) continue;
            if (auto* item = cell->GetComponent<LangUageItem>())
                m_LangUageList.push_back(plat::MakeHandle(item));
        }
    }
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void LangUagePanel::OnOpen() {
    plat::Handle<LangUagePanel> self = plat::MakeHandle(this);
    for (auto& h : m_LangUageList)
        if (LangUageItem* item = h.Get()) {
            item->m_OnClickBtn = [self] {
                if (LangUagePanel* p = self.Get()) p->RefreshMarks();
            };
            item->SetSelect();
        }
}

void LangUagePanel::RefreshMarks() {
    for (auto& h : m_LangUageList)
        if (LangUageItem* item = h.Get()) item->SetSelect();
}

void LangUagePanel::OnClickClose() {
    UIManager::Instance().CloseUI<LangUagePanel>();
}

void LangUagePanel::ChangeLanguage(LangUageEnum lang, std::function<void()> refresh) {
    Tool::LoadLangUageFontAsset(lang, [lang, refresh = std::move(refresh)](bool loaded) {
        if (loaded) ApplyLanguage(lang, refresh);
    });
}

void LangUagePanel::ApplyLanguage(LangUageEnum lang, const std::function<void()>& refresh) {
    if (PlayerDataMgr* player = PlayerDataMgr::Instance()) player->LangUage = lang;
    // Must come before refresh: SetSelect compares each cell with CurrentLanguage, and in the
    // other order the mark would stay on the old cell.
    LanguageText::SetCurrentLanguage(lang);
    QuvaneSDK::AIHelpLanguage(GameStart::HelpDeskLanguage(lang));
    if (refresh) refresh();
    Log::I("切换语言 ", LanguageText::LanguageName(lang));
    // Open views redraw now; the view manager marks the windows of its back-list so that one
    // brought back later reruns its opening step.
    TypeEventSystem::Send(EventType::UpdateLangUage{});
}
