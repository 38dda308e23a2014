/*
 * Moves views through open and close: OpenView starts one, OnViewOpened files it by kind in the
 * panel stack or the window back-list, and CloseUI takes it out and can bring back what lay
 * beneath. The registry map owns the views, while the other lists hold raw pointers. A view
 * dropped from the map is parked in m_Retired, so those pointers stay valid until Tick destroys it
 * after its close has ended. Tick runs as an engine system that the first Register installs.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "app/GameStart.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "home/GuideManager.h"
#include "home/MainWindow.h"
#include "hud/ExitGamePanel.h"
#include "hud/GameWindow.h"
#include "level/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "ui/UIRoot.h"
#include "ui/ViewKinds.h"

namespace {
// Cleared by the engine reset, so the next Register adds the system again. g_ResetHooked stays
// set, which keeps the reset hook from being added twice.
bool g_Installed = false;
bool g_ResetHooked = false;
int g_SystemId = 0;

void Erase(std::vector<BaseView*>& list, BaseView* v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end()) list.erase(it);
}
bool Contains(const std::vector<BaseView*>& list, const BaseView* v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

UIManager::UIManager() {
    openedViews.reserve(8);
    windowPopList.reserve(8);
    panelStack.reserve(8);
    m_Retired.reserve(8);
    m_Transitions.reserve(32);
    m_Stepping.reserve(32);
    viewCacheDict.reserve(64);
    m_LangReg = TypeEventSystem::Register<EventType::UpdateLangUage>(this, &UIManager::OnLanguageChanged);
}

void UIManager::OnLanguageChanged(const EventType::UpdateLangUage&) {
    for (BaseView* v : windowPopList)
        if (!v->IsOpen()) v->SetDirty(true);
}

UIManager::~UIManager() {
    // Views go before the lists that their transitions point into.
    m_Transitions.clear();
    // Members are destroyed in reverse order of declaration, which would keep the map, declared
    // first, until the raw lists were gone. Clearing it here destroys the views while those lists
    // still exist.
    viewCacheDict.clear();
    m_Retired.clear();
}

void UIManager::EnsureInstalled() {
    if (!g_ResetHooked) {
        g_ResetHooked = true;
        plat::Engine::OnReset([] {
            g_Installed = false;
            g_SystemId = 0;
        });
    }
    if (g_Installed) return;
    g_Installed = true;
    g_SystemId = plat::Engine::AddSystem(plat::FramePhase::Routines + 10, [] {
        if (UIManager::HasInstance()) UIManager::Instance().Tick();
    });
}

BaseView* UIManager::Find(const std::string& name) const {
    auto it = viewCacheDict.find(name);
    return it == viewCacheDict.end() ? nullptr : it->second.get();
}

void UIManager::Register(std::unique_ptr<BaseView> view) {
    EnsureInstalled();
    std::string name = view->ViewName();
    auto& slot = viewCacheDict[name];
    // A new name gives an empty slot. A view already under that name is retired instead of
    // destroyed on the spot, since the lists may still point to it.
    if (slot) m_Retired.push_back(std::move(slot));
    slot = std::move(view);
}

void UIManager::Unregister(BaseView* view) {
    auto it = viewCacheDict.find(view->ViewName());
    // The pointer is compared as well as the name, so that an older view closing late can't evict
    // a newer instance of its class.
    if (it == viewCacheDict.end() || it->second.get() != view) return;
    m_Retired.push_back(std::move(it->second));
    viewCacheDict.erase(it);
}

void UIManager::LogMissing(const std::string& name) {
    Log::E("该窗口不存在，无法关闭！viewName = ", name);
}

void UIManager::OpenView(BaseView& view, UIDataPtr args, std::function<void()> openCallback,
                         bool isOpenAnimation) {
    if (IsOpen("GameOptionPanel")) {
        if (BaseView* pause = Find("GameOptionPanel")) CloseUI(pause, false, true);
    }
    // A panel that is already open is left as it is, and openCallback is dropped without being
    // run.
    if (view.GetViewType() == ViewType::Panel && view.IsOpen()) return;
    view.Activate();
    m_PendingCallback = std::move(openCallback);
    BaseView* v = &view;
    view.Open(
        std::move(args), [this, v] { OnViewOpened(*v); }, true, isOpenAnimation);
    if (!Contains(openedViews, &view)) openedViews.push_back(&view);
}

void UIManager::OnViewOpened(BaseView& view) {
    // Taken out and cleared before anything else, because the opener may open another view, which
    // stores its own callback in the same member. A moved-from std::function has an unspecified
    // value, hence the explicit reset.
    std::function<void()> opener = std::move(m_PendingCallback);
    m_PendingCallback = nullptr;
    switch (view.GetViewType()) {
        case ViewType::TopPanel:
            // A TopPanel lies over the stack without hiding the panel beneath, and no
            // PanelBackActive is sent for it.
            panelStack.push_back(&view);
            break;
        case ViewType::Panel:
            if (!panelStack.empty()) panelStack.back()->Hide();
            panelStack.push_back(&view);
            SendPanelBack(&view);
            break;
        case ViewType::Window: {
            CloseAllPanel();
            // The current window closes before the new one is filed. If it is cached it keeps its
            // place, so opening B over A leaves A, B; if not, it is popped and only B remains.
            // Under a full-screen overlay an uncached window leaves the list but stays registered.
            BaseView* prev = windowPopList.empty() ? nullptr : windowPopList.back();
            if (prev && prev != &view) {
                bool overlay = dynamic_cast<BaseFullScreenPanel*>(&view) != nullptr;
                prev->Close(false, true, overlay);
                RemoveOpened(prev);
                if (!prev->IsCache()) {
                    windowPopList.pop_back();
                    if (!overlay) Unregister(prev);
                }
                // A window already in the list moves to its end: with A, B listed and B cached,
                // opening A gives B, A.
                Erase(windowPopList, &view);
            }
            if (!Contains(windowPopList, &view)) windowPopList.push_back(&view);
            break;
        }
        default:
            break;
    }
    view.SetSortingOrder(static_cast<int>(view.GetViewType()));
    if (opener) opener();
}

void UIManager::RemoveOpened(BaseView* view) {
    Erase(openedViews, view);
}

void UIManager::SendPanelBack(BaseView* top) {
    TypeEventSystem::Send(EventType::PanelBackActive{static_cast<int>(panelStack.size()), top});
}

void UIManager::CloseUI(BaseView* baseView, bool isBack, bool isAnim, UIDataPtr args) {
    if (!baseView) return;
    // Unregister only parks an uncached view in m_Retired, so baseView can still be used down to
    // the Close call at the end.
    if (!baseView->IsCache()) Unregister(baseView);
    RemoveOpened(baseView);
    switch (baseView->GetViewType()) {
        case ViewType::TopPanel:
        case ViewType::Panel: {
            // The panel being closed leaves the stack wherever it stands; only when it was the
            // top does the panel beneath come back.
            bool wasTop = !panelStack.empty() && panelStack.back() == baseView;
            Erase(panelStack, baseView);
            if (baseView->GetViewType() == ViewType::TopPanel) {
                if (wasTop && !panelStack.empty()) panelStack.back()->Reopen();
                break;
            }
            BaseView* top = panelStack.empty() ? nullptr : panelStack.back();
            // Undoes the Hide done when the panel above was opened. Closing B in A, B brings A
            // back and sends a count of 1 with A; closing A leaves B untouched and sends 1 with B.
            if (wasTop && top) {
                top->SetActive(true);
                top->Reopen();
                top->ReopenPlayInAnimation();
            }
            SendPanelBack(top);
            break;
        }
        case ViewType::Window: {
            CloseAllPanel();
            Erase(windowPopList, baseView);
            if (isBack && !windowPopList.empty()) {
                BaseView* back = windowPopList.back();
                // False only when a full-screen panel closes over a window that is not dirty. A
                // language change in the meantime sets the mark and so makes this true.
                bool execute = back->IsDirty() || dynamic_cast<BaseFullScreenPanel*>(baseView) == nullptr;
                // The returning window is already last in the back-list, so its state is set by
                // hand instead of through OpenView, which would file it again. args go to this
                // window, not to the one being closed.
                back->m_IsOpen = true;
                back->m_OpenArgs = args;
                back->InitOpen(nullptr, execute, true);
                back->SetDirty(false);
                if (!Contains(openedViews, back)) openedViews.push_back(back);
            } else if (!isBack) {
                // Closing without going back forgets the whole history: with A, B listed, closing
                // B this way leaves the list empty.
                windowPopList.clear();
            }
            break;
        }
        default:
            break;
    }
    baseView->Close(false, isAnim, false);
}

// Works from the top down without CloseUI, so no panel beneath is brought back on the way. The
// event goes out even if the stack was already empty.
void UIManager::CloseAllPanel() {
    while (!panelStack.empty()) {
        BaseView* v = panelStack.back();
        panelStack.pop_back();
        if (!v->IsCache()) Unregister(v);
        RemoveOpened(v);
        v->NClose();
    }
    SendPanelBack(nullptr);
}

void UIManager::CloseAllView() {
    if (viewCacheDict.empty()) return;
    for (auto& [name, view] : viewCacheDict) view->Close(false, false, false);
    for (auto& [name, view] : viewCacheDict) m_Retired.push_back(std::move(view));
    viewCacheDict.clear();
    windowPopList.clear();
    openedViews.clear();
    panelStack.clear();
    SendPanelBack(nullptr);
}

BaseView* UIManager::TopView() const {
    if (!panelStack.empty()) return panelStack.back();
    if (!windowPopList.empty()) return windowPopList.back();
    return nullptr;
}

int UIManager::TopViewOrder() const {
    int order = 0;
    for (BaseView* v : openedViews) order = std::max(order, v->CanvasOrder());
    return order;
}

void UIManager::AndroidReturn() {
    UIRoot* root = UIRoot::Instance();
    if (root) root->HideTip();
    // The debug command panel takes the back key first.
    if (GameStart* gs = GameStart::gameStart.Get())
        if (plat::GameObject* gm = gs->GMPanel.Get(); gm && gm->activeSelf()) {
            gm->SetActive(false);
            return;
        }
    GuideManager* guide = GuideManager::Instance();
    if (guide && guide->isGuiding) return;
    if (QuvaneSDK::IsLoadingScreen() || QuvaneSDK::IsAdLoading()) return;
    if (root && root->IsMaskShown()) return;
    BaseView* top = TopView();
    if (!top) return;
    // OnClickClose may destroy the view, so the weak handle decides whether top may still be read.
    plat::Handle<BaseView> alive = plat::MakeHandle(top);
    top->OnClickClose();
    if (!alive) return;
    if (top->ViewName() == "MainWindow") {
        // On the explore page the back key asks whether to quit the game; on any other page
        // (leaderboard, shop, team) it slides home to the explore page and brings the bottom bar
        // back. The hook stands in for tests.
        auto* home = dynamic_cast<MainWindow*>(top);
        if (onMainWindowBack) {
            onMainWindowBack(*top);
        } else if (home && !home->IsNotSelectBtn(1)) {
            OpenUI<ExitGamePanel>();
        } else if (home) {
            home->OnClickTabGroup(1, true);
            TypeEventSystem::Send(EventType::ShowMainOtherUI{});
        }
    } else if (top->ViewName() == "GameWindow") {
        bool grant = GameData::HasMyGameData() && GameData::MyGameData()->StateEquals("grant");
        // The back key over the level works as its pause button (the hook stands in for tests).
        if (!grant) {
            if (onGameWindowBack)
                onGameWindowBack(*top);
            else if (auto* window = dynamic_cast<GameWindow*>(top))
                window->OnClickOption();
        }
    }
}

void UIManager::ListTransition(ViewTransition* t) {
    if (t->m_Listed) return;
    t->m_Listed = true;
    m_Transitions.push_back(t);
}

void UIManager::ForgetTransitions(BaseView* view) {
    for (auto*& t : m_Transitions)
        if (t && t->m_Owner == view) {
            t->m_Listed = false;
            t = nullptr;
        }
    // Tick may be walking m_Stepping by index at this moment, so entries are nulled there and its
    // size stays the same. m_Transitions can shrink, since Tick walks only the copy.
    for (auto*& t : m_Stepping)
        if (t && t->m_Owner == view) t = nullptr;
    std::erase(m_Transitions, nullptr);
    Erase(openedViews, view);
    Erase(windowPopList, view);
    Erase(panelStack, view);
}

void UIManager::Tick() {
    // A transition may open or close views (and so start transitions) while it finishes.
    m_Stepping.assign(m_Transitions.begin(), m_Transitions.end());
    for (size_t i = 0; i < m_Stepping.size(); ++i) {
        ViewTransition* t = m_Stepping[i];
        if (!t) continue;
        // A transition is unlisted only when it is no longer running, as its finish may have
        // started it again.
        if (!t->Step() && !t->IsRunning()) {
            auto it = std::find(m_Transitions.begin(), m_Transitions.end(), t);
            if (it != m_Transitions.end() && !t->IsRunning()) {
                t->m_Listed = false;
                m_Transitions.erase(it);
            }
        }
    }
    m_Stepping.clear();
    if (m_Retired.empty()) return;
    for (auto& v : m_Retired) {
        if (!v) continue;
        // A view still closing, or open again, stays parked and is looked at on the next tick.
        bool busy = v->m_CloseCheck.IsRunning() || v->m_CloseAniCheck.IsRunning();
        if (busy || v->IsOpen()) continue;
        // A cached view swept by CloseAllView still has its (inactive) object.
        if (v->isLife()) v->Destroy();
        v.reset();
    }
    std::erase(m_Retired, nullptr);
}
