#pragma once
// A streak ladder: a row of levels to win one after another, with checkpoint chests. The hand
// marks the level to play; after a win it moves on (claiming a reached chest first), after a loss
// that set the progress back it falls down the ladder along a curve. The event's offer, which
// keeps the progress from falling back, is sold from the window; the last level won earns an
// avatar. Opened from the home events row and the new-event popup with the event's record; shown
// again without one when the player comes back from an event level. The pyramid and the bird
// ladders are this window with their own templates, offers, avatars and falls.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QVOPSItem.h"
#include "app/configs/EventConfig.h"
#include "app/configs/EventRewardsConfig.h"
#include "core/EventType.h"
#include "core/Timer.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routines.h"
#include "ui/ViewKinds.h"

class EventData;
class EventHand;
class EventTwoItem;
namespace plat {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace plat

class StreakLadderData : public IUIData {
public:
    StreakLadderData(const EventData& data, const EventConfigData& cofigData);
    int eventId = -1;  // the record is looked up live by its id
    EventConfigData m_cofigData;
};

class StreakLadderBase : public BaseWindow {
public:
    void OnClickClose() override;
    void RefreshUI();
    void RewardOver();
    void Rewardwin(const std::vector<int>& rewards);
    void NextAnimation();
    void ActivityEvent(bool ismain);
    void ClickActivityBtn();
    void BuyActivity();
    void OnClickLevel();
    void GameOver();

    static std::vector<int> CountPascalTriangle(int length);
    static plat::Vector2 GetBesierPoint(const std::vector<int>* coefficients,
                                        const std::vector<plat::Vector2>& points, float rate);
    static plat::Vector3 GetBetweenPoint(plat::Vector3 start, plat::Vector3 end, float percent);

    EventData* Record() const;
    int ShownPassLevel() const { return m_PassLevel; }
    bool Animating() const { return m_Masked; }
    float FallSeconds() const { return time; }
    const std::optional<QVOPSItem>& CurrentOffer() const { return cuxiao; }
    const std::optional<QVOPSItem>& PreviousOffer() const { return UPcuxiao; }
    EventTwoItem* Step(int i) const;
    int StepCount() const { return static_cast<int>(m_EventItemList.size()); }
    plat::Vector3 HandRest(int k) const;
    plat::Transform* HandTransform() const;

protected:
    // Where one ladder's parts are and what it grants; the rest is the same for every ladder.
    struct LadderStyle {
        std::string buttons;       // prefix of the buttons and the offer's parts
        std::string ladder;        // parent of the steps ("Level") and of the hand ("Hand")
        std::string effect;        // the screen effect
        std::string discountRoll;  // holder of a won discount roll
        std::string scrolled;      // the scrolled content; empty when the ladder does not scroll
        float handY = 0;           // the hand stands this far above the step it marks
        QVCOPSNode offerNode;
        int avatar = 0;  // the avatar of the completion reward
        QVCResGetFrom source;
        bool fallDrawsPastEnd = false;  // the fall's last frame, past its time, is drawn too
        bool fallRedrawsToStart = false;  // the fall redraws every step down to the first
    };
    virtual const LadderStyle& Style() const = 0;
    virtual void AddDebugCommand() = 0;
    // The steps of the opening before and after the ladder is drawn.
    virtual void BeforeLadder() {}
    virtual void AfterLadder() {}
    // How long a fall of `lost` levels lasts, and the points of its curve.
    virtual float FallTime(int lost) const = 0;
    virtual std::vector<plat::Vector2> FallCurve(plat::Vector3 handAt, plat::Vector3 target) const = 0;
    virtual void OpenOfferPanel(const QVOPSItem& item, std::function<void()> buy, std::optional<QVOPSItem> up,
                                std::function<void()> closeAction) = 0;

    // The text and the setter of the debug command that jumps to a level of the ladder.
    std::function<std::string()> DebugLevelText();
    std::function<void(int)> DebugSetLevel();
    // `q` moved `by` units along its own direction from the origin (negative: towards it).
    static plat::Vector3 Along(plat::Vector3 q, float by);

    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override;

    int m_PassLevel = 0;
    int m_loseLevel = 0;
    plat::Handle<plat::RectTransform> contentRTrans;

private:
    int RewardCount() const { return static_cast<int>(m_eventReaward.size()); }
    int Steps() const;
    plat::Vector3 HandTarget() const;
    void PathB();
    void Mask(bool on);
    void SetLevelLabel(int passLevel);
    void MoveHand(int delayMs);
    void UpdateSteps();
    void OpenOffer(bool withPrevious, std::function<void()> closeAction);
    void ShowEffect(const EventType::EventEff&);
    void StartQueue();
    plat::Routine IE_PlayPassLevelAniamtion();
    plat::Routine MoveDailyIcon(plat::Transform* trans, plat::Vector3 targetRTrans);
    plat::Routine FlyDiscountRoll(int coupon);

    int m_ShowEventId = -1;
    EventConfigData m_ConfigData;
    std::vector<plat::Handle<EventTwoItem>> m_EventItemList;
    plat::Handle<plat::GameObject> m_HandObj, m_effObj, MainBtn, ActivityBtn;
    plat::Handle<plat::Text> LevelTxMP, discountText;
    plat::Handle<plat::RectTransform> discountRollRTrans;
    plat::Handle<EventHand> shadowDropCurve;
    int levelIndex = 0;
    std::vector<EventRewardsConfigData> m_eventReaward;
    std::deque<std::function<void()>> passLevelAnimations;
    float time = 5;
    std::optional<QVOPSItem> cuxiao, UPcuxiao;
    bool m_Masked = false;
    TimerHandle m_Step1, m_Step2;
    plat::RoutineHandle m_Queue, m_Fall, m_Roll;
};
