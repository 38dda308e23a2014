#pragma once
// The join tab of the no-team view: up to 50 recommended teams (asked again at most every 200 s
// while the tab is shown on the team page), a search by keyword, and one row per team whose
// "view" button opens that team's information popup. Teams applied to are marked pending.
#include <any>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "guild/GuildProto.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class LoopItemScroll;
namespace plat {
class GameObject;
class InputField;
class RectTransform;
class ScrollRect;
}  // namespace plat

class JoinTeam final : public plat::ComponentT<JoinTeam> {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/UI/Teams/JoinTeam.prefab";
    static constexpr int kListNumber = 50;
    // The home window's tab that holds the team page: refreshes are asked only while it is shown.
    static constexpr int kTeamTab = 3;

    JoinTeam() = default;
    JoinTeam(const JoinTeam& o) : plat::ComponentT<JoinTeam>(o) {}

    plat::Handle<plat::InputField> searchIF;
    plat::Handle<plat::ScrollRect> scrollRect;
    plat::Handle<LoopItemScroll> loopItemScroll;
    plat::Handle<plat::GameObject> loadingGobj, topTeamTMP, checkTeamsTMP, searchLineGObj;
    std::optional<std::vector<gp::GuildInfo>> topList;
    float preSuggestTime = 0;
    int _state = -1;
    std::vector<gp::GuildInfo> guildInfos;

    // Teams applied to since the last list request (team id -> true), shared by every tab.
    static std::unordered_map<std::string, bool>& applyDict();
    // Pending: applied to in this run, or the service reports an open application.
    static bool IsPending(const gp::GuildInfo& info);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // 0 recommended list, 1 nothing found, 2 search results.
    void SetState(int v);
    // Applies v when it is a search or differs from the current state.
    void state(int v);
    int state() const { return _state; }

    void UpdateUI();
    void UpdateScrollView(const std::vector<gp::GuildInfo>& list);
    void SetLoadingActive(bool isActive);
    bool IsGetReSuggestList() const;
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    void ApplyJoinGuild(const std::any& payload);

    void OnClick_Search();
    void OnClick_ShowTopTeam();
    void OnClick_ClearSearchText();

private:
    void Bind();
    void ClearSearchField();
    bool m_Bound = false;
    plat::Handle<plat::GameObject> m_Self, m_Content;
    TypeEventUnregister<EventType::RefreshPerSecond> m_PerSecond;
};
