/*
 * Builds one cell per avatar row when the view awakes, then keeps a pending choice in selectId
 * that reaches the profile only through OnClick_Save. OnOpen sets the choice back to the stored
 * head, so an unsaved one is dropped. Taps go through OnClickCell, which passes only gained
 * avatars on to Select. The name text follows ChangeName events, so a rename made in
 * EnterNamePanel shows here while this panel stays open.
 */
#include "home/ChangeHeadPanel.h"

#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/configs/AvatarConfig.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "home/EnterNamePanel.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/UtilsUI.h"

void ChangeHeadPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/ChangeHeadPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
}

// Four ids have an event tip of their own; any other id falls through to the shooter tip, so an
// avatar gained in a new way needs its own case here.
const char* ChangeHeadPanel::LockedTipKey(int id) {
    switch (id) {
        case 17:
            return "Avatar_ChameleonEventUnlock";
        case 15:
            return "Avatar_SnowmanEventUnlock";
        case 14:
            return "Avatar_BirdEventUnlock";
        case 18:
            return "Avatar_TempleEventUnlock";
        default:
            return "Avatar_ShooterUnlock";
    }
}

void ChangeHeadPanel::OnAwake() {
    plat::GameObject* cell = GetGameObject("Content/HeadIcon");
    plat::GameObject* grid = GetGameObject("Content/Scroll View");
    bool first = true;
    if (cell && grid)
        for (const AvatarConfigData& row : AvatarConfig::Instance().dataArray) {
            const int id = row.picId;
            plat::GameObject* c = plat::GameObject::Instantiate(*cell, grid->transform());
            c->SetActive(true);
            c->SetName("HeadIcon_" + std::to_string(id));
            const bool gained = Tool::IsGainHeadIcon(id);
            if (plat::Transform* icon = c->transform()->Find("Icon"))
                if (auto* img = icon->gameObject()->GetComponent<plat::Image>()) {
                    img->SetSprite(Tool::GetHeadIconPath(std::to_string(id)));
                    UtilsUI::SetGrey(img, !gained);
                }
            if (plat::Transform* bg = c->transform()->Find("baseBg"))
                UtilsUI::SetGrey(bg->gameObject()->GetComponent<plat::Image>(), !gained);
            // The id is captured by value, so each cell keeps its own avatar after the loop has
            // moved on.
            if (auto* b = c->GetComponent<plat::Button>())
                b->onClick().AddListener([this, id] { OnClickCell(id); });
            headIcons[id] = plat::MakeHandle(c);
            // The first row's id is what Select falls back to.
            if (first) firstId = id;
            first = false;
        }
    // The template is hidden once the copies exist; each copy was switched on by itself, so they
    // stay visible.
    if (cell) cell->SetActive(false);
    selectMarker = plat::MakeHandle(GetGameObject("Content/Select"));
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/NamePanel/Image", [this] { OnClick_Name(); });
    viewparts::OnClick(*this, "Content/Save", [this] { OnClick_Save(); });
    viewparts::OnClick(*this, "Content/Premium", [this] { OnClick_Premium(); });
}

void ChangeHeadPanel::AddListener() {
    Register<EventType::ChangeName>(this, &ChangeHeadPanel::RefreshName);
}
void ChangeHeadPanel::RemoveListener() {
    UnRegisterAll();
}

// The name is read from the profile and not from the event, which is why OnOpen can call this with
// an empty event.
void ChangeHeadPanel::RefreshName(const EventType::ChangeName&) {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    viewparts::SetText(*this, "Content/NamePanel/Text", profile ? profile->UseName : std::string());
}

void ChangeHeadPanel::OnOpen() {
    RefreshName({});
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    Select(profile ? profile->headIconId : firstId);
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    const bool subscribed = player && player->SDK_sub_state > 0;
    viewparts::SetActive(*this, "Content/Premium", subscribed);
    // The name row stands at y 424 with the premium badge and at 389 without it. Both cases are
    // set on every open, so a subscription that began or ended in between is picked up.
    if (auto* name = GetComponent<plat::RectTransform>("Content/NamePanel"))
        name->SetAnchoredPosition({87, subscribed ? 424.0f : 389.0f});
}

// Moves the frame and the big picture without touching the profile. If the first avatar is 1 and
// id 7 has no cell, selectId becomes 1, not 7, so saving stores an id from the grid.
void ChangeHeadPanel::Select(int id) {
    auto it = headIcons.find(id);
    if (it == headIcons.end()) {
        it = headIcons.find(firstId);
        id = firstId;
    }
    selectId = id;
    plat::GameObject* cell = it != headIcons.end() ? it->second.Get() : nullptr;
    if (plat::GameObject* marker = selectMarker.Get(); marker && cell) {
        marker->transform()->SetParent(cell->transform(), false);
        // Set after the move into the cell, because the position is measured from the new parent.
        if (auto* r = marker->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({0, -5});
        marker->SetActive(true);
    }
    if (auto* head = GetComponent<plat::Image>("Content/Head"))
        head->SetSprite(Tool::GetHeadIconPath(std::to_string(selectId)));
}

void ChangeHeadPanel::OnClickCell(int id) {
    auto it = headIcons.find(id);
    plat::GameObject* cell = it != headIcons.end() ? it->second.Get() : nullptr;
    if (!cell) return;
    // Asked again at the tap instead of being read from the cell's grey look. A locked avatar only
    // shows its tip and leaves selectId alone, so Save still stores the earlier choice.
    if (!Tool::IsGainHeadIcon(id)) {
        if (UIRoot* root = UIRoot::Ensure())
            root->ShowTips(UtilsString::LanguageText(std::string_view(LockedTipKey(id))),
                           cell->transform()->position(), {0, 90});
        return;
    }
    Select(id);
}

void ChangeHeadPanel::OnClick_Premium() {
    const std::string expiry = QuvaneSDK::IapSubExpiryTime();
    // An empty expiry text leaves nothing to put into the tip, so the tap does nothing.
    if (expiry.empty()) return;
    plat::GameObject* anchor = GetGameObject("Content/Premium/GetGoldenTips");
    if (UIRoot* root = UIRoot::Ensure(); root && anchor)
        root->ShowTips(UtilsString::LanguageText(std::string_view("Premium_Due"), expiry),
                       anchor->transform()->position(), {0, 30});
}

void ChangeHeadPanel::OnClick_Name() {
    UIManager::Instance().OpenUI<EnterNamePanel>();
}

void ChangeHeadPanel::OnClick_Save() {
    if (RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance()) profile->SetHeadIconId(selectId);
    UIManager::Instance().CloseUI<ChangeHeadPanel>();
}

void ChangeHeadPanel::OnClickClose() {
    UIManager::Instance().CloseUI<ChangeHeadPanel>();
}
