#pragma once
// The home window's team page (tab 3). Creating it starts the guild sign-in; once the sign-in
// has ended it shows one view: the no-team view, the chat room, the connection-lost view or the
// not-open view. It also plays the coin reward of team help and pass gifts, polls the service
// while a join application waits, and keeps the bad-word answers the create screen reads.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

class Teams;
class Teams_NoJoin;
namespace plat {
class Animator;
class GameObject;
class Text;
}  // namespace plat

// Payload of ChatMsgCode::GetCoin: coins won and where their flight starts (world space).
struct TeamCoinPayload {
    int coins = 0;
    plat::Vector3 startPos;
};

class MainTeamsPanel final : public plat::Component {
public:
    enum class UIType : int32_t { Null = 0, NoJoin = 1, Team = 2, ConnectionLost = 3, NoOpen = 4 };

    static constexpr const char* kPageAddress = "Assets/Arts/Prefabs/UI/MainTeamsPage.prefab";
    static constexpr const char* kNoJoinAddress = "Assets/Arts/Prefabs/UI/Teams_NoJoin.prefab";
    static constexpr const char* kTeamsAddress = "Assets/Arts/Prefabs/UI/Teams.prefab";
    static constexpr const char* kConnectionLostAddress = "Assets/Arts/Prefabs/UI/TeamsConnectionLost.prefab";
    static constexpr const char* kNoOpenAddress = "Assets/Arts/Prefabs/UI/TeamsNoOpen.prefab";
    // The page opens for passed-level counts above this (BALLCHAIN_TEAM_OPEN_LEVEL sets another).
    static constexpr int kDefaultOpenLevel = 999999;

    static MainTeamsPanel* instance() { return s_Instance.Get(); }
    // Puts the page on its object of the main window's template and builds it.
    static MainTeamsPanel* AttachTo(plat::GameObject* pageObject);
    static int OpenLevel();
    static void SetOpenLevelForTests(int level) { s_OpenLevelOverride = level; }

    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetActive(UIType uIType);
    void OnOpen();
    UIType shownType() const { return m_Shown; }
    plat::GameObject* View(UIType type) const;
    Teams* teamsPanel() const { return m_Teams.Get(); }
    Teams_NoJoin* noJoinPanel() const { return m_NoJoin.Get(); }
    plat::GameObject* loadingGObj() const { return m_Loading.Get(); }
    plat::Text* titleTMP() const { return m_Title.Get(); }
    // Shows or hides both badges of the home window's team tab.
    static void SetTabBadges(bool green, bool red);

    // Per tested text: true when it holds bad words (the create screen reads it).
    static inline std::unordered_map<std::string, bool> badWordDict;
    int flyCoinCount = 0;
    bool isRequestGuildState = false;
    float requestSpaceTime = 0;

    static void ResetForTests();

private:
    void Build();
    void OnInitResult(bool success, int32_t code);
    void OnGetCoin(const std::any& payload);
    void OnGuildStateChange() { OnOpen(); }
    void OnConnectionLost(const std::any& payload);
    void ShowConnectionLost(const std::string& detail);
    plat::Routine IE_CheckIsJoinGuild();

    static inline plat::Handle<MainTeamsPanel> s_Instance;
    static inline int s_OpenLevelOverride = -1;
    bool m_Built = false;
    bool m_Listening = false;
    UIType m_Shown = UIType::Null;
    std::map<UIType, plat::Handle<plat::GameObject>> objDict;
    plat::Handle<Teams> m_Teams;
    plat::Handle<Teams_NoJoin> m_NoJoin;
    plat::Handle<plat::GameObject> m_Loading, m_Views;
    plat::Handle<plat::Text> m_Title;
    plat::Handle<plat::Animator> m_Animator;
};
