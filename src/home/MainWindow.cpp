/*
 * Builds the home strip and moves it between pages. OnAwake binds the template once, adds the
 * components it lacks and records four pages; OnOpen puts those with an enabled tab into inPages,
 * lays them side by side and opens their panels, then ToPanel goes to the requested tab. Tab
 * clicks, the shop event and the end of a swipe lead to OnClickTabGroup, which updates selecId,
 * tells the affected panels and moves the strip. Page ids are fixed tab numbers, while a page's
 * place on the strip is its index in inPages, so positions go through GetIndex and GetContentX.
 */
#include "home/MainWindow.h"

#include <cmath>

#include "app/QuvaneSDK.h"
#include "home/MainExplorePanel.h"
#include "hud/LevelWindowStar.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/skins/CollectionWindow.h"
#include "rankings/Leaderboard.h"
#include "shop/MainShopPanel.h"
#include "shop/icons/PromotionIcon.h"
#include "teams/MainTeamsPanel.h"
#include "ui/QV_OutScreenCulling.h"
#include "ui/QV_SuperimpositionParentScroll.h"
#include "ui/TabGroup.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void MainWindow::OnInit() {
    s_Instance = plat::MakeHandle(this);
    m_AssetAddress = "Assets/Arts/Prefabs/UI/MainWindow.prefab";
    m_IsCache = true;
    m_IsHidden = true;
}

void MainWindow::OnAwake() {
    // The chapter star counter the home screens' templates may carry.
    LevelWindowStar::Register();
    // The real width has to be known before pageWidth and the sizes below are worked out. Without
    // a root, or with a width of 0, the previous value stays, 1080 at first.
    if (UIRoot* root = UIRoot::Instance())
        if (plat::RectTransform* r = root->ViewRootRect()) {
            const float w = r->rect().width;
            if (w > 0) screenWidth = w;
        }
    pageWidth = screenWidth + spaceWidth;
    auto rect = [this](const char* path) {
        return plat::MakeHandle(GetComponent<plat::RectTransform>(path));
    };
    contentRTrans = rect("center/Content");
    m_BottomRectTrans = rect("bottom");
    leftBgRTrans = rect("center/Content/LeftBg");
    rightBgRTrans = rect("center/Content/RightBg");
    if (plat::GameObject* center = GetGameObject("center")) {
        // A component already in the template is reused and otherwise added, here and for the tab
        // bar and explore page below.
        auto* s = center->GetComponent<QV_SuperimpositionParentScroll>();
        if (!s) s = center->AddComponent<QV_SuperimpositionParentScroll>();
        s->content = contentRTrans;
        s->vertical = false;
        s->horizontal = true;
        s->moveEndFunc = [this](float t, float d) { OnMoveEndFunc(t, d); };
        scrollRect = plat::MakeHandle(s);
    }
    if (plat::GameObject* bottom = GetGameObject("bottom")) {
        auto* tabs = bottom->GetComponent<TabGroup>();
        if (!tabs) tabs = bottom->AddComponent<TabGroup>();
        tabs->focus = rect("bottom/Image/UImg_Focused");
        tabs->onClickSelect = [this](int i) { OnClickTabGroup(i, true); };
        m_TabGroup = plat::MakeHandle(tabs);
    }
    if (plat::GameObject* page = GetGameObject("center/Content/Page2/MainExplorePanel")) {
        auto* e = page->GetComponent<MainExplorePanel>();
        if (!e) e = page->AddComponent<MainExplorePanel>();
        m_Explore = plat::MakeHandle(e);
    }
    if (PromotionIcon* column =
            PromotionIcon::AttachTo(GetGameObject("center/Content/Page2/MainExplorePanel")))
        m_Promotion = plat::MakeHandle(column);
    if (Leaderboard* board = Leaderboard::AttachTo(GetGameObject("center/Content/Page1/Leaderboard")))
        m_Leaderboard = plat::MakeHandle(board);
    if (MainShopPanel* shop = MainShopPanel::AttachTo(GetGameObject("center/Content/Page3/MainShopPanel"))) {
        m_Shop = plat::MakeHandle(shop);
        shop->origin = 0;
        shop->ShowItemObj(false, true);
    }
    // The collection button above the tab bar (not a tab) opens the shooter-skin collection.
    if (auto* b = GetComponent<plat::Button>("bottom/collection/cubeall"))
        b->onClick().AddListener([] { UIManager::Instance().OpenUI<CollectionWindow>(); });
    if (MainTeamsPanel* team = MainTeamsPanel::AttachTo(GetGameObject("center/Content/Page4/MainTeamsPanel")))
        teamsPanel = plat::MakeHandle(team);
    auto text = [this](const char* path) { return plat::MakeHandle(GetComponent<plat::Text>(path)); };
    teamTitleTMP = text("bottom/team/Text");
    teamRedPointCountTMP = text("bottom/team/cubeall/IconBox/RedPoint/Count");
    teamGreenPointCountTMP = text("bottom/team/cubeall/IconBox/greenDot_img/Count");
    pages.clear();
    const char* paths[] = {"center/Content/Page1", "center/Content/Page2", "center/Content/Page3",
                           "center/Content/Page4"};
    // The array position becomes the page id, so the order of the paths must match the tab
    // numbers: 0 leaderboard, 1 explore, 2 shop, 3 teams. CullPages passes over a page that has no
    // culling component, so each page found gets one.
    for (int id = 0; id < 4; ++id) {
        pages.push_back({id, rect(paths[id])});
        if (plat::GameObject* page = GetGameObject(paths[id])) {
            if (!page->GetComponent<plat::CanvasGroup>()) page->AddComponent<plat::CanvasGroup>();
            if (!page->GetComponent<QV_OutScreenCulling>()) page->AddComponent<QV_OutScreenCulling>();
        }
    }
    // The scroll value is ignored; culling looks at the pages themselves. This lets ToPanel invoke
    // the event with a dummy {0, 0}.
    if (QV_SuperimpositionParentScroll* s = scrollRect.Get())
        s->onValueChanged().AddListener([this](plat::Vector2) { CullPages(); });
    selecId = 1;
    if (TabGroup* t = m_TabGroup.Get()) t->NotAnimationSelect(1);
    if (plat::RectTransform* c = contentRTrans.Get()) c->SetSizeDelta({screenWidth, c->sizeDelta().y});
    // The panel keeps the plain screen width, while OnOpen makes the page around it wider by
    // spaceWidth.
    if (plat::RectTransform* e = GetComponent<plat::RectTransform>("center/Content/Page2/MainExplorePanel")) {
        e->SetSizeDelta({screenWidth, e->sizeDelta().y});
        e->SetAnchoredPosition({-screenWidth / 2, e->anchoredPosition().y});
    }
}

void MainWindow::AddListener() {
    Register<EventType::ShowMainOtherUI>(this, &MainWindow::OnShowMainOtherUI);
    Register<EventType::GoShopUI>(this, &MainWindow::OnGoShopUI);
    Register<EventType::RefreshMainWindow>(this, &MainWindow::OnRefreshMainWindow);
}

void MainWindow::RemoveListener() {
    UnRegisterAll();
}

// OnOpen sets this width from the number of pages shown, so positions derived from it are right
// only after that layout.
float MainWindow::StripWidth() const {
    plat::RectTransform* c = contentRTrans.Get();
    return c ? c->sizeDelta().x : screenWidth;
}

// The place on the strip, not the id: with tab 0 disabled, page 1 has index 0. A page that is not
// on the strip gives -1.
int MainWindow::GetIndex(int id) const {
    for (size_t i = 0; i < inPages.size(); ++i)
        if (inPages[i].id == id) return static_cast<int>(i);
    return -1;
}

// The strip position that brings a page onto the screen. Three pages at width 1080 make a strip of
// 3 * 1217 - 137 = 3514, so indexes 0, 1 and 2 give 1217, 0 and -1217. The id should be on the
// strip, since index -1 yields a place one page before the first.
float MainWindow::GetContentX(int id) const {
    return StripWidth() / 2 - screenWidth / 2 - pageWidth * static_cast<float>(GetIndex(id));
}

// Runs for the RefreshMainWindow event as well as for opening, so it must bear being repeated.
// Without MainWindowData the last selected tab is kept.
void MainWindow::OnOpen() {
    if (auto data = std::dynamic_pointer_cast<MainWindowData>(m_OpenArgs)) selecId = data->tabIndex;
    ShowMainBottom();
    TabGroup* tabs = m_TabGroup.Get();
    if (tabs) tabs->NotAnimationSelect(selecId);
    MainExplorePanel* explore = m_Explore.Get();
    size_t enabled = 0;
    for (const PageInfo& p : pages)
        if (tabs && tabs->IsEnable(p.id)) ++enabled;
    // The strip is laid out again only when the number of enabled tabs differs from the number of
    // pages on it. Before the first open inPages is empty, so one enabled tab is enough to trigger
    // the layout.
    if (enabled == inPages.size()) {
        if (explore) explore->OnOpen();
        if (MainShopPanel* shop = m_Shop.Get()) shop->OnOpen();
        if (Leaderboard* board = m_Leaderboard.Get()) board->OnOpen();
    } else {
        inPages.clear();
        for (const PageInfo& p : pages) {
            const bool on = tabs && tabs->IsEnable(p.id);
            if (on) inPages.push_back(p);
            if (plat::RectTransform* r = p.rTrans.Get()) r->gameObject()->SetActive(on);
        }
        const float n = static_cast<float>(inPages.size());
        // Each page brings one gap with it, and the last gap is taken off so that the strip ends
        // at a screen edge.
        const float W = pageWidth * n - spaceWidth;
        if (plat::RectTransform* c = contentRTrans.Get()) c->SetSizeDelta({W, c->sizeDelta().y});
        for (size_t k = 0; k < inPages.size(); ++k)
            if (plat::RectTransform* r = inPages[k].rTrans.Get()) {
                // Pages are a screen plus a gap wide and start half a gap before the strip, which
                // leaves half a gap on either side of the screen. Three pages at width 1080 land
                // at -1825.5, -608.5 and 608.5.
                r->SetSizeDelta({pageWidth, r->sizeDelta().y});
                r->SetAnchoredPosition(
                    {-W / 2 - spaceWidth / 2 + pageWidth * static_cast<float>(k), r->anchoredPosition().y});
            }
        // The two backgrounds take the places of a page before the first and one after the last,
        // so a pull past either end shows them.
        if (plat::RectTransform* l = leftBgRTrans.Get()) {
            l->SetSizeDelta({pageWidth, l->sizeDelta().y});
            l->SetAnchoredPosition({-W / 2 - spaceWidth / 2 - pageWidth, l->anchoredPosition().y});
        }
        if (plat::RectTransform* r = rightBgRTrans.Get()) {
            r->SetSizeDelta({pageWidth, r->sizeDelta().y});
            r->SetAnchoredPosition({-W / 2 - spaceWidth / 2 + pageWidth * n, r->anchoredPosition().y});
        }
        // The strip is placed before the panels open, so they open with the final layout.
        if (plat::RectTransform* c = contentRTrans.Get()) c->SetAnchoredPosition({GetContentX(selecId), 0});
        if (explore) explore->OnOpen();
        if (MainShopPanel* shop = m_Shop.Get()) shop->OnOpen();
        if (Leaderboard* board = m_Leaderboard.Get()) board->OnOpen();
    }
    ShowCollectionButton();
    ToPanel();
}

// The collection button belongs to the home page: over the other pages it would cover their
// lists, the team chat's input among them.
void MainWindow::ShowCollectionButton() {
    if (plat::GameObject* g = GetGameObject("bottom/collection")) g->SetActive(selecId == 1);
}

// Sets selecId before calling OnClickTabGroup, so that call sees no change of page: opening
// straight on the shop does not raise the store count, and opening on the leaderboard does not
// call its OnEnter.
void MainWindow::ToPanel() {
    auto data = std::dynamic_pointer_cast<MainWindowData>(m_OpenArgs);
    if (!data) return;
    selecId = data->tabIndex;
    if (plat::RectTransform* c = contentRTrans.Get()) c->SetAnchoredPosition({GetContentX(selecId), 0});
    if (QV_SuperimpositionParentScroll* s = scrollRect.Get()) s->onValueChanged().Invoke({0, 0});
    OnClickTabGroup(selecId, false);
}

void MainWindow::OnShow() {
    if (MainExplorePanel* e = m_Explore.Get()) e->OnShow();
}

void MainWindow::ShowMainBottom() {
    if (plat::RectTransform* b = m_BottomRectTrans.Get())
        plat::Tween::AnchorPosY(b, 0, 0.3f).SetEase(plat::Ease::OutBack);
}

// Slides the tab bar 400 down from the rest position 0 to which ShowMainBottom returns it.
void MainWindow::HideMainBottom() {
    if (plat::RectTransform* b = m_BottomRectTrans.Get())
        plat::Tween::AnchorPosY(b, -400, 0.3f).SetEase(plat::Ease::InBack);
}

// The checks against selecId need the page being left, so they stand before the assignment. An id
// that is not on the strip is ignored entirely, with no event, tab change or slide.
void MainWindow::OnClickTabGroup(int id, bool isAnim) {
    if (GetIndex(id) == -1) return;
    if (id == 2 && selecId != 2) {
        ++m_StoreShows;
        QuvaneSDK::Event("onStoreShow", "storeNode_other");
        if (MainShopPanel* shop = m_Shop.Get()) shop->UpdatePrice();
    }
    if (TabGroup* t = m_TabGroup.Get()) t->Select(id);
    // The leaderboard page hears when it becomes the current page and when it stops being it.
    if (Leaderboard* board = m_Leaderboard.Get()) {
        if (id == 0 && selecId != 0) board->OnEnter();
        if (id != 0 && selecId == 0) board->OnClose();
    }
    selecId = id;
    ShowCollectionButton();
    plat::RectTransform* c = contentRTrans.Get();
    if (!c) return;
    // A slide still running from an earlier switch would carry the strip off the chosen page.
    plat::Tweens::Kill(c->transform());
    plat::Tweens::Kill(c);
    if (isAnim) {
        // The tween moves the strip itself, not through a drag, so culling is run on each update
        // to keep pages right while they pass.
        plat::Tween::AnchorPosX(c, GetContentX(id), 0.8f).SetEase(plat::Ease::OutExpo).OnUpdate([this] {
            CullPages();
        });
    } else {
        c->SetAnchoredPosition({GetContentX(id), c->anchoredPosition().y});
        CullPages();
    }
}

// Goes through all recorded pages, including those not on the strip.
void MainWindow::CullPages() {
    for (const PageInfo& p : pages)
        if (plat::RectTransform* r = p.rTrans.Get())
            if (auto* culling = r->gameObject()->GetComponent<QV_OutScreenCulling>())
                culling->OutScreenCulling();
}

// Decides where the strip settles after a swipe. A quick flick or a pull of more than a third of
// the screen moves one page on, and anything less slides back. At width 1080 the limit is 360:
// from page 1 of three, at 0, letting go at -400 with a positive distance goes to page 2, while a
// slow pull to -200 returns.
void MainWindow::OnMoveEndFunc(float time, float moveDistance) {
    plat::RectTransform* c = contentRTrans.Get();
    TabGroup* tabs = m_TabGroup.Get();
    if (!c || inPages.empty()) return;
    const float x = c->anchoredPosition().x;
    const float W = StripWidth();
    const int n = static_cast<int>(inPages.size());
    // At or past the first page, 1217 in the three-page example, the end tab is selected and this
    // method starts no slide of its own. The next check does the same at the other end, -1217.
    if (x >= W / 2 - screenWidth / 2) {
        if (tabs) tabs->Select(inPages.front().id);
        return;
    }
    if (x <= W / 2 - screenWidth / 2 - pageWidth * static_cast<float>(n - 1)) {
        if (tabs) tabs->Select(inPages.back().id);
        return;
    }
    // Leftover scroll movement is stopped so that it does not work against the slide started
    // below.
    if (QV_SuperimpositionParentScroll* s = scrollRect.Get()) s->StopMovement();
    int k = GetIndex(selecId);
    const bool flick = time < 0.3f && std::fabs(moveDistance) > plat::EventSystem::pixelDragThreshold();
    const bool far = std::fabs(x - GetContentX(selecId)) > screenWidth / 3;
    int target = selecId;
    if (flick || far) {
        // The direction comes from the sign of the distance, with zero or more meaning the next
        // page. The clamp keeps the index on the strip.
        k += moveDistance >= 0 ? 1 : -1;
        k = std::max(0, std::min(n - 1, k));
        target = inPages[static_cast<size_t>(k)].id;
    }
    // Called even when the target is the current page, because the strip still has to slide back
    // into place.
    OnClickTabGroup(target, true);
}
