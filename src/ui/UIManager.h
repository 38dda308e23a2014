#pragma once
// The one owner of every view: creates views by class, keeps one instance per class, the
// panel stack and the window back-list, gives each opened view the canvas order of its kind,
// tells the dimmer how many panels are stacked and turns the back key into a close request.
// Views are owned here (unique ownership) and handed out as weak handles.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "core/TypeName.h"
#include "platform/engine/Handle.h"
#include "ui/BaseView.h"
#include "ui/IUIData.h"

class UIManager : public Singleton<UIManager> {
public:
    UIManager();
    ~UIManager();

    template <typename T>
    static const std::string& ViewNameOf() {
        static const std::string name = TypeNameOf<T>();
        return name;
    }

    // Opens T (created on first use). Over an idle revive offer, the offer plays its out
    // animation first and stays on the stack under T.
    template <typename T>
    plat::Handle<T> OpenUI(UIDataPtr args = {}, std::function<void()> openCallback = {},
                           bool isOpenAnimation = true) {
        BaseView* top = panelStack.empty() ? nullptr : panelStack.back();
        if (top && top->ViewName() == "ContinuePanel" && !top->IsPlayInAnimation() &&
            ViewNameOf<T>() != "ContinuePanel") {
            top->PlayCloseAni([this, args, openCallback, isOpenAnimation] {
                NewOpenUI<T>(args, openCallback, isOpenAnimation);
            });
            return plat::MakeHandle(static_cast<T*>(&GetViewT<T>()));
        }
        return NewOpenUI<T>(std::move(args), std::move(openCallback), isOpenAnimation);
    }
    template <typename T>
    plat::Handle<T> NewOpenUI(UIDataPtr args, std::function<void()> openCallback, bool isOpenAnimation) {
        T& view = GetViewT<T>();
        OpenView(view, std::move(args), std::move(openCallback), isOpenAnimation);
        return plat::MakeHandle(&view);
    }

    template <typename T>
    void CloseUI(bool isBack = false, bool isAnim = true, UIDataPtr args = {}) {
        BaseView* v = Find(ViewNameOf<T>());
        if (!v) {
            LogMissing(ViewNameOf<T>());
            return;
        }
        CloseUI(v, isBack, isAnim, std::move(args));
    }
    void CloseUI(BaseView* baseView, bool isBack = false, bool isAnim = true, UIDataPtr args = {});
    // Closes every panel silently and reports an empty stack.
    void CloseAllPanel();
    // Closes every registered view and forgets them all (the interface is being rebuilt).
    void CloseAllView();

    // Builds T ahead of its first open and leaves it inactive.
    template <typename T>
    void BeforeLoad() {
        if (Find(ViewNameOf<T>())) return;
        T& view = GetViewT<T>();
        if (view.ViewName() == "MainWindow") windowPopList.insert(windowPopList.begin(), &view);
        view.Recycle();
    }
    template <typename T>
    plat::Handle<T> GetView() {
        return plat::MakeHandle(&GetViewT<T>());
    }
    template <typename T>
    bool HasView() const {
        return Find(ViewNameOf<T>()) != nullptr;
    }
    template <typename T>
    bool IsOpen() const {
        BaseView* v = Find(ViewNameOf<T>());
        return v && v->IsOpen();
    }
    bool IsOpen(const std::string& viewName) const {
        BaseView* v = Find(viewName);
        return v && v->IsOpen();
    }
    // The registered view of that class name (open or cached), else none.
    BaseView* FindView(const std::string& name) const { return Find(name); }
    template <typename T>
    plat::Handle<T> GetCacheView() const {
        return plat::MakeHandle(static_cast<T*>(Find(ViewNameOf<T>())));
    }
    template <typename T>
    plat::Handle<T> GetOpenView() const {
        for (BaseView* v : openedViews)
            if (v->ViewName() == ViewNameOf<T>()) return plat::MakeHandle(static_cast<T*>(v));
        return {};
    }
    template <typename T>
    bool IsTopWindow() const {
        return !windowPopList.empty() && dynamic_cast<T*>(windowPopList.back()) != nullptr;
    }
    // Top of the panel stack, else the current window, else none.
    BaseView* TopView() const;
    int TopViewOrder() const;
    template <typename T>
    bool TopIsView() const {
        return TopIsView(ViewNameOf<T>());
    }
    bool TopIsView(const std::string& viewName) const {
        BaseView* v = Find(viewName);
        return v && v->RealOrder() == TopViewOrder();
    }
    // The back key (Escape in the window).
    void AndroidReturn();

    const std::vector<BaseView*>& PanelStack() const { return panelStack; }
    const std::vector<BaseView*>& WindowPopList() const { return windowPopList; }
    const std::vector<BaseView*>& OpenedViews() const { return openedViews; }
    size_t RegisteredCount() const { return viewCacheDict.size(); }

    // Steps the running view transitions and drops views whose close has finished; installed as
    // an engine system on first use.
    void Tick();
    void ListTransition(ViewTransition* t);
    void ForgetTransitions(BaseView* view);

    // Seams of pages that are not built yet: the back key on the main window and on the game
    // window, and the pause panel that any open closes first.
    std::function<void(BaseView&)> onMainWindowBack;
    std::function<void(BaseView&)> onGameWindowBack;

private:
    template <typename T>
    T& GetViewT() {
        static_assert(std::is_base_of_v<BaseView, T>);
        if (BaseView* v = Find(ViewNameOf<T>())) return static_cast<T&>(*v);
        std::unique_ptr<T> made = VornObject::Create<T>();
        T& ref = *made;
        Register(std::move(made));
        return ref;
    }
    BaseView* Find(const std::string& name) const;
    void Register(std::unique_ptr<BaseView> view);
    // Drops the class from the registry; the object lives on until its close has finished.
    void Unregister(BaseView* view);
    void OpenView(BaseView& view, UIDataPtr args, std::function<void()> openCallback, bool isOpenAnimation);
    void OnViewOpened(BaseView& view);
    void RemoveOpened(BaseView* view);
    void SendPanelBack(BaseView* top);
    static void LogMissing(const std::string& name);
    static void EnsureInstalled();

    std::unordered_map<std::string, std::unique_ptr<BaseView>> viewCacheDict;
    std::vector<BaseView*> openedViews;
    std::vector<BaseView*> windowPopList;
    std::vector<BaseView*> panelStack;
    std::vector<std::unique_ptr<BaseView>> m_Retired;
    std::vector<ViewTransition*> m_Transitions;
    std::vector<ViewTransition*> m_Stepping;
    // The opener's callback of the open in progress (kept here so opening allocates nothing).
    std::function<void()> m_PendingCallback;
    // A language change marks the windows waiting in the back-list, so going back reruns OnOpen.
    void OnLanguageChanged(const EventType::UpdateLangUage& e);
    TypeEventUnregister<EventType::UpdateLangUage> m_LangReg;
};
