#pragma once
// Decorations that flash their model now and then (the three bubbles and the lava): the model is
// hidden, and after a first pause shown again at intervals, which restarts its animation. The
// pauses are drawn from the engine's own generator and run on real time: they never touch play.
#include "actors/BaseAdornment.h"
#include "platform/routines/Routines.h"

class BlinkDecoration final : public BaseAdornment {
public:
    explicit BlinkDecoration(std::string className_) : BaseAdornment(std::move(className_)) {}
    static bool IsBlinkDecoration(std::string_view className);
    // The pauses in whole seconds, [min, max) of each draw: the first and the repeating one.
    struct Pauses {
        int firstMin, firstMax, repeatMin, repeatMax;
    };
    Pauses GetPauses() const;
    void Release() override;

    // The lava's first pause; nothing sets it, so the lava starts at once.
    float delay = 0;

protected:
    void Draw() override;

private:
    plat::Routine Loop();
    plat::RoutineHandle m_Task;
};
