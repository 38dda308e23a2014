#pragma once
// Base of the reward balls a player brings into a level (bomb, rocket pair, boomerang trio,
// colour ball): drawn like a ball from their own template, and fired one ball's length before
// the end of their track instead of running into the end hole.
#include "level/balls/NormalBall.h"

class GainBall : public NormalBall {
public:
    void LateUpdateLogic() override;
    void RefreshSkin() override;
    // True when the ball stands within a ball's length of its track's end (or of the track's
    // temporary end while that is open).
    bool AtTrackEnd() const;

private:
    std::string m_SheetName;
};
