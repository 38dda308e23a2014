/*
 * Runs the glint setup first, then draws a colour from 1 to 4 unless a normal one is set.
 */
#include "level/balls/kinds/ChristmasBoxBall.h"

#include "core/EngineRandom.h"
#include "level/balls/UtilsCore.h"

void ChristmasBoxBall::OnInitData() {
    GlintBall::OnInitData();
    if (ClearStyle() == Style() || !UtilsCore::IsNormalBall(ClearStyle()))
        SetClearStyle(static_cast<BallStyle>(EngineRandom::Range(1, 5)));
}
