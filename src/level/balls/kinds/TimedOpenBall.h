#pragma once
// Base of the kinds that open for a while (the chomper, the dragon): open or closed, and the
// logic frame they close again at, kept in their parameters across a trip backwards out of the
// track. Open, one more hit removes them; closed, they take two.
#include "level/balls/BaseBall.h"

class TimedOpenBall : public BaseBall {
public:
    int SurplusClear() const override {
        surplusClear = isOpen ? 1 : 2;
        return surplusClear;
    }
    void OnCollision(BallStyle) override {}
    void RefreshVo() override;

    bool isOpen = false;
    int targetFrame = 0;  // the logic frame it closes at

protected:
    // Open when the parameters name a closing frame still ahead; closed otherwise.
    void ReadOpenState();
};
