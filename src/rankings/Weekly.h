#pragma once
// The weekly tab of the leaderboard page: the week's standings with the first three on a podium,
// the player's rise since the last look animated in place, and at the week's end a claim (places
// 1 to 3) or continue button; the claim flies the place's reward out of its podium chest, paying
// it once, and both start the next week.
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"
#include "rankings/WeeklyRankingInfo.h"

namespace plat {
class Animator;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace plat

// One row of the weekly standings.
class Item_Weekly final : public plat::ComponentT<Item_Weekly> {
public:
    WeeklyRankingInfo info;
    std::string playerId;
    bool isLock = false;

    void Initialize(const WeeklyRankingInfo& rowInfo, const std::string& id, int place);
    int rank() const { return m_Rank; }
    // Redraws the place number and badge.
    void SetRank(int place);
    void RefreshHead();
    void RefreshName();
    bool IsOwn() const;

private:
    int m_Rank = 0;
};

class Weekly final : public plat::Component {
public:
    static constexpr float kRowHeight = 157, kRowSpace = 12, kTop = 60, kBottom = 250;
    // The player's place and score when the standings were last shown (this run of the app).
    static inline int rank = -1;
    static inline int count = -1;

    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnOpen();
    void OnEnter();
    void Positioning();
    void UpdateUI(bool isAnimation);
    void OnClick_Chest(int index);
    void OnClick_Claim();
    void OnClick_Continue();

    // What tests read.
    const std::vector<plat::Handle<Item_Weekly>>& items() const { return m_Items; }
    Item_Weekly* Me() const { return me.Get(); }
    bool IsLoadingShown() const;
    bool IsEndShown() const;
    bool IsClaimShown() const;
    bool IsRising() const { return m_Rise.IsRunning(); }
    bool IsPodiumShown(int place) const;
    float RowY(int index) const;
    float ContentHeight() const;
    static void ResetForTests() {
        rank = -1;
        count = -1;
    }

private:
    void Bind();
    plat::RectTransform* Content() const;
    float ViewHeight() const;
    void ReturnRows();
    Item_Weekly* TakeRow();
    void ShowList(const std::vector<WeeklyRankingInfoAndId>& list);
    void KeepInView(float rowY);
    plat::Routine Rise(int target);
    plat::Routine NextWeek(bool flight, int place);
    void OnSecond(const EventType::RefreshPerSecond&);
    void SetBadges(bool green, bool red);

    plat::Handle<plat::ScrollRect> m_List;
    plat::Handle<plat::GameObject> m_Template, m_Loading, m_Podium, m_End, m_Claim, m_Continue, m_FlyAsset;
    plat::Handle<plat::Animator> m_PodiumAnimator, m_EndAnimator;
    std::vector<plat::Handle<Item_Weekly>> m_Items, m_ItemPool;
    plat::Handle<Item_Weekly> me;
    std::vector<WeeklyRankingInfoAndId> oldInfoAndIds;
    plat::RoutineHandle m_Rise;
    bool m_Bound = false;
    bool m_Refreshed = false;
    bool m_Closing = false;  // the finished week is being closed: nothing pays twice
    TypeEventUnregister<EventType::WeeklyRankingDataChange> m_OnData;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
    TypeEventUnregister<EventType::ChangeHead> m_OnHead;
    TypeEventUnregister<EventType::ChangeName> m_OnName;
};
