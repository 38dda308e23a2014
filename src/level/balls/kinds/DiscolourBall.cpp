/*
 * Runs a ball whose clear colour is redrawn on a timer. UpdateLogic counts up and calls Discolour,
 * which draws a colour, moves the level's style counts with it and refreshes the look. isInited
 * separates the silent first draw from later ones.
 */
#include "level/balls/kinds/DiscolourBall.h"

#include "core/EngineRandom.h"
#include "fx/ClearEffectQueue.h"
#include "fx/EffectManager.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"

void DiscolourBall::OnInitData() {
    Discolour();
    isInited = true;
}

void DiscolourBall::Discolour() {
    if (!playerData) return;
    BallElement* be = playerData->m_BallElement.get();
    std::optional<BallStyle> limit;
    // Without this limit the first draw is free; later draws pass the current colour to the draw.
    if (isInited) limit = ClearStyle();
    const std::optional<BallStyle> drawn = be->RandomBallStyleByInit(limit, nullptr);
    if (!drawn) return;
    if (isInited && *drawn == ClearStyle()) return;
    // Both counts move before SetClearStyle, while ClearStyle still returns the old colour.
    if (isInited && StateEquals("going")) {
        be->RemoveStyleCount(ClearStyle());
        be->AddStyleCount(*drawn, 1, "none");
    }
    SetClearStyle(*drawn);
    if (!isInited) return;
    EffectManager::Instance().Play(10035 + static_cast<int>(*drawn), m_LogicPosition);
    RefreshSkin();
}

void DiscolourBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (isColorSelect) return;
    if (changeCount >= changeSpace) {
        Discolour();
        // Subtracting keeps any overshoot. At 0.02 per update, 5 is reached after about 250
        // updates.
        changeCount -= changeSpace;
    }
    changeCount += 0.02f;
}

void DiscolourBall::RefreshSkin() {
    DrawColour(true);
}

void DiscolourBall::DrawBall() {
    if (isInited) RefreshSkin();
}

void DiscolourBall::OnCollision(BallStyle) {
    // Covers are only ever set on colour styles: a discolour ball carries none.
}

void DiscolourBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    const int delay = EngineRandom::Range(0, 150);
    const BallStyle colour = ClearStyle();
    const plat::Vector3 at = m_LogicPosition;
    const bool covered = GetExtraObstacleType() != ExtraObstacleType::None;
    // The random delay replaces index here; index only reaches the scheduled effect.
    BaseBall::OnClear(clearType, delay, ClearAudioType::Normal);
    if (!covered) ClearEffectQueue::Schedule(delay, colour, at, clearType, audioType, 0, index);
}

void DiscolourBall::ResetKind() {
    changeCount = 0;
    isInited = false;
    SetLight(false);
}
