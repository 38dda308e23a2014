#pragma once
// The two chat line rows: the player's own (right) and a teammate's (left). The line is shown
// as plain text: markup typed by another player is never interpreted.
#include "guild/NVGuildTypes.h"
#include "teams/TeamLoopItem.h"
#include "teams/TeamTool.h"

namespace plat {
class GameObject;
}

class Item_TeamsChatRow : public TeamLoopItem {
public:
    void Initialize(const TeamTool::ChatMsg& chatMsg, const NVMessagePtr& message);
    // The row height a line needs on the given row template: the text's height + 180.
    static float GetHeight(plat::GameObject* rowTemplate, const std::string& text);
    const std::string& shownText() const { return m_Text; }

protected:
    virtual bool isOther() const = 0;
    TeamTool::ChatMsg chatMsg;
    std::string m_Text;
};

class Item_TeamsMeMessage final : public Item_TeamsChatRow {
public:
    Kind kind() const override { return Kind::MeMessage; }

protected:
    bool isOther() const override { return false; }
};

class Item_TeamsOtherMessage final : public Item_TeamsChatRow {
public:
    Kind kind() const override { return Kind::OtherMessage; }

protected:
    bool isOther() const override { return true; }
};
