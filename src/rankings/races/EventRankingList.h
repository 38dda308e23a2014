#pragma once
// The list of one room or group race's ranking panel: asks the race's data manager to join or
// read the room, shows a loading sign until the standings arrive, then a recycled list of rows in
// which the player's row always exists and is pinned at the bottom while it lies below the view.
// A tip row separates the prize places from players without a score; the bar of buttons offers
// the claim of an ended round, a free or paid game, closing, the help panel and (Christmas, gold
// race) the event's offer. The four races' lists are the named subclasses below.
#include <optional>
#include <string>
#include <vector>

#include "app/QVOPSItem.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"
#include "rankings/RankingEntries.h"
#include "rankings/races/RankingItemType.h"

class Item_MinerRanking;
class RaceBinding;
namespace plat {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace plat

class EventRankingList : public plat::Component {
public:
    static constexpr float kPitch = 172, kTop = 30, kExtra = 45, kTipHeight = 119, kLookAhead = 78,
                           kPin = 180;
    static constexpr float kBottom = 313, kBottomPinned = 383;

    explicit EventRankingList(RankingItemType kind) : m_Kind(kind) {}
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnOpen();
    void OnClose();
    void RefreshPerSecond(const EventType::RefreshPerSecond& = {});
    // The standings arrived (the race's data-change event or a fetch's callback).
    void DataChange();
    void UpdateUI();
    void OnScrollMove();
    void OnClick_Close();
    void OnClick_Go();
    void OnClick_Claim();
    void OnClick_Help();
    void OnClick_Activity();

    RankingItemType kind() const { return m_Kind; }
    const RaceBinding& race() const;
    // What tests and the whole-app run read.
    std::vector<Item_MinerRanking*> ShownRows() const;
    Item_MinerRanking* Me() const { return me.Get(); }
    bool IsLoadingShown() const;
    bool IsButtonShown(const char* name) const;
    bool IsTipShown() const;
    bool IsNewRankingTipShown() const;
    int firstZero() const { return firstZeroIndex; }
    float ContentHeight() const;
    float BottomOffset() const;
    std::string ClaimLabel() const;
    std::string TimeText() const;
    int RowObjects() const;

protected:
    virtual void Listen() = 0;
    virtual void Unlisten() = 0;

private:
    plat::Routine InAnimation();
    void NewRankingCheck();
    void ShowNewRankingTip();
    plat::Routine IE_ShowNewRankingTip();
    void OpenOffer(const char* node);
    void SetBottom(float bottom);
    void SetShown(plat::GameObject* go, bool on);
    Item_MinerRanking* TakeRow();
    void PlaceRow(Item_MinerRanking* row, int index);
    float RowY(int index) const;
    int IndexOf(float v) const;
    plat::RectTransform* Content() const;
    plat::GameObject* Button(const char* name) const;

    RankingItemType m_Kind;
    plat::Handle<plat::ScrollRect> scrollRect;
    plat::Handle<plat::GameObject> itemPrefab, btnContentGObj, newRankingTipsAnimator, loadingGObj,
        canNotRewardTipsRTrans, viewport;
    plat::Handle<plat::Text> txMP, claimTMP;
    std::vector<MinerRankingInfoAndId> infos;
    std::vector<plat::Handle<Item_MinerRanking>> items;
    std::vector<plat::Handle<Item_MinerRanking>> itemPool;
    plat::Handle<Item_MinerRanking> me;
    float scrollHeight = -1;
    bool isRequestData = false;
    int firstZeroIndex = 0;
    std::vector<bool> indexTags;
    std::optional<QVOPSItem> qvopsItem;
    bool m_Bound = false;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
    plat::RoutineHandle m_NewRankingTip;
};

class ChristmasRanking final : public EventRankingList {
public:
    ChristmasRanking() : EventRankingList(RankingItemType::Christmas) {}

protected:
    void Listen() override {
        m_On = TypeEventSystem::Register<EventType::ChristmasRankingDataChange>(this, &ChristmasRanking::On);
    }
    void Unlisten() override { m_On = {}; }

private:
    void On(const EventType::ChristmasRankingDataChange&) { DataChange(); }
    TypeEventUnregister<EventType::ChristmasRankingDataChange> m_On;
};

class ClownRanking final : public EventRankingList {
public:
    ClownRanking() : EventRankingList(RankingItemType::Clown) {}

protected:
    void Listen() override {
        m_On = TypeEventSystem::Register<EventType::ClownRankingDataChange>(this, &ClownRanking::On);
    }
    void Unlisten() override { m_On = {}; }

private:
    void On(const EventType::ClownRankingDataChange&) { DataChange(); }
    TypeEventUnregister<EventType::ClownRankingDataChange> m_On;
};

class MinerRanking final : public EventRankingList {
public:
    MinerRanking() : EventRankingList(RankingItemType::Miner) {}

protected:
    void Listen() override {
        m_On = TypeEventSystem::Register<EventType::MinerRankingDataChange>(this, &MinerRanking::On);
    }
    void Unlisten() override { m_On = {}; }

private:
    void On(const EventType::MinerRankingDataChange&) { DataChange(); }
    TypeEventUnregister<EventType::MinerRankingDataChange> m_On;
};

class MoleRanking final : public EventRankingList {
public:
    MoleRanking() : EventRankingList(RankingItemType::Mole) {}

protected:
    void Listen() override {
        m_On = TypeEventSystem::Register<EventType::MoleRankingDataChange>(this, &MoleRanking::On);
    }
    void Unlisten() override { m_On = {}; }

private:
    void On(const EventType::MoleRankingDataChange&) { DataChange(); }
    TypeEventUnregister<EventType::MoleRankingDataChange> m_On;
};
