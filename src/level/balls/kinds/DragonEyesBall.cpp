/*
 * Keeps a two-step clear driven by isOpen and targetFrame. The first hit is swallowed: it opens
 * the ball and sets the frame at which UpdateLogic closes it again. A hit before that frame goes
 * through to the base clear. The MatchClear subscription made in OnInitData is dropped in
 * ResetKind.
 */
#include "level/balls/kinds/DragonEyesBall.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"

void DragonEyesBall::OnInitData() {
    // A clear style equal to the ball's own style, or one that is no colour, is replaced by a
    // random colour, with orange if the draw yields nothing.
    if ((ClearStyle() == Style() || !IsColourStyle(ClearStyle())) && playerData)
        SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
    ReadOpenState();
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::OwnColour);
    DrawBall();
}

void DragonEyesBall::DrawBall() {
    if (!IsLoaded()) return;
    DrawColour(true);
    static const std::string kSkins[] = {"orange", "yellow", "blue", "red", "green", "purple"};
    const int c = static_cast<int>(ClearStyle());
    // Only styles 0 to 5 have a skin; any other value leaves the skin as it is.
    if (c >= 0 && c < 6) m_Skeleton.SetSkin(kSkins[c]);
    m_Skeleton.Play(isOpen ? "awake_idle" : "sleep_idle", true);
}

void DragonEyesBall::RefreshSkin() {
    if (!IsLoaded()) return;
    m_Skeleton.Play(isOpen ? "awake" : "sleep", false, isOpen ? "awake_idle" : "sleep_idle");
}

void DragonEyesBall::ResetKind() {
    isOpen = false;
    targetFrame = 0;
    BallEventList<EventType::MatchClear>::Remove(this);
}

void DragonEyesBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result && !isOpen) {
        isOpen = true;
        // Opened at frame 1000, it closes at frame 1600 unless it is cleared first.
        targetFrame = GameController::g_CurLogicFrame + kAwakeFrames;
        RefreshSkin();
        // The clear stops here, so the ball is put back to going and the base clear is skipped.
        TransitionState("going");
        SoundManager::PlayAudioEffect("Match_Dragon01");
        return;
    }
    if (clearType != ClearType::Result) {
        if (playerData && !playerData->m_ResultElement->BallStyleIsNeed(BallStyle::DragonEyes))
            TypeEventSystem::Send(EventType::BallFlyTarget{
                Style(), ClearStyle(), plat::Vector2{m_LogicPosition.x, m_LogicPosition.y}});
        SoundManager::PlayAudioEffect("Match_Dragon02");
    }
    BaseBall::OnClear(clearType, index, audioType);
}

void DragonEyesBall::UpdateLogic() {
    if (isOpen && GameController::g_CurLogicFrame >= targetFrame) {
        isOpen = false;
        RefreshSkin();
    }
    BaseBall::UpdateLogic();
}
