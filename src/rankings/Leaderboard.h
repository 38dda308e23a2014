#pragma once
// The leaderboard page of the home screen: four boards behind tab buttons (0 weekly, 1 players,
// 2 teams, 3 hall of fame). The players board (world or country) comes from the ranking service,
// the teams board from the guild service; both share one recycled list, in which the player's
// own row stays visible at the bottom edge while its place is below the view. With no data (the
// services down, or not answered yet) the list is hidden behind the loading sign, never drawn
// from stale or half-filled rows.
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "rankings/PlayerLeaderboardInfo.h"
#include "rankings/TeamsRank.h"
#include "services/ranking/QVRankingInfo.h"

class HallOfFame;
class Weekly;
class Item_RankBase;
namespace plat {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace plat

class Leaderboard final : public plat::Component {
public:
    static constexpr const char* kPageAddress = "Assets/Arts/Prefabs/UI/LeaderboardPage.prefab";

    static Leaderboard* Instance() { return s_Instance.Get(); }
    // Puts the page on its object of the main window's template and builds it.
    static Leaderboard* AttachTo(plat::GameObject* pageObject);

    int id = 0;
    std::map<int, int> subIdDict;
    int themeIds[4] = {0, 0, 0, 0};
    std::vector<PlayerLeaderboardInfoAndId> infoss[2];
    std::map<std::string, PlayerLeaderboardInfo> infoDict;
    int LeaderboardMaxLevel = 0;
    float scrollHeight = 0;
    float contentY = -10000;
    int space = 15, top = 60, bottom = 270, itemHeight = 157;
    TeamsRank teamsRank;

    // The page is built once on its own object and never copied with it.
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnDestroy() override;

    void OnOpen();
    void OpenWeeklyPanle();
    void OnEnter();
    void OnClose();
    void OnClick_Theme(int tab);
    void OnClick_SubKind(int sub);
    void OnClick_Kind(int kind, bool isRequestCallFunc);
    void OnClick_Top();
    void OnClick_Button();
    void OnClick_Setting();
    void UpdateRankingData(bool isRequestCallFunc);
    void UpdateScrollContent(int kind, int subKind);
    void OnScrollMove(bool force = false);
    void RequstLatestData(bool world);
    // A fetch's answer: rows go to AnalysisData; none leaves the board as it was, and while it
    // has no rows the loading sign stays, saying the service could not be reached only when the
    // request failed (not when the board simply has no entries yet).
    void OnTopInfo(bool world, bool ok, const std::optional<std::vector<QVRankingInfo>>& list);
    // Parses a fetched board off the main thread; the rows replace the list on a later frame.
    void AnalysisData(const std::vector<QVRankingInfo>& list, bool world);
    const PlayerLeaderboardInfo* GetPlayerLeaderboardInfo(const std::string& playerId) const;
    void SetWeeklyVisible(bool visible);
    static std::string GetThemeStr(int kind);
    int SubKind(int kind) const;
    // The tab position that shows a kind (-1 for none).
    int TabOf(int kind) const;

    // What tests and the whole-app run read: the rows shown (sorted by place), the own row.
    std::vector<Item_RankBase*> ShownRows() const;
    Item_RankBase* Me() const { return me.Get(); }
    bool IsLoadingShown() const;
    bool IsListShown() const;
    // The loading sign says the board could not be fetched.
    bool IsOfflineShown() const;
    int RowObjects() const;
    plat::ScrollRect* List() const { return m_List.Get(); }
    plat::RectTransform* ListContent() const;
    HallOfFame* hallOfFame() const { return m_HallOfFame.Get(); }
    // The weekly tab has its panel.
    bool HasWeekly() const;
    Weekly* weekly() const { return m_Weekly.Get(); }
    bool HasPendingParse() const { return !m_Parsing.empty(); }
    static void ResetForTests() { s_Instance.Reset(); }

private:
    struct Parse {
        bool world = false;
        std::future<std::vector<PlayerLeaderboardInfoAndId>> rows;
    };
    void Build();
    void ShowLoading(bool on);
    void ShowOffline(bool on);
    void ReturnAllRows();
    void SlideRowsIn();
    Item_RankBase* TakeRow(int kind);
    void InitRow(Item_RankBase* row, int kind, int index);
    int DataCount(int kind) const;
    int GetIndex(float y) const;
    float RowY(int index) const;  // distance of a row's top below the content's top
    void ShowJumpButton(plat::GameObject* button, bool show);
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    void RefreshOwnRow();
    bool IsOwnTeam(const gp::GuildInfo& g) const;

    static inline plat::Handle<Leaderboard> s_Instance;
    plat::Handle<plat::ScrollRect> m_List;
    plat::Handle<plat::GameObject> m_ListArea, m_Loading, m_SubKinds, m_TopBtn, m_BottomBtn;
    plat::Handle<plat::GameObject> m_RowTemplate[2];  // players, teams
    plat::Handle<plat::Text> m_WeeklyTime;
    plat::Handle<HallOfFame> m_HallOfFame;
    plat::Handle<Weekly> m_Weekly;
    std::vector<plat::Handle<plat::GameObject>> m_Tabs;
    std::vector<plat::Handle<Item_RankBase>> leaderboards;
    std::vector<plat::Handle<Item_RankBase>> leaderboardPool, teamScorePool;
    plat::Handle<Item_RankBase> me;
    std::vector<bool> indexTags;
    bool m_Frozen = false;
    bool m_Built = false;
    bool m_WeeklyVisible = false;
    float topBtnInTime = 0;
    bool isStartCaletopBtnInTime = false, isTopBtnClick = false, isButtonBtnClick = false;
    std::vector<Parse> m_Parsing;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
    TypeEventUnregister<EventType::ChangeHead> m_OnHead;
    TypeEventUnregister<EventType::ChangeName> m_OnName;
    TypeEventUnregister<EventType::ChangePossPartState> m_OnPass;
    TypeEventUnregister<EventType::ThemeLevelPass> m_OnLevelPass;
    TypeEventUnregister<EventType::AdaptUI> m_OnAdapt;
    TypeEventUnregister<EventType::UpdateLangUage> m_OnLang;
};
