#pragma once
// The league popup. Running mode: the round's table, the count-down to its end, the win-streak
// badge and a close button. End mode: the final table, the player's place and prize, and a claim
// button (a prized place) or a continue button; leaving end mode closes the round, and the prize
// is paid at most once.
#include <cstdint>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "rankings/PlayerLeaderboardInfo.h"
#include "ui/ViewKinds.h"

class RankingPrizeConfigData;
namespace plat {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace plat

class RankingPanelData : public IUIData {
public:
    explicit RankingPanelData(bool open) : isOpen(open) {}
    bool isOpen = true;
};

// One row of the league table.
class Ranking_Item final : public plat::ComponentT<Ranking_Item> {
public:
    int rank = 0;  // 1-based place
    bool isMe = false;
    int FeatherCount = 0;
    const RankingPrizeConfigData* reward = nullptr;
    bool isOpen = true;
    bool isLock = false;

    void SetInfo(const PlayerLeaderboardInfoAndId& entry, bool open);
    void SetRank(int place);
    void SetIsMe(bool own);
    void Lock(bool on);
    void SetContentY(float y);
    float ContentY() const;
    // Shows one prize (asset type, unlimited flag, amount) in a prize container below `root`.
    static void ShowPrize(plat::GameObject* container, const std::vector<int>& boxid);

private:
    PlayerLeaderboardInfoAndId m_Entry;
};

class RankingPanel final : public BasePanel {
public:
    static constexpr float kRowHeight = 150, kRowSpace = 12, kTipHeight = 90;

    std::vector<plat::Handle<Ranking_Item>> items;
    plat::Handle<Ranking_Item> isMe;
    int64_t m_time = 0;
    bool isOpen = true;
    float requestTime = -1;
    float scrollRectH = 0;

    void UpdateTime(const EventType::RefreshPerSecond&);
    void LeagueRankingDataChange(const EventType::LeagueRankingDataChange&);
    void OnScrollMove();
    void displayEndInfo();
    void OnClickClose() override;
    void OnClickContinueBtn();
    void OnClickClaimBtn();
    float GetButtonHeight() const;

    bool IsClaimShown() const;
    bool IsContinueShown() const;
    bool IsLoadingShown() const;
    bool IsTipShown() const;
    int TipIndex() const { return m_TipIndex; }
    std::string CountDownText() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void Layout();
    // The rows near the list's top (and the own row) come in one after another.
    void PlayEntryAnimation();
    plat::RectTransform* ListContent() const;
    void Finish(bool toHome);

    plat::Handle<plat::ScrollRect> m_List;
    plat::Handle<plat::GameObject> m_RowTemplate;
    int m_TipIndex = -1;
    bool m_Ended = false;  // the round was closed from this panel: nothing pays or ends twice
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
    TypeEventUnregister<EventType::LeagueRankingDataChange> m_OnLeague;
};
