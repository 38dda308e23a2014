/*
 * Listens for cleared runs, asks the clear element to clear a barrel that borders one, and swaps
 * the barrel for a colour ball in BreakOpen. BreakOpen is static and takes the ball as a
 * parameter, so a class that does not derive from BarrelBall can use it too.
 */
#include "level/balls/kinds/BarrelBall.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/PopTextManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/EnergyElement.h"

void BarrelBall::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &MatchClearCallback);
}

void BarrelBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
}

void BarrelBall::MatchClearCallback(BaseBall* self, const EventType::MatchClear& e) {
    if ((e.prevBall == self || e.nextBall == self) && self->playerData)
        self->playerData->m_ClearElement->SingleClear(self, ClearType::Normal, ClearAudioType::Normal);
}

void BarrelBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    SoundManager::PlayAudioEffect("Match_Wooden");
    BreakOpen(this, clearType, index, audioType);
}

void BarrelBall::BreakOpen(BaseBall* self, ClearType clearType, int index, ClearAudioType audioType) {
    BallStyle colour = self->ClearStyle();
    // A clear style that is no colour is replaced by a random draw. If that gives nothing, the
    // barrel clears like a plain ball, without the energy or the event sent below.
    if (!IsColourStyle(colour)) {
        std::optional<BallStyle> drawn;
        if (self->playerData)
            drawn = self->playerData->m_BallElement->RandomBallStyleByInit(std::nullopt, nullptr);
        if (!drawn) {
            // The qualified name skips the virtual override, which would lead straight back into
            // BreakOpen.
            self->BaseBall::OnClear(clearType, index, audioType);
            return;
        }
        colour = *drawn;
    }
    const plat::Vector3 at = self->m_LogicPosition;
    EffectManager::Instance().Play(10115, at);
    if (self->playerData && self->playerData->m_EnergyElement)
        self->playerData->m_EnergyElement->CollectEnergy(at, index, PopTextType::Normal);
    // Sent before the replacement, while self still has the barrel's style, sprite and angle.
    TypeEventSystem::Send(EventType::ClearBall{clearType, self->Style(), self->ClearStyle(),
                                               plat::Vector2{at.x, at.y}, self->SpriteIndex(),
                                               self->modelEulerAngles.z});
    BaseBall::GenerateAndReplaceBall(colour, colour, self);
}
