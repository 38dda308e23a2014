#pragma once
// A tree hole (and its themed variants): a fixed scene piece whose 230 x 82 box stops every shot
// ball touching it; all touching balls are handed to their own OnShooted in the same frame.
#include "actors/BaseAdornment.h"
#include "level/balls/BaseBall.h"

class TreeHole final : public BaseAdornment, public ICollision {
public:
    static constexpr float Width = 230;
    static constexpr float Height = 82;
    static constexpr float ShotRadius = 41;

    TreeHole() : BaseAdornment("TreeHole") {}

    void UpdateLogic() override;
    bool Touches(plat::Vector3 at, float radius) const;

    ::CollisionType CollisionType() const override { return ::CollisionType::TreeHole; }
    float Radius() const override { return 0; }
    plat::Vector3 FixPosition() const override { return logicPosition; }

protected:
    void Draw() override;
};
