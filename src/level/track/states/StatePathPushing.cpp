/*
 * Drives balls in at high speed until the front of the tail part reaches a target distance, then
 * eases the speed down to the normal pace. OnEnter picks the target and resets the counters,
 * OnEarlyStay does the driving and slowing, and OnExit undoes what the push switched on. The last
 * track to finish while the game is "ready" moves the game on to "grant".
 */
#include "level/track/states/StatePathPushing.h"

#include <algorithm>
#include <any>

#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/elements/BallElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillElement.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/engine/Transform.h"

void StatePathPushing::OnEnter(const StateArgs& args) {
    multiwavePush = false;
    const float total = owner->TotalDistance();
    const PathInfo* info = owner->GetPathInfo();
    GameData* data = owner->PlayerData();
    // Any argument marks the push at level start; later pushes come without one and take the other
    // branch.
    if (!args.empty()) {
        pushProgress = info ? info->StartLength(total) : total * 0.3f;
        speedFactor = FeelController::PathPushSpeed();
        endSpeed = FeelController::PathPushWeakSpeed();
        generateIndex = 0;
    } else {
        TypeEventSystem::Send(EventType::ComboBreak{});
        if (data)
            data->m_BallElement->AccessAllBalls([](BaseBall* b, int) {
                // Balls being sucked or kicked back would work against the push, so they return to
                // normal motion first.
                if (b->MoveStateEquals("suck") || b->MoveStateEquals("kickback"))
                    b->TransitionMoveState("normal");
                return false;
            });
        const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
        const TargetType target = level ? level->MainTargetType() : TargetType::ClearAll;
        if (target == TargetType::Reward)
            pushProgress = total * 0.5f;
        else
            pushProgress = info ? info->PushLength(total) : total * 0.3f;
        speedFactor = FeelController::PathPushSpeed();
        endSpeed = FeelController::PathPushWeakSpeed();
        // Each track remembers the wave it last pushed. After wave 0, index 1 differs and gives
        // the long start push; a second push within wave 1 finds them equal and is an ordinary
        // one.
        if (target == TargetType::Multiwave && data && data->m_BallElement->generateIndex != generateIndex) {
            generateIndex = data->m_BallElement->generateIndex;
            pushProgress = info ? info->StartLength(total) : total * 0.3f;
            multiwavePush = true;
            data->m_SkillElement->isReleasing = true;
        } else {
            // The push score is awarded at the start hole.
            plat::Vector3 pos =
                owner->getExitHole() ? owner->getExitHole()->logicPosition : owner->GetPositionAtDis(0);
            // Only the point taken from the track is transformed; the hole's logicPosition is used
            // as it is.
            if (plat::Transform* t = owner->GetTransform(); t && !owner->getExitHole())
                pos = t->TransformPoint(pos);
            TypeEventSystem::Send(EventType::PathPush{pos});
        }
    }
    isPushEnd = false;
    slowCount = 0;
    isSend = false;
    isStart = true;
}

void StatePathPushing::OnEarlyStay(const StateArgs&) {
    TickEarly();
    owner->MakeBall();
    GameData* data = owner->PlayerData();
    if (isStart) {
        // The clip name is checked too, so a voice that has meanwhile taken another sound is left
        // alone.
        if (SoundItem* s = ballInSound.Get(); s && s->clipName == "Ball_in" && s->isPlaying) s->Stop(false);
        ballInSound = plat::MakeHandle(SoundManager::PlayAudioEffect("Ball_in"));
        isOpenAudio = true;
        isStart = false;
    }
    // Once set, the flag holds until the next entry, even if the front ball later drops below the
    // target.
    if (BaseBall* h = owner->TailPartHead(); h && h->progress >= pushProgress) isPushEnd = true;
    if (isPushEnd) {
        if (isOpenAudio) {
            if (SoundItem* s = ballInSound.Get(); s && s->clipName == "Ball_in" && s->isPlaying)
                s->Stop(true);
            ballInSound.Reset();
            isOpenAudio = false;
        }
        if (!isSend && data && data->StateEquals("ready")) {
            TypeEventSystem::Send(EventType::GameBeReady{});
            isSend = true;
        }
        speedFactor = std::min(speedFactor, 12.0f);
        // The blend grows with each frame. With a weak speed of 1, a factor of 12 stays 12 at
        // count 0, becomes 11.78 at count 1, and reaches 1 by count 50, where k is 1.
        float k = static_cast<float>(slowCount) * 0.02f * FeelController::PathPushWeakSpeed();
        speedFactor += (1 - speedFactor) * (k < 0 ? 0 : (k > 1 ? 1 : k));
        slowCount += 1;
        if (speedFactor <= 1) {
            if (data && data->StateEquals("ready")) {
                bool otherPushing = false;
                // This track still counts as pushing here, so it is left out of the search.
                for (Path* p : data->m_PathElement->Paths())
                    if (p != owner && p->StateEquals("push")) otherPushing = true;
                if (!otherPushing) data->TransitionState("grant");
            }
            owner->StateChecking();
        }
    }
    // A factor of 12 moves the tail 36 per frame, a factor of 1 moves it 3.
    if (owner->GetChain()->Tail()) DriveFromTail(speedFactor * 0.02f * 150);
}

void StatePathPushing::OnStay(const StateArgs&) {
    TickStay();
}

void StatePathPushing::OnLateStay(const StateArgs&) {
    TickLate();
    owner->MergeChecking();
}

void StatePathPushing::OnRenderStay(float interpolation) {
    TickRender(interpolation);
}

void StatePathPushing::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>状态退出</color> 轨道状态-推进");
    speedFactor = 1;
    GameData* data = owner->PlayerData();
    if (data) data->m_BuffElement->ClearPropBuff();
    // Only the push that set isReleasing clears it, so an ordinary push leaves the flag untouched.
    if (multiwavePush) {
        if (data) data->m_SkillElement->isReleasing = false;
        multiwavePush = false;
    }
}
