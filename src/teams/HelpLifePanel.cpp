/*
 * Shows the waiting gifts of lives and keeps the popup in step as they are collected. The panel is
 * a thin shell: it puts a HelpLife component on its root and passes each opening on to it.
 * HelpLife holds no gift list of its own but reads TeamDataMgr's helpInfos whenever it draws a row
 * or the count. A tapped row therefore takes its gift out of that data first and calls
 * RemoveHelpInfo afterwards.
 */
#include "teams/HelpLifePanel.h"

#include "app/TeamDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "guild/NVGuildAgent.h"
#include "home/MainExplorePanel.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "teams/Item_LifeAdd.h"
#include "teams/LoopItemScroll.h"
#include "ui/UIManager.h"
#include "ui/PartHandles.h"

namespace {
plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
using parts::Show;
size_t GiftCount() {
    const TeamDataMgr* team = TeamDataMgr::Instance();
    return team ? team->helpInfos.size() : 0;
}
}  // namespace

void HelpLifePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/Teams/HelpLifePanel.prefab";
    m_HasOpenAnim = true;
    m_IsBackGroundClose = true;
}

void HelpLifePanel::OnAwake() {
    plat::GameObject* root = gameObject.Get();
    if (root && !root->GetComponent<HelpLife>()) root->AddComponent<HelpLife>();
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

HelpLife* HelpLifePanel::GetHelpLife() const {
    plat::GameObject* root = gameObject.Get();
    return root ? root->GetComponent<HelpLife>() : nullptr;
}

void HelpLifePanel::OnOpen() {
    if (HelpLife* life = GetHelpLife()) life->OnOpen();
}

// Takes the extra canvas off the home top bar on close, because collecting a life may have added
// it; nothing happens when none was added.
void HelpLifePanel::OnClose() {
    HelpLife::RemoveTopBarSorting();
}

void HelpLifePanel::OnClickClose() {
    UIManager::Instance().CloseUI<HelpLifePanel>();
}

void HelpLife::Awake() {
    Bind();
}

// Both Awake and OnOpen come here, whichever runs first. The flag keeps the join button from
// getting a second listener, which would run OnClick_Join twice per tap.
void HelpLife::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::GameObject* root = gameObject();
    if (plat::GameObject* g = Child(root, "Content/teamContent")) teamContent = g->handle();
    if (plat::GameObject* g = Child(root, "Content/NoTeamContent")) NoTeamContent = g->handle();
    if (plat::GameObject* g = Child(root, "Content/teamContent/FreeLivesContent")) FreeLivesContent = g->handle();
    if (plat::GameObject* g = Child(root, "Content/teamContent/NoFreeLivesContent"))
        NoFreeLivesContent = g->handle();
    if (plat::GameObject* g = Child(root, "Content/teamContent/FreeLivesContent/lifeCountTMP"))
        lifeCountTMP = plat::MakeHandle(g->GetComponent<plat::Text>());
    if (LoopItemScroll* loop = LoopItemScroll::Bind<Item_LifeAdd>(
            Child(root, "Content/teamContent/FreeLivesContent/scrollRect"), "Viewport/Content/Item_LifeAdd", 150, 10))
        scrollRect = plat::MakeHandle(loop);
    if (plat::GameObject* g = Child(root, "Content/NoTeamContent/joinBtn"))
        if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick_Join(); });
}

void HelpLife::OnOpen() {
    Bind();
    const size_t gifts = GiftCount();
    // Waiting gifts outrank membership: a player outside a team with 2 gifts still gets the list,
    // and only with 0 gifts is NoTeamContent shown. A member with 0 gifts sees teamContent with
    // NoFreeLivesContent inside it.
    const bool noTeam = !NVGuildAgent::isGuildMember() && gifts == 0;
    Show(NoTeamContent, noTeam);
    Show(teamContent, !noTeam);
    Show(NoFreeLivesContent, gifts == 0);
    Show(FreeLivesContent, gifts > 0);
    if (plat::Text* t = lifeCountTMP.Get()) t->SetText(std::to_string(gifts));
    LoopItemScroll* loop = scrollRect.Get();
    if (!loop) return;
    plat::Handle<HelpLife> self = plat::MakeHandle(this);
    // The row builder looks the gift up by index at the time it runs, so it checks the range again
    // in case helpInfos has become shorter since LoadData.
    loop->LoadData(static_cast<int>(gifts), [self](LoopItem* item, int i) {
        auto* row = dynamic_cast<Item_LifeAdd*>(item);
        const TeamDataMgr* team = TeamDataMgr::Instance();
        if (!row || !team || i < 0 || i >= static_cast<int>(team->helpInfos.size())) return;
        const auto& gift = team->helpInfos[static_cast<size_t>(i)];
        row->Initialize(self.Get(), gift.nameStr, gift.headIconId);
    });
}

// Expects the gift to be gone from helpInfos already, since the label is recounted from that data.
// While rows remain only the one row is dropped; once none is left, or there is no list, OnOpen
// redraws everything and so switches to the view without gifts.
void HelpLife::RemoveHelpInfo(int index) {
    LoopItemScroll* loop = scrollRect.Get();
    if (loop && index >= 0 && index < loop->count()) loop->RemoveItem(index);
    if (plat::Text* t = lifeCountTMP.Get()) t->SetText(std::to_string(GiftCount()));
    if (!loop || loop->items().empty()) OnOpen();
}

void HelpLife::OnClick_Join() {
    UIManager::Instance().CloseUI<HelpLifePanel>();
    TypeEventSystem::Send(EventType::GoShopUI{});
}

void HelpLife::OnClick_Close() {
    UIManager::Instance().CloseUI<HelpLifePanel>();
}

// Can be called for each collected life: a top bar that already has a canvas is left as it is. The
// handle is stored only for a canvas added here, so RemoveTopBarSorting does not take away one
// that came from elsewhere.
void HelpLife::AddTopBarSorting() {
    plat::GameObject* top = MainExplorePanel::topPanel.Get();
    if (!top || top->GetComponent<plat::Canvas>()) return;
    auto* canvas = top->AddComponent<plat::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(HelpLifePanel::kTopBarSortingOrder);
    s_TopBarCanvas = plat::MakeHandle(canvas);
}

// The handle is emptied before the canvas is removed, which makes a second call do nothing.
void HelpLife::RemoveTopBarSorting() {
    plat::Canvas* canvas = s_TopBarCanvas.Get();
    s_TopBarCanvas = {};
    if (canvas) canvas->gameObject()->RemoveComponent(canvas);
}
