/*
 * Keeps touching ore gems in one colour and recolours them together. ClearStyle holds the colour
 * shown, while Style stays GemDiscolour. When an ore is cleared, OnClear schedules its neighbours
 * through DiscolourAwait; once the frame comes, UpdateLogic lets the front gem of each row draw
 * one colour and pass it to the others through Discolour.
 */
#include "level/balls/kinds/GemDiscolour.h"

#include "level/balls/kinds/BallSheet.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/Path.h"

namespace {
// Gives null for a null ball too, so the row walks can pass prev and next unchecked.
GemDiscolour* AsOre(BaseBall* b) {
    return b && b->Style() == BallStyle::GemDiscolour ? static_cast<GemDiscolour*>(b) : nullptr;
}
}  // namespace

void GemDiscolour::OnInitData() {
    discolourFrame = 0;
    isDiscolour = false;
    // A clear style that is the ore's own style or no colour means that none was given; a real
    // colour is kept.
    if (ClearStyle() == Style() || !IsColourStyle(ClearStyle())) {
        // Ore gems entering one after another share the colour of the one they follow.
        BaseBall* last = ownerPath ? ownerPath->GetChain()->Tail() : nullptr;
        // This gem may already be the chain's tail, and then the one to follow is the ball before
        // it.
        if (last == this) last = prev;
        if (GemDiscolour* ore = AsOre(last))
            SetClearStyle(ore->ClearStyle());
        else if (playerData)
            SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
    }
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::OwnColour);
}

// Takes back the MatchClear handler added by OnInitData and undoes a half-played cross-fade: the
// overlay becomes transparent and the gem opaque again.
void GemDiscolour::ResetKind() {
    discolourFrame = 0;
    isDiscolour = false;
    fadeOutBallStyle = BallStyle::None;
    BallEventList<EventType::MatchClear>::Remove(this);
    if (auto* a = IsLoaded() ? GetComponent<plat::Animator>() : nullptr) a->SetEnabled(false);
    if (plat::GameObject* fade = IsLoaded() ? BallPart(transform.Get(), "fade") : nullptr)
        if (auto* r = fade->GetComponent<plat::SpriteRenderer>()) r->color.a = 0;
    if (auto* r = spriteRenderer.Get()) r->color.a = 1;
}

void GemDiscolour::DiscolourAwait(ClearType clearType) {
    const int now = GameController::g_CurLogicFrame;
    // A recolour due in this very frame is kept. Otherwise a later call moves the date: a prop at
    // frame 100 sets 105, and a plain clear at 101 then sets 103.
    if (discolourFrame == now) return;
    discolourFrame = now + (clearType == ClearType::Prop ? 5 : 2);
    isDiscolour = true;
}

void GemDiscolour::Discolour(std::optional<BallStyle> colour) {
    if (!colour) return;
    // The level's colour counts are moved from old to new only while the gem is "going". This must
    // come before SetClearStyle, which overwrites the old colour.
    if (StateEquals("going") && playerData) {
        playerData->m_BallElement->RemoveStyleCount(ClearStyle());
        playerData->m_BallElement->AddStyleCount(*colour, 1, "none");
    }
    fadeOutBallStyle = ClearStyle();
    SetClearStyle(*colour);
    DrawBall();
    // The gems' cross-fade: the old colour ("fade", over the gem) goes out as the new comes in.
    if (!IsLoaded()) return;
    if (plat::GameObject* fade = BallPart(transform.Get(), "fade"))
        if (auto* r = fade->GetComponent<plat::SpriteRenderer>()) {
            plat::Color old = IsColourStyle(fadeOutBallStyle) ? NormalBall::StyleColor(fadeOutBallStyle)
                                                               : plat::Color::white();
            // Full alpha is set here because ResetKind leaves the overlay transparent.
            old.a = 1;
            r->color = old;
            r->sortingOrder = layer + 1;
        }
    if (auto* a = GetComponent<plat::Animator>()) {
        a->SetEnabled(true);
        if (a->HasState("GemDiscolourBall_algha1")) a->Play("GemDiscolourBall_algha1", 0, 0);
        if (a->HasState("GemDiscolourBall_algha0")) a->Play("GemDiscolourBall_algha0", 1, 0);
    }
}

void GemDiscolour::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result) {
        // isBreak marks a gap between a ball and its next one, so the forward walk tests the ball
        // itself and the backward walk tests prev. In a row A, B, C with isBreak on A, clearing B
        // schedules C but not A.
        for (BaseBall* b = this; !b->isBreak && AsOre(b->next); b = b->next)
            AsOre(b->next)->DiscolourAwait(clearType);
        for (BaseBall* b = this; b->prev && !b->prev->isBreak && AsOre(b->prev); b = b->prev)
            AsOre(b->prev)->DiscolourAwait(clearType);
        // The colour's own burst is left out when the level collects ore gems; the common effect
        // 10609 plays either way.
        if (!playerData || !playerData->m_ResultElement->BallStyleIsNeed(BallStyle::GemDiscolour))
            EffectManager::Instance().Play(10610 + static_cast<int>(ClearStyle()), m_LogicPosition);
        EffectManager::Instance().Play(10609, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_Ore");
    }
    BaseBall::OnClear(clearType, index, audioType);
}

void GemDiscolour::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (!isDiscolour || GameController::g_CurLogicFrame < discolourFrame || !playerData) return;
    // Dropped before the front test, so gems further back end their own schedule and leave the
    // recolour to the front one.
    isDiscolour = false;
    // Only the front-most ore of a touching row draws the new colour for the row.
    if (AsOre(prev) && !prev->isBreak) return;
    const std::optional<BallStyle> colour =
        playerData->m_BallElement->RandomBallStyleByInit(ClearStyle(), nullptr);
    Discolour(colour);
    for (BaseBall* b = this; !b->isBreak && AsOre(b->next); b = b->next) AsOre(b->next)->Discolour(colour);
    TypeEventSystem::Send(EventType::CheckTowerBallColor{});
}
