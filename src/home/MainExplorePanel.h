#pragma once
// The explore page of the main window: its open sequence and the pass-level popup queue, which
// shows one deferred action at a time whenever the main window is in front, no input mask is up
// and no tutorial runs. There is one page (the main window is cached), so the queue and the
// statics other screens reach live on the class.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/Disposable.h"
#include "core/EventType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/ResPanel.h"  // callers reach the bars' isUpdateUI through the statics
#include "ui/UIManager.h"

class BalloonIcon;
class DailyTaskMain;
class HundredBattlesIcon;
class MainLevelBtn;
class MainTreasureBtn;
class MainLevelKeyBtn;
class MainMap;
namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

class MineMissoinIcon;
class FrogActivityIcon;
class SeaMissionIcon;
class MainExplorePanel final : public plat::Component {
public:
    // The page's coin and life bars while the page exists, else none. While a bar's isUpdateUI
    // is cleared it keeps its number, so granted coins can fly into it first.
    static inline ResPanel* MainCoinResPanel = nullptr;
    static inline ResPanel* lifePanel = nullptr;
    // The page's top bar (coin and life bars); the teams' lives popup draws it above itself.
    static inline plat::Handle<plat::GameObject> topPanel;
    // Leaving a main level returns to the explore page.
    static inline bool isReturnMain = true;
    static inline bool isGameExit = false;
    // Coins the main page's coin animation still has to count in after a level.
    static inline int coinLevelAddCoinCount = 0;
    // The queue's lock: set by every locked add, cleared when the page opens and when the
    // runner finds the queue empty.
    static inline bool IsLockClick = false;
    static inline MainLevelBtn* levelBtn = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update(float dt) override;

    // The open sequence; nothing unless the main window shows the explore page.
    void OnOpen();
    void OnShow();
    void ShowMaxThemeLogo();
    // The badge of a newer app version or unread support messages; hidden when the SDK's
    // version query fails.
    void UpdateNewVersion();
    // The head picture shows the player's chosen head icon.
    void ChangeHead();
    // The team's open life-help requests on the head's badge.
    void HelpCountChange();
    // Hides the home background's effects before a popup opens.
    void CloseEffect();
    void OnClick_Head();
    void OnClickShopBtn();
    void OnClickSystemBtn();
    // The progress animations the last level earned, 150 ms apart under the explore mask, which
    // comes off once they have played (at once with nothing to show; it stays on for a full
    // piggy bank, whose tap lifts it).
    void PassLevelAnimation();
    // A better weekly rank than ever announced (1st to 3rd) is told once in a label tip.
    void WeeklyRankTip();
    // The milestone panel at pass levels 101, 1001, 2001, ... once each.
    static bool IsMilepostLevel(int passLevel, int milepostLevelCount);
    // The frog race: its settlement when over, else its start popup.
    void FrogRankingCheck();
    void FrogRankingStart();
    void StartFrogRankingCheck() { FrogRankingStart(); }
    // The results of finished event rounds and the start panels of new ones (open steps 38-53).
    void EventResultChecks();
    void EventStartChecks();
    // The running mining room's check after its refresh: a decided room shows its result.
    static void MineRoomCheck();
    // The sailing race's start: the round is marked seen and its times copied from the item.
    static void SeaMissionStart();
    // The weekday-3 end of the first weekly board week and the tutorials of the open (54-57).
    void GuideChecks(bool passedLevel);
    // Re-reads the 100-player race's item when its start panel closes.
    void UpdateHundreIcon();
    void UpdateBalloonIcon();
    // The mining and sailing races' icons (made on the page on first use) re-read their state.
    void UpdateRaceIcons();
    MineMissoinIcon* mineMissoinIcon() const { return m_MineIcon.Get(); }
    SeaMissionIcon* seaMissionIcon() const { return m_SeaIcon.Get(); }
    FrogActivityIcon* frogIcon() const { return m_FrogIcon.Get(); }
    // The condition text halves: "B"/"A" after a lost main level (read once), "C" while the
    // star collection shows a lower multiplier than before its last failure.
    static std::string GetMainGameLose();
    static std::string GetStarMultiple();
    // The shooter skin of a trial popup's "Skin_ID" (Frog 1 .. Butterfly 6, else 0).
    static int TrialSkinId(const std::string& name);
    // A queued popup whose view is not built yet: logged, nothing recorded as shown.
    static void NotBuilt(const char* view, const std::string& what);
    // Queues the league round start when the card has no chest and a new round can start.
    void GetRanking();
    // A main level left early resets the win streaks (the daily task's and, in a league round,
    // the league's).
    static void DetectionDailyTask();
    // Keeps adverts off while a rewarded advert-free half hour runs; when it is over the ended
    // remove-ads offer is due on this open.
    void RemoveAdsTimeCheck();
    // The main popup list's condition: GetMainGameLose() then GetStarMultiple().
    static std::string PopConditionText();
    // Queues what the main popup list holds for this open (returning-player rewards, offers).
    void Detection();
    // The condition the last detection asked the main popup list with.
    static inline std::string lastPopCondition;
    bool isEndADS = false;

    MainLevelBtn* mainLevelBtn() const { return m_LevelBtn.Get(); }
    ResPanel* coinPanel() const { return m_CoinPanel.Get(); }
    DailyTaskMain* dailyTaskMain() const { return m_DailyTaskMain.Get(); }
    MainMap* mainMap() const { return m_MainMap.Get(); }
    MainTreasureBtn* treasureBtn() const { return m_TreasureBtn.Get(); }
    MainLevelKeyBtn* keyBtn() const { return m_KeyBtn.Get(); }
    BalloonIcon* balloonIcon() const { return m_BalloonIcon.Get(); }
    HundredBattlesIcon* hundredBattlesIcon() const { return m_HundredIcon.Get(); }

    static void AddPassLevelAction(std::function<void()> func, bool isLock);
    // The typed add: a locked add builds view T ahead (T only hints at what the action opens).
    template <typename T>
    static void AddPassLevelAction(std::function<void()> func, bool isLock);
    static void InsertPassLevelAction(std::function<void()> func, bool isLock);
    static void ClearPassLevelAction() { s_Actions.clear(); }
    static bool passLevelActionsNull() { return s_Actions.empty(); }
    static size_t PendingCount() { return s_Actions.size(); }
    static bool IsLocked() { return IsLockClick; }
    // Restarts the runner of the page (a running one is replaced); nothing without a page.
    static void DopassLevelActions();
    bool RunnerRunning() const { return m_Running; }
    // Runs every queued action at once, without the runner's gates (settlement tests).
    static void RunPassLevelActions();
    static MainExplorePanel* Instance() { return s_Instance.Get(); }
    static void Reset();

private:
    static void SetLock(bool on);
    // One check of the runner: false once it has ended.
    bool RunnerCheck();
    static bool RunGate();
    static void Invoke(std::function<void()>& action);
    void RefreshCounters();
    void OnHideEffect(const EventType::HideExplorePanelEffect&) { CloseEffect(); }
    void OnRewardLevelCompleted(const EventType::RewardLevelCompleted& e) {
        coinLevelAddCoinCount = e.rewards;
    }
    void OnShowTreasureBtn(const EventType::ShowTreasureBtn&);
    void OnPromotionIconRefresh(const EventType::PromotionIconRefresh&);
    void OnContactUsCount(const EventType::ContactUsCount&) { UpdateNewVersion(); }
    void OnChangeHead(const EventType::ChangeHead&) { ChangeHead(); }
    void OnHelpCountChange(const EventType::HelpCountChange&) { HelpCountChange(); }
    void OnUpdatePremium(const EventType::UpdatePremium&);
    // Starts tutorial 10811 (renaming the player) with the head tap taken off meanwhile.
    void NameGuide();

    static inline std::deque<std::function<void()>> s_Actions;
    static inline plat::Handle<MainExplorePanel> s_Instance;
    plat::Handle<MainLevelBtn> m_LevelBtn;
    plat::Handle<MainMap> m_MainMap;
    plat::Handle<ResPanel> m_CoinPanel;
    plat::Handle<ResPanel> m_LifePanel;
    plat::Handle<DailyTaskMain> m_DailyTaskMain;
    plat::Handle<MainTreasureBtn> m_TreasureBtn;
    plat::Handle<MainLevelKeyBtn> m_KeyBtn;
    plat::Handle<BalloonIcon> m_BalloonIcon;
    plat::Handle<HundredBattlesIcon> m_HundredIcon;
    plat::Handle<plat::GameObject> m_MaxThemeTips;
    plat::Handle<plat::GameObject> hasNewVersionGo;
    plat::Handle<plat::Image> headImg;
    plat::Handle<plat::Text> helpCountTMP;
    plat::Handle<MineMissoinIcon> m_MineIcon;
    plat::Handle<FrogActivityIcon> m_FrogIcon;
    plat::Handle<SeaMissionIcon> m_SeaIcon;
    // Effects of the layout switched off before a popup opens (none in today's layout).
    std::vector<plat::Handle<plat::GameObject>> hideEffectsArr;
    DisposableList m_Events;
    bool isFirstOpen = true;
    bool m_Running = false;
    int m_StartWait = 0;
};

template <typename T>
void MainExplorePanel::AddPassLevelAction(std::function<void()> func, bool isLock) {
    if (isLock) UIManager::Instance().BeforeLoad<T>();
    AddPassLevelAction(std::move(func), isLock);
}
