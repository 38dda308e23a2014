#pragma once
// The information popup of one team: badge, name, description, minimum level, join mode,
// activity, member count and team score, and the members in a recycled list. For the player's
// own team it offers leave (and edit for a manager) and the member actions of the player's role;
// for another team it offers join.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "guild/GuildProto.h"
#include "guild/NVGuildTypes.h"
#include "teams/Guild_PlayerExtenInfo.h"
#include "teams/LoopItem.h"
#include "ui/IUIData.h"
#include "ui/ViewKinds.h"

class LoopItemScroll;
class TeamInfo;

class TeamInfoPanelData : public IUIData {
public:
    explicit TeamInfoPanelData(std::optional<gp::GuildInfo> info = std::nullopt)
        : guildInfo(std::move(info)) {}
    std::optional<gp::GuildInfo> guildInfo;  // none: the player's own team
};

class TeamInfoPanel final : public BasePanel {
public:
    void OnClickClose() override;
    TeamInfo* Info() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
};

// A member row of the list.
class Item_TeamPlayerInfo final : public LoopItem {
public:
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<Item_TeamPlayerInfo>(*this);
    }
    gp::Player player;
    Guild_PlayerExtenInfo extenInfo;

    void Initialize(const gp::Player& member, const Guild_PlayerExtenInfo& info);
    void SetMe(bool isMe);
    void Hide();
    void OnClick();
    // The background takes touches: the player manages this member.
    bool Touchable() const;
    void Awake() override;

private:
    bool m_Bound = false;
};

class TeamInfo final : public plat::ComponentT<TeamInfo> {
public:
    TeamInfo() = default;
    TeamInfo(const TeamInfo& o) : plat::ComponentT<TeamInfo>(o) {}

    // The last answers of a join and of a member action (success, code), for tools and tests.
    static inline std::optional<std::pair<bool, int32_t>> lastJoinAnswer, lastMemberAnswer;

    std::vector<gp::Player> players;
    std::map<std::string, Guild_PlayerExtenInfo> extenInfoDict;
    gp::GuildInfo guildInfo;
    int loadCount = 0;
    LoopItemScroll* scrollRect = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen(const std::optional<gp::GuildInfo>& info);
    void UpdateGuildInfoUI();
    void LoadComplete();
    void OnMembers(bool ok, const std::vector<gp::Player>* members);
    void ChangeTeamInfo();
    void SetCo_Leader(const std::any& member);
    void CancelCo_Leader(const std::any& member);
    void KickPlayer(const std::any& member);
    void OnClick_Join();
    void OnClick_EditorGuild();
    void OnClick_QuitGuild();
    void OnClick_Close();

    // The sorted members' order: level, then help, then feathers, highest first.
    static void SortMembers(std::vector<gp::Player>& members,
                            const std::map<std::string, Guild_PlayerExtenInfo>& ext);
    // The join answer's tip key (none for an immediate join).
    static std::optional<std::string> JoinTip(bool ok, int32_t code);

private:
    void Bind();
    void SetLoading(bool on);
    void SetActive(const char* path, bool on);
    void SetText(const char* path, const std::string& text);
    int IndexOf(const std::string& userId) const;
    // A member action from a member row's menu: `ask` sends it for the member in `payload` with
    // the loading mark on until the guild answers; `done` gets the member's row index once the
    // action went through while the panel is alive and the member still listed.
    void ActOnMember(const std::any& payload, void (*ask)(const gp::Player&, NVCommonCallBack),
                     std::function<void(int)> done);
    bool m_Bound = false;
    plat::Handle<plat::GameObject> m_Root;
};
