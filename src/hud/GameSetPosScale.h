#pragma once
// A row layout table set in the template: entry N-1 gives, for a row of N items, their local
// positions, their scale and the position of the row's description. The event blocks of the
// continue and quit panels lay out by it.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class GameSetPosScale final : public plat::ComponentT<GameSetPosScale> {
public:
    struct ItemTransPos {
        std::vector<plat::Vector3> transPos;
        float scale = 1;
        plat::Vector3 textPos;
    };
    GameSetPosScale() = default;
    GameSetPosScale(const GameSetPosScale&) = default;

    std::vector<ItemTransPos> ItemTransPosInfo;

    // Zero for a count or index the table does not hold.
    plat::Vector3 GetPos(int Count, int index) const;
    // 1 for a count the table does not hold.
    float GetScale(int Count) const;
    // Zero for a count the table does not hold.
    plat::Vector3 GetTextPos(int Count) const;
    void Deserialize(const nlohmann::json& props) override;
};
