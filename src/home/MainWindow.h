#pragma once
// The home screen: three pages side by side in a swiped strip (leaderboard, explore page, shop
// page) and a tab bar that selects one. Cached and hidden while a level runs; MainWindow::Instance
// reaches it and its explore page.
#include <vector>

#include "core/EventType.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class Leaderboard;
class MainExplorePanel;
class MainShopPanel;
class MainTeamsPanel;
class PromotionIcon;
class QV_SuperimpositionParentScroll;
class TabGroup;
namespace plat {
class RectTransform;
class Text;
}  // namespace plat

class MainWindowData : public IUIData {
public:
    explicit MainWindowData(int tab) : tabIndex(tab) {}
    int tabIndex = 1;
};

class MainWindow : public BaseWindow {
public:
    struct PageInfo {
        int id = 0;
        plat::Handle<plat::RectTransform> rTrans;
    };

    static inline float screenWidth = 1080;
    static constexpr float spaceWidth = 137;
    static inline float pageWidth = 1080 + 137;

    static MainWindow* Instance() { return s_Instance.Get(); }

    void OnClickTabGroup(int id, bool isAnim);
    int GetIndex(int id) const;
    float GetContentX(int id) const;
    bool IsNotSelectBtn(int id) const { return id != selecId; }
    void ToPanel();
    // Pages wholly beside the screen go transparent, their particles onto the hidden layer.
    void CullPages();
    void ShowMainBottom();
    void HideMainBottom();
    void OnMoveEndFunc(float time, float moveDistance);
    void ShowCollectionButton();

    int selecId = 1;
    // The team page (tab 3) and the texts of its tab: the title and the red and green badges'
    // counts (the team screens show and hide the badges' parent objects).
    plat::Handle<MainTeamsPanel> teamsPanel;
    static inline plat::Handle<plat::Text> teamTitleTMP, teamRedPointCountTMP, teamGreenPointCountTMP;
    MainExplorePanel* explorePanel() const { return m_Explore.Get(); }
    MainShopPanel* shopPanel() const { return m_Shop.Get(); }
    Leaderboard* leaderboard() const { return m_Leaderboard.Get(); }
    PromotionIcon* promotionIcon() const { return m_Promotion.Get(); }
    TabGroup* tabGroup() const { return m_TabGroup.Get(); }
    plat::RectTransform* content() const { return contentRTrans.Get(); }
    QV_SuperimpositionParentScroll* scroll() const { return scrollRect.Get(); }
    const std::vector<PageInfo>& InPages() const { return inPages; }
    // How many times the shop page was reported as shown (switching to it from another page).
    int storeShows() const { return m_StoreShows; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnShow() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    float StripWidth() const;
    void OnShowMainOtherUI(const EventType::ShowMainOtherUI&) { ShowMainBottom(); }
    void OnGoShopUI(const EventType::GoShopUI&) { OnClickTabGroup(2, true); }
    void OnRefreshMainWindow(const EventType::RefreshMainWindow&) { OnOpen(); }

    static inline plat::Handle<MainWindow> s_Instance;
    plat::Handle<MainExplorePanel> m_Explore;
    plat::Handle<MainShopPanel> m_Shop;
    plat::Handle<Leaderboard> m_Leaderboard;
    plat::Handle<PromotionIcon> m_Promotion;
    plat::Handle<TabGroup> m_TabGroup;
    plat::Handle<QV_SuperimpositionParentScroll> scrollRect;
    plat::Handle<plat::RectTransform> contentRTrans, m_BottomRectTrans, leftBgRTrans, rightBgRTrans;
    std::vector<PageInfo> pages;
    std::vector<PageInfo> inPages;
    int m_StoreShows = 0;
};
