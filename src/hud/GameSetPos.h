#pragma once
// A row layout table set in the template: entry N-1 gives the local positions of the items of a
// row of N. The win panel places its reward items by it.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class GameSetPos final : public plat::ComponentT<GameSetPos> {
public:
    struct ItemTransPos {
        std::vector<plat::Vector3> transPos;
    };
    GameSetPos() = default;
    GameSetPos(const GameSetPos&) = default;

    std::vector<ItemTransPos> ItemTransPosInfo;

    // Item `index` of a row of `Count`; zero for a count or index the table does not hold.
    plat::Vector3 GetPos(int Count, int index) const;
    void Deserialize(const nlohmann::json& props) override;

    // Reads [[x, y, z], ...] (a missing z is 0; a bad entry is skipped).
    static std::vector<plat::Vector3> ReadPoints(const nlohmann::json& list);
    static plat::Vector3 ReadPoint(const nlohmann::json& v);
};
