/*
 * Fills one team row and decides what its button does. Initialized stores a copy of the team, and
 * both the drawing of the button and the click ask JoinTeam::IsPending about that copy. The
 * pending mark is not kept in the row, so a redraw picks up an application made since the last
 * one.
 */
#include "teams/Item_JoinTeam.h"

#include "app/configs/ConfigKeys.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "teams/JoinTeam.h"
#include "teams/TeamInfoPanel.h"
#include "ui/Tool_Display.h"
#include "ui/UIManager.h"
#include "ui/UtilsUI.h"

namespace {
template <typename C>
plat::Handle<C> Part(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? plat::MakeHandle(t->gameObject()->GetComponent<C>()) : plat::Handle<C>{};
}
}  // namespace

void Item_JoinTeam::Awake() {
    Bind();
}

// Initialized may come before Awake or OnEnable, so each of them calls this; the flag keeps the
// click listener single.
void Item_JoinTeam::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::GameObject* go = gameObject();
    teamIconImg = Part<plat::Image>(go, "teamIconImg");
    nameTMP = Part<plat::Text>(go, "nameTMP");
    progressTMP = Part<plat::Text>(go, "progressTMP");
    btnBackgroundImg = Part<plat::Image>(go, "viewBtn");
    btnTMP = Part<plat::Text>(go, "viewBtn/btnTMP");
    if (auto b = Part<plat::Button>(go, "viewBtn"); b.Get())
        b->onClick().AddListener([this] { OnClick_View(); });
}

void Item_JoinTeam::OnEnable() {
    Bind();
    // Registered only while the row is enabled and disposed in OnDisable, so a disabled row gets
    // no language events.
    m_Lang = TypeEventSystem::Register<EventType::UpdateLangUage>(this, &Item_JoinTeam::UpdateLangUage);
}

void Item_JoinTeam::OnDisable() {
    m_Lang.Dispose();
}

void Item_JoinTeam::Initialized(const gp::GuildInfo& info) {
    Bind();
    guildInfo = info;
    if (plat::Text* t = nameTMP.Get()) t->SetText(info.name());
    if (plat::Image* img = teamIconImg.Get()) img->SetSprite(Tool::GetTeamIcon(info.badge()));
    // The limit is fixed text: a team with 12 members reads "12/50".
    if (plat::Text* t = progressTMP.Get()) t->SetText(std::to_string(info.count()) + "/50");
    UpdateButton();
}

void Item_JoinTeam::UpdateButton() {
    const bool pending = JoinTeam::IsPending(guildInfo);
    UtilsUI::SetGrey(btnBackgroundImg.Get(), pending);
    if (plat::Text* t = btnTMP.Get())
        t->SetText(UtilsString::LanguageText(pending ? Language_Key::Team_Btn_Pending
                                                     : Language_Key::Team_Btn_View));
}

void Item_JoinTeam::UpdateLangUage(const EventType::UpdateLangUage&) {
    UpdateButton();
}

// Asks for the pending state again rather than relying on the drawn button, because the shared
// marks can change after the last UpdateButton.
void Item_JoinTeam::OnClick_View() {
    if (JoinTeam::IsPending(guildInfo)) {
        Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Team_Join_Tip_Wait));
        return;
    }
    UIManager::Instance().OpenUI<TeamInfoPanel>(std::make_shared<TeamInfoPanelData>(guildInfo));
}
