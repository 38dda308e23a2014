#pragma once
// The full-screen ranking panels of the four room and group races. Each only frames its race's
// list: opens and closes it, sets the analytics topic and plays the open animation. They stay
// cached (inactive) between openings with their rows.
#include <string>

#include "platform/engine/Handle.h"
#include "rankings/races/EventRankingList.h"
#include "ui/ViewKinds.h"

class RaceRankingPanelBase : public BaseFullScreenPanel {
public:
    void OnClickClose() override;
    EventRankingList* list() const { return m_List.Get(); }
    // The analytics topic the ranking panels set last ("main" or "lvTopic_endless" on leaving).
    static const std::string& LastTopic();

protected:
    explicit RaceRankingPanelBase(RankingItemType kind) : m_Kind(kind) {}
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    virtual EventRankingList* MakeList(plat::GameObject* on) = 0;
    void OnAwake() override;
    static void SetTopic(const std::string& topic);

    RankingItemType m_Kind;
    plat::Handle<EventRankingList> m_List;
};

template <class List, RankingItemType K>
class RaceRankingPanel : public RaceRankingPanelBase {
protected:
    RaceRankingPanel() : RaceRankingPanelBase(K) {}
    EventRankingList* MakeList(plat::GameObject* on) override {
        auto* l = on->GetComponent<List>();
        return l ? l : on->AddComponent<List>();
    }
};

class ChristmasRankingPanel final : public RaceRankingPanel<ChristmasRanking, RankingItemType::Christmas> {};
class ClownRankingPanel final : public RaceRankingPanel<ClownRanking, RankingItemType::Clown> {};
class MoleRankingPanel final : public RaceRankingPanel<MoleRanking, RankingItemType::Mole> {};
// The gold race sets its topic after the list has opened, and the leaving topic only on a back
// key or dimmer tap (not when the claim closes the panel).
class MinerRankingPanel final : public RaceRankingPanel<MinerRanking, RankingItemType::Miner> {
public:
    void OnClickClose() override;

protected:
    void OnOpen() override;
    void OnClose() override;
};
