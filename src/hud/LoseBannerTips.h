#pragma once
// The short banner of a lost level, shown before each revive offer: it names why the level was
// lost (out of steps, a chain at its end, a forbidden ball, the ninja) and closes itself half a
// second after its in-animation (not on a level with a coin target, whose result waits).
#include <string>

#include "core/Timer.h"
#include "ui/ViewKinds.h"

class LoseBannerTips final : public BaseTips {
public:
    // The reason picture shown ("" when none).
    std::string ShownPicture() const;

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnAnimatorIn() override;

private:
    TimerHandle m_CloseTimer;
};
