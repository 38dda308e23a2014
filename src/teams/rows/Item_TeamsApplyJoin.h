#pragma once
// A teammate-to-be's join application, shown to the team's managers: accept or refuse.
#include "guild/NVGuildTypes.h"
#include "teams/TeamLoopItem.h"
#include "teams/TeamTool.h"

class Item_TeamsApplyJoin final : public TeamLoopItem {
public:
    Kind kind() const override { return Kind::ApplyJoin; }
    void Initialize(const TeamTool::Chat_ExtentMsg* extentMsg, const NVMessagePtr& message);
    void OnClick(bool isRight);

private:
    NVMessagePtr nVMessage;
    bool m_Bound = false;
};
