#pragma once
// A system notice of the room: a teammate approved, kicked or gone.
#include <string>

#include "guild/NVGuildTypes.h"
#include "teams/TeamLoopItem.h"

class Item_TeamsTips final : public TeamLoopItem {
public:
    struct ExtentsInfo {
        std::string userName;
    };
    Kind kind() const override { return Kind::Tips; }
    void Initialize(const NVMessagePtr& message);
    std::string nameStr;
};
