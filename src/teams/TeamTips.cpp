/*
 * Shows the manager actions for one member beside the tapped row and turns a click into a
 * confirmed request. Show stores the member, picks the buttons by the player's own role and places
 * the bubble; Update hides it after a touch outside. The click handlers hide the bubble, ask
 * through TeamSecondConfirmPanel and, on yes, send the member over the chat message bus, so the
 * bubble itself never calls the guild service.
 */
#include "teams/TeamTips.h"

#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "guild/NVGuildAgent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "teams/ChatMsgMgr.h"
#include "teams/TeamSecondConfirmPanel.h"
#include "teams/TeamTool.h"
#include "ui/UIRoot.h"

namespace {
plat::Handle<TeamTips> s_Tips;
plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
}  // namespace

TeamTips* TeamTips::Existing() {
    return s_Tips.Get();
}

TeamTips& TeamTips::Instance() {
    // The handle yields null once the bubble is gone, and the next call then builds a new one.
    if (TeamTips* t = s_Tips.Get()) return *t;
    UIRoot* root = UIRoot::Ensure();
    plat::GameObject* go = plat::Addressables::InstantiateSync(kAddress, root ? root->ViewRoot() : nullptr);
    if (!go) {
        Log::E("TeamTips: 模板缺失 ", kAddress);
        // Without the prefab a bare object stands in, so callers still get a valid reference; the
        // child lookups then find no buttons.
        go = plat::GameObject::Create("TeamTips", root ? root->ViewRoot() : nullptr);
    }
    auto* tips = go->AddComponent<TeamTips>();
    // Called directly so that the buttons are bound before the object is switched off; m_Bound
    // keeps a further Awake from adding the click listeners twice.
    tips->Awake();
    go->SetActive(false);
    s_Tips = plat::MakeHandle(tips);
    return *tips;
}

void TeamTips::Awake() {
    if (m_Bound) return;
    m_Bound = true;
    WantUpdate(true);
    if (plat::GameObject* b = Child(gameObject(), "content/btn_CoLeader"))
        if (auto* btn = b->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClick_CoLeader(); });
    if (plat::GameObject* b = Child(gameObject(), "content/btn_Kick"))
        if (auto* btn = b->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClick_KickOut(); });
}

bool TeamTips::ButtonShown(int i) const {
    plat::GameObject* b = Child(const_cast<TeamTips*>(this)->gameObject(),
                                i == 0 ? "content/btn_CoLeader" : "content/btn_Kick");
    return b && b->activeSelf();
}

void TeamTips::Show(const gp::Player& member, plat::GameObject* fromRow, plat::Vector3 worldPosition,
                    plat::Vector2 offset) {
    // A repeated tap on the row whose bubble is already up changes nothing and does not restart
    // the animation.
    if (fromRow && row.Get() == fromRow && gameObject()->activeSelf()) return;
    plat::GameObject* co = Child(gameObject(), "content/btn_CoLeader");
    plat::GameObject* kick = Child(gameObject(), "content/btn_Kick");
    if (co) co->SetActive(false);
    if (kick) kick->SetActive(false);
    // Rearmed on each showing, so that the release of the very tap that opened the bubble does not
    // hide it in Update.
    m_CanvasOn = true;
    row = fromRow ? fromRow->handle() : plat::Handle<plat::GameObject>{};
    player = member;
    int shown = 0;
    // The president gets both buttons for whichever member is passed; another manager gets only
    // kick, and only for a member who is no manager; anyone else gets no button and the bubble
    // stays off.
    if (NVGuildAgent::isPresident()) {
        if (co) co->SetActive(true);
        if (kick) kick->SetActive(true);
        shown = 2;
        if (plat::GameObject* t = Child(gameObject(), "content/btn_CoLeader/Text"))
            if (auto* txt = t->GetComponent<plat::Text>())
                txt->SetText(UtilsString::LanguageText(TeamTool::IsManager(member)
                                                           ? Language_Key::Team_Btn_DemoteCo
                                                           : Language_Key::Team_Btn_MakeCo));
    } else if (NVGuildAgent::isManager() && !TeamTool::IsManager(member)) {
        if (kick) kick->SetActive(true);
        shown = 1;
    }
    gameObject()->SetActive(shown > 0);
    if (shown == 0) return;
    auto* body = Child(gameObject(), "content")
                     ? Child(gameObject(), "content")->GetComponent<plat::RectTransform>()
                     : nullptr;
    if (shown == 2) {
        // Two buttons sit 178 to either side of the middle in a body 775 wide; a lone kick button
        // is centred in one 373 wide.
        if (auto* r = co->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({-178, 5});
        if (auto* r = kick->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({178, 5});
        if (body) body->SetSizeDelta({775, 275});
    } else {
        if (auto* r = kick->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({0, 0});
        if (body) body->SetSizeDelta({373, 275});
    }
    // The world position comes first because the offset is then taken from the anchored position
    // it produces. With an anchored x of 100 and an offset x of 30 the bubble ends at 70.
    transform()->SetPosition(worldPosition);
    if (auto* me = gameObject()->GetComponent<plat::RectTransform>()) {
        const plat::Vector2 p = me->anchoredPosition();
        me->SetAnchoredPosition({p.x - offset.x, p.y - offset.y});
    }
    if (auto* a = gameObject()->GetComponent<plat::Animator>(); a && a->HasState("PubRewardsTipsIn"))
        a->Play("PubRewardsTipsIn", 0, 0);
}

void TeamTips::Hide() {
    gameObject()->SetActive(false);
    row = {};
}

void TeamTips::Update(float) {
    if (!gameObject()->activeInHierarchy()) return;
    // Hiding takes two steps: a press outside the buttons clears m_CanvasOn, and the following
    // release hides the bubble. A press on a shown button leaves the flag set, so the release does
    // not hide the bubble before the click arrives.
    if (plat::Input::GetMouseButtonUp(0) && !m_CanvasOn)
        Hide();
    else if (plat::Input::GetMouseButtonDown(0)) {
        // A press outside the buttons lets the bubble vanish; the buttons' clicks still land.
        bool onButton = false;
        for (const char* path : {"content/btn_CoLeader", "content/btn_Kick"})
            if (plat::GameObject* b = Child(gameObject(), path); b && b->activeSelf())
                if (auto* r = b->GetComponent<plat::RectTransform>())
                    onButton = onButton || plat::RectTransformUtility::RectangleContainsScreenPoint(
                                               *r, plat::Input::mousePosition());
        if (!onButton) m_CanvasOn = false;
    }
}

void TeamTips::OnClick_CoLeader() {
    // The closures below hold this copy, since the bubble may show another member by the time the
    // player answers.
    const gp::Player member = player;
    Hide();
    // Decided once and captured, so that the title, the text and the message sent on yes agree
    // even if the member's role changes meanwhile.
    const bool demote = TeamTool::IsManager(member);
    TeamSecondConfirmPanel::Show(std::make_shared<TeamSecondConfirmPanelData>(
        UtilsString::LanguageText(demote ? Language_Key::Team_DemoteCo_Title
                                         : Language_Key::Team_MakeCo_Title),
        UtilsString::LanguageText(demote ? Language_Key::Team_DemoteCo_Desc : Language_Key::Team_MakeCo_Desc,
                                  member.user_name()),
        [member, demote] {
            ChatMsgMgr::TriggerMessage(demote ? ChatMsgCode::CancelCo_Leader : ChatMsgCode::SetCo_Leader,
                                       std::any(member));
        }));
}

void TeamTips::OnClick_KickOut() {
    const gp::Player member = player;
    Hide();
    TeamSecondConfirmPanel::Show(std::make_shared<TeamSecondConfirmPanelData>(
        UtilsString::LanguageText(Language_Key::Team_KickOutTitle),
        UtilsString::LanguageText(Language_Key::Team_KickOut_Desc, member.user_name()), [member] {
            // Kicking asks twice. The second dialog can open from the first one's yes action
            // because the dialog closes before it runs that action; only the second yes sends the
            // message.
            TeamSecondConfirmPanel::Show(std::make_shared<TeamSecondConfirmPanelData>(
                UtilsString::LanguageText(Language_Key::Team_WarningTitle),
                member.user_name() + " " + UtilsString::LanguageText(Language_Key::Team_Warning_Desc),
                UtilsString::LanguageText(Language_Key::Team_Btn_Kick),
                UtilsString::LanguageText(Language_Key::Team_Btn_Cancel),
                [member] { ChatMsgMgr::TriggerMessage(ChatMsgCode::KickPlayer, std::any(member)); }));
        }));
}
