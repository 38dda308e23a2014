#pragma once
// The revive offer of a lost level: revive for coins at a price that rises with every revive of
// the level, for free on early main levels, or for a rewarded video; declining reveals the video
// offer once and then fails the level (the result state settles the loss, the app flow opens the
// lose panel). A revive hands the level back to its result element, which pushes the chains back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventEnums.h"
#include "core/Timer.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class ForfeitPages;
class QVOPSItem;
class PurchasingScroll;
namespace EventType {
struct AfterBuyTreasure;
}
enum class ReviveWay : int;

class ContinuePanelData : public IUIData {
public:
    explicit ContinuePanelData(FailType t) : type(t) {}
    FailType type = FailType::NoStep;
};

class ContinuePanel final : public BasePanel {
public:
    ContinuePanel();
    ~ContinuePanel() override;

    // The coin price of the next revive after `revived` revives of this level, from the cost
    // list (past its end each revive adds 1000); none, with a logged error, for an empty list.
    static std::optional<int> RevivePrice(const std::vector<int>& costs, int revived);
    // Bombs shown in the revive row: the level's revives so far plus, after the second attempt
    // in a row that reached this panel, up to three more.
    static int BombCount(int levelRevives, int attempts);
    // Whether a main level of this number offers the free revive; from level 16 on the first-fail
    // tutorial is no longer due (isFirstFail is cleared).
    static bool FreeRevive(bool mainLevel, int level, bool& isFirstFail);
    // The two letters naming the player's situation for the offers: coins short ("B") or not
    // ("A"), and how the level's first revive was paid.
    std::string EnoughA() const;
    std::string EnoughB() const;

    void OnClickClose() override;
    void OnClickBuy() { Buy(false); }
    void OnClickRelFree();
    void OnClickVideo();
    const std::string& GetInAnimationName() const override { return inAnimationName; }

    int price = 0;
    bool isShowVideoBtn = false;
    FailType failType = FailType::NoStep;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnAnimatorIn() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void TreasureBuySuccessCallback(const EventType::AfterBuyTreasure&);
    void RefreshUI();
    void Buy(bool retried);
    void Revive(ReviveWay way);
    void ClosePanel();
    void FailAndRestart();

    std::string inAnimationName = "in";
    int reviveCount = 0;
    bool isshow = true;
    bool isShow = true;
    bool priceKnown = true;
    std::unique_ptr<QVOPSItem> reviveQVOPSItem;
    TimerHandle m_CloseTimer, m_EffectTimer;
    plat::Handle<PurchasingScroll> m_PurchasingScroll;
    // What giving up would cost, shown page by page before the level is given up.
    std::unique_ptr<ForfeitPages> m_Pages;
};
