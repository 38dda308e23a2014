#pragma once
// A manager's edit of the team: description, join mode and minimum level (name and badge are
// shown, not edited); the description goes through the bad-word filter before the save is sent.
#include <optional>
#include <string>
#include <unordered_map>

#include "guild/GuildProto.h"
#include "ui/IUIData.h"
#include "ui/ViewKinds.h"

class TeamEditPanelData : public IUIData {
public:
    explicit TeamEditPanelData(gp::GuildInfo info) : guildInfo(std::move(info)) {}
    // The last save's outcome, for tools and tests.
    static inline std::optional<bool> lastSaveAnswer;
    gp::GuildInfo guildInfo;
};

class TeamEditPanel final : public BaseTopPanel {
public:
    // The last save's outcome, for tools and tests.
    static inline std::optional<bool> lastSaveAnswer;
    gp::GuildInfo guildInfo;
    bool isOpen = true;
    int levelCount = 0;
    std::unordered_map<std::string, bool> badWordDict;

    void OnClickClose() override;
    void OnClick_ChangeTeamType();
    void OnClick_AddLevelCount(bool isAdd);
    void OnClick_Save();
    void OnContainsComplete(const std::string& originalText, bool containsBadWords);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnDestroy() override;

private:
    void RefreshLabels();
    void Send(const std::string& des);
    int m_FilterListener = 0;
    std::optional<std::string> m_Pending;  // the description whose answer the save waits for
};
