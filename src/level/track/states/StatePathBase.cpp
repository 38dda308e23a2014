/*
 * Supplies the steps from which the track states build their phases: ticking the balls, driving
 * the chain from its tail, reporting a loss and releasing rolling heads. The balls and the chain
 * belong to the owner, so the only running value here is the frame count a state passes to
 * EndCheck.
 */
#include "level/track/states/StatePathBase.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/elements/BuffElement.h"
#include "level/track/Path.h"

void StatePathBase::TickEarly(bool fromTail) {
    auto tick = [](BaseBall* b) { b->EarlyUpdateLogic(); };
    fromTail ? owner->AccessBallFromTail(tick) : owner->AccessBallFromHead(tick);
}

void StatePathBase::TickStay(bool fromTail) {
    auto tick = [](BaseBall* b) { b->UpdateLogic(); };
    fromTail ? owner->AccessBallFromTail(tick) : owner->AccessBallFromHead(tick);
}

void StatePathBase::TickLate(bool fromTail) {
    auto tick = [](BaseBall* b) { b->LateUpdateLogic(); };
    fromTail ? owner->AccessBallFromTail(tick) : owner->AccessBallFromHead(tick);
}

void StatePathBase::TickRender(float interpolation, bool fromTail) {
    auto tick = [interpolation](BaseBall* b) { b->UpdateRenderPosition(interpolation); };
    fromTail ? owner->AccessBallFromTail(tick) : owner->AccessBallFromHead(tick);
}

void StatePathBase::DriveFromTail(float step) {
    BaseBall* tail = owner->GetChain()->Tail();
    if (!tail) return;
    tail->progress += step;
    // The tail has already moved, so the re-laying starts with the ball in front of it.
    owner->RefreshProgressFromTail(tail->prev, false);
}

float StatePathBase::SpeedPriorityFactor() const {
    GameData* data = owner->PlayerData();
    if (!data) return 1;
    std::optional<int> v = data->m_BuffElement->BuffValue(BuffType::BallSpeedPriority);
    // A buff value of 150 gives 1.5; the cast keeps the fraction.
    return v ? static_cast<float>(*v) / 100 : 1.0f;
}

void StatePathBase::EndCheck(int& waitUntil) {
    BaseBall* head = owner->GetChain()->Head();
    if (!head || !head->IsToEnd()) {
        waitUntil = 0;
        return;
    }
    ++waitUntil;
    // Frames one to three at the end pass silently and the fourth can report. A head that leaves
    // the end in between restarts the count.
    if (waitUntil <= 3) return;
    GameData* data = owner->PlayerData();
    bool inserting = false;
    if (data)
        data->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
            if (b->MoveStateEquals("insert")) inserting = true;
            return inserting;
        });
    // The count goes on during an insertion, so the loss is reported as soon as none is running.
    if (inserting) return;
    TypeEventSystem::Send(
        EventType::BallToEnd{head->IsToTempEnd() ? FailType::CycloneNinja : FailType::ToEnd});
}

void StatePathBase::RemoveRollingHeads() {
    Chain* chain = owner->GetChain();
    while (BaseBall* head = chain->Head()) {
        if (!head->IsRollBall()) break;
        // A rolling kind not built yet cannot roll on alone: it stays the head of its chain.
        if (!head->HasState("toend")) break;
        // Unlinking comes first: the loop then finds the next head, while this ball runs on alone
        // and must outlive its node.
        chain->DeleteNode(head);
        head->TransitionState("toend");
    }
}
