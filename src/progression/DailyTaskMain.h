#pragma once
// The daily task widget of the home explore page: the current task of the main chain with its
// kind icon, bar and text, the reward slot and the cycle's count-down. After a level it flies
// the gain into the bar, pays a finished task's reward and brings in the next task; its button
// opens the task list, and a new cycle first shows the introduction popup. It also flies the
// coins the last level won into the coin bar.
#include <functional>
#include <vector>

#include "core/Disposable.h"
#include "core/TimerManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class AssetContainer;
class RankBtn;
class ResPanel;
struct DailyTaskConfigData;
namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace plat

class DailyTaskMain final : public plat::Component {
public:
    static constexpr float kBarWidth = 811;

    plat::Handle<ResPanel> coinPanel;
    plat::Handle<ResPanel> lifePanel;
    plat::Handle<plat::Transform> coinStartTrans;
    plat::Handle<plat::Transform> levelBtnRTrans;
    plat::Handle<plat::Text> rankText;
    // The league face's streak badge, the feathers' target.
    plat::Handle<RankBtn> m_RankBtn;
    plat::Handle<plat::Transform> rankingRTrans;
    // The feathers built so far (copies of the template, reused).
    size_t FeatherCount() const { return m_yumaoList.size(); }

    void SetDailyTask(bool effOpen);
    void UpdateTime();
    bool IsOpenDailyTaskPopPanel();
    void InitiativeOpenPopPanel();
    void OpenPopPanel();
    void OnClickGoldBG();
    bool IsHaveReceiverewards();
    // The gain the last level added flies into the bar, then a finished task is claimed.
    void FlyDailyIconNum();
    void StarCurrency();
    void LeagueRankingDataChange();
    // Feathers flown for a league streak: the streak itself up to 3, 5 at 4, 10 above.
    static int FeatherCups(int streak);
    // The coins the last level won (MainExplorePanel::coinLevelAddCoinCount) fly into the coin
    // bar under the home mask, and the pending count goes to 0. A bar that cannot fly them shows
    // them at once and the mask comes off at once.
    void PassLevelAnimation();

    const DailyTaskConfigData* Task() const { return dailyTaskData; }
    int Base() const { return progress; }
    float BarWidth() const;
    std::string BarText() const;
    bool Busy() const { return m_Busy; }

    void Awake() override;
    void OnDestroy() override;

private:
    void FlyStar();
    void FeathersLanded();
    void Receiverewards();
    void ShowNewMission(float wait);
    void Setprogress();
    void SetBar(float width, const std::string& text);
    void Mask(bool on);
    void SetSlotTouchable(bool on);

    const DailyTaskConfigData* dailyTaskData = nullptr;
    int progress = 0;
    bool isOneShow = false;
    bool m_Busy = false;
    plat::Handle<plat::Image> iconImg;
    plat::Handle<plat::RectTransform> progressRTrans;
    plat::Handle<plat::Text> progressTxMP;
    plat::Handle<plat::Text> time;
    plat::Handle<AssetContainer> assetContainer;
    plat::Handle<plat::GameObject> unfinishContent;
    plat::Handle<plat::GameObject> finishContent;
    plat::Handle<plat::GameObject> effectObj;
    plat::Handle<plat::GameObject> starEff;
    plat::Handle<plat::GameObject> yumaoClone;
    std::vector<plat::Handle<plat::GameObject>> m_yumaoList;
    DisposableList m_Events;
    std::vector<TimerHandle> m_Timers;
};
