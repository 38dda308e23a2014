#pragma once
// The start panels of the four room and group races: the event's title, description, picture and
// count-down, and a start button that leads to the race's ranking panel. One template serves all
// four. The explore page opens them to announce a new round; the ranking list's help button opens
// them again over the open ranking panel, where start only closes them.
#include "core/EventType.h"
#include "rankings/races/RankingItemType.h"
#include "ui/UIManager.h"
#include "ui/ViewKinds.h"

class ClownRankingStartData : public IUIData {
public:
    explicit ClownRankingStartData(bool _show) : show(_show) {}
    bool show = false;
};

class RaceStartPanelBase : public BasePanel {
public:
    void OnClickClose() override;
    virtual void OnClick_Start() = 0;
    void RefreshPerSecond(const EventType::RefreshPerSecond& = {});

protected:
    explicit RaceStartPanelBase(RankingItemType kind) : m_Kind(kind) {}
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;
    // Closes this panel and opens the race's ranking panel unless it is open already.
    void StartRace(bool openPanel);
    virtual void CloseSelf() = 0;

    RankingItemType m_Kind;
};

template <class Self, RankingItemType K>
class RaceStartPanel : public RaceStartPanelBase {
public:
    static void OpenFor(bool /*announce*/) { UIManager::Instance().OpenUI<Self>(); }

protected:
    RaceStartPanel() : RaceStartPanelBase(K) {}
    void CloseSelf() override { UIManager::Instance().CloseUI<Self>(false, true); }
};

class ChristmasRankingStartPanel final
    : public RaceStartPanel<ChristmasRankingStartPanel, RankingItemType::Christmas> {
public:
    void OnClick_Start() override { StartRace(true); }
};
class MoleRankingStarPanel final : public RaceStartPanel<MoleRankingStarPanel, RankingItemType::Mole> {
public:
    void OnClick_Start() override { StartRace(true); }
};
class MinerRankingStartPanel final : public RaceStartPanel<MinerRankingStartPanel, RankingItemType::Miner> {
public:
    void OnClick_Start() override { OnClick_Continue(); }
    void OnClick_Continue() { StartRace(true); }
};
// The circus start panel is told by its open arguments whether it announces a round (start opens
// the ranking panel) or explains the race over the open ranking panel.
class ClownRankingStartPanel final : public RaceStartPanel<ClownRankingStartPanel, RankingItemType::Clown> {
public:
    static void OpenFor(bool announce) {
        UIManager::Instance().OpenUI<ClownRankingStartPanel>(
            std::make_shared<ClownRankingStartData>(announce));
    }
    void OnClick_Start() override { StartRace(show); }
    bool show = false;

protected:
    void OnOpen() override;
};
