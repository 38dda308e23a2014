#pragma once
// The temple ladder: the event's levels as nodes on a long scrolled picture, the event lives as
// three shields and a badge for more, checkpoint chests along the way, the lives offer and the
// button that starts the next level. Opened from the home events row or the new-event popup with
// the event's record; shown again without one when the player comes back from an event level,
// then it plays what that level changed (a win, a claim, a lost shield, a roll-back).
#include <optional>
#include <string>
#include <vector>

#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QVOPSItem.h"
#include "app/configs/EventConfig.h"
#include "events/views/EventTimeline.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class EventData;
class EventLongItem;
class EventLongBox;
namespace plat {
class Animator;
class GameObject;
}  // namespace plat

class EventLongWindowData : public IUIData {
public:
    EventLongWindowData(const EventData& data, const EventConfigData& cofigData);
    int eventId = -1;  // the record is looked up live by its id
    EventConfigData m_cofigData;
};

class EventLongWindow : public BaseWindow {
public:
    // The ladder ends here whatever the table says; a shorter ladder ends at its own length.
    static constexpr int kLadderLevels = 40;

    void OnClickClose() override;
    void UpdateUI();
    std::string EnoughA() const;
    std::string EnoughB() const;
    std::string EnoughC() const;
    void BoxTrailiing();
    void SetNormalState();
    void GetLifeQVOPSItem();
    void OnClickBuyLife();
    void BuyLifeAni();
    void OnClickLevel();

    EventData* Record() const;
    int ShownLives() const { return m_life; }
    bool Animating() const { return m_Masked; }
    // The window the player came back to from an event level: shown again without a record.
    static void ReturnFromLevel();

protected:
    // What a twin ladder (the snow ladder) does differently from the temple one.
    struct LadderStyle {
        QVCOPSNode offerNode;
        bool fetchLivesOffer = true;   // the lives offer is read at every opening
        bool clearWinAtStart = false;  // the level start forgets the last level's win first
        int avatar = 18;               // the avatar of the completion reward
        QVCResGetFrom source;
    };
    virtual const LadderStyle& Style() const;
    virtual EventLongItem* AddItem(plat::GameObject& go);
    virtual EventLongBox* AddBox(plat::GameObject& go);

    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    int LadderEnd() const;
    void PathA();
    void PathB();
    void ScrollToNode(int k);
    void ScrollToY(float y);
    void Mask(bool on);
    void OfferCheck();
    int ClaimedCheckpoint() const;
    EventLongBox* ClaimableBox() const;
    void Claim(bool fromHome);
    void Flourish(int variant);
    void Rollback(int oldPass, int checkpoint, bool slowRefill);
    void PlayLife(int i, const char* state, float normalizedTime = 0);
    void SetText(const char* path, const std::string& text);
    void SetActive(const char* path, bool on);

    int m_ShowEventId = -1;
    EventConfigData m_ConfigData;
    std::vector<plat::Handle<EventLongItem>> m_EventItemList;
    std::vector<plat::Handle<EventLongBox>> m_EventBoxList;
    std::vector<plat::Handle<plat::Animator>> m_LifeAnimators;
    std::optional<QVOPSItem> qVOPSItem;
    int m_life = 0;
    bool isOneOpen = true;
    bool m_Masked = false;
    EventTimeline m_Timeline, m_Flourish, m_BuyTimeline;
};
