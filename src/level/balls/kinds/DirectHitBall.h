#pragma once
// Base of the honeycomb and the gravestone, which punish a direct hit: a shot touching them
// clears them and marks the clear as a hit, so their clear releases something against the
// shooter; a run ending next to them, or any other clear, removes them harmlessly.
#include "level/balls/kinds/NeighbourClearBall.h"

class DirectHitBall : public NeighbourClearBall {
public:
    void OnCollision(BallStyle ballStyle) override;

    bool isClear = false;  // the clear came from a direct hit

protected:
    void Release() override;
};
