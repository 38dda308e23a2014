#pragma once
// Common base of the balls that give way to shots rather than to runs (sand, grass, bubble,
// cloud, ghost, white cloud): their own style is their clear colour, so they join no run; they
// are drawn with one picture on "model" that changes with their state.
#include "level/balls/BaseBall.h"

class PoppedBall : public BaseBall {
public:
    void SetGrey(bool isGrey) override;

protected:
    void Awake() override;
    // Shows the picture of this kind's style, with an optional state suffix ("102_white").
    void SetSkin(const char* suffix = nullptr);
    // Clears this ball on its own (a shot touched it, or it popped).
    void SingleClearSelf();
};
