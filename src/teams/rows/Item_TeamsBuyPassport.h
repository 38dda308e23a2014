#pragma once
// A teammate's battle-pass announcement with its 50-coin gift, claimed once.
#include "guild/NVGuildTypes.h"
#include "teams/TeamLoopItem.h"
#include "teams/TeamTool.h"

class Item_TeamsBuyPassport final : public TeamLoopItem {
public:
    Kind kind() const override { return Kind::BuyPassport; }
    void Initialize(const TeamTool::ChatMsg& chatMsg, const NVMessagePtr& message);
    void OnClick_Claim();

private:
    NVMessagePtr nVMessage;
    bool m_Bound = false;
};
