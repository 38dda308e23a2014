/*
 * Keeps two counts for one lock: RealityCount rises when a clear is accepted, ShowCount falls when
 * a flight lands. With 3 needed, two accepted and one landed, one is left to accept and the number
 * shows 2. nextEndFrame spaces the count animation, holds the lock while its last ball flies and
 * finally marks its finish, so it means "finished" only together with ShowCount 0.
 */
#include "level/scene/BearItemLock.h"

#include <cstdio>

#include "core/EventType.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"

const std::string& BearItemLock::NormalState() {
    static const std::string s = "bear_normal";
    return s;
}
const std::string& BearItemLock::CountState() {
    static const std::string s = "bear_lock_num_An";
    return s;
}
const std::string& BearItemLock::BlastState() {
    static const std::string s = "bear_lock_blast";
    return s;
}

void BearItemLock::InitData(GameData* data, BallStyle style, int num, plat::Vector3 parent) {
    needStyle = FlyStyle = style;
    m_Parent = parent;
    RealityCount = 0;
    ShowCount = BallCount = num;
    flights.Setup(data);
    nextEndFrame = 0;
    blasted = false;
    blastEndFrame = 0;
    pendingState = &NormalState();
    active = true;
}

void BearItemLock::Release() {
    active = false;
    flights.Release();
}

const char* BearItemLock::SpriteName() const {
    // Written into the lock's own buffer: the next call on the same lock overwrites the text
    // behind an earlier pointer.
    std::snprintf(m_Sprite, sizeof m_Sprite, "1020_%d", static_cast<int>(needStyle));
    return m_Sprite;
}

bool BearItemLock::isEnd() const {
    return ShowCount == 0 && nextEndFrame != 0 && nextEndFrame < GameController::g_CurLogicFrame;
}

void BearItemLock::ClearBallCallback(GameData* data, const EventType::ClearBall& e) {
    // Tested against accepted balls, not the shown number, so balls still in flight already use up
    // the need.
    if (!active || !CollectorFlights::Accepts(e, needStyle) || RealityCount >= BallCount) return;
    ++RealityCount;
    flights.Launch(e, Target());
    if (RealityCount != BallCount) return;
    // The last ball is on its way: the box holds the result until it has landed and opened.
    const int now = GameController::g_CurLogicFrame;
    // Each batch entry adds 0.1 s: with 5 entries the lock is held for 1.7 s and the result for
    // 1.9 s.
    const float n = static_cast<float>(flights.Batch().size());
    nextEndFrame = now + UtilsTime::Seconds2Frame(n * 0.1f + 1.2f);
    if (data && data->m_ResultElement)
        data->m_ResultElement->m_AnimTime = now + UtilsTime::Seconds2Frame(n * 0.1f + 1.4f);
}

void BearItemLock::BallFlyEndCallback(GameData* data, const EventType::BallFlyEnd& e) {
    if (!active || !flights.IsArrival(e, needStyle) || ShowCount < 1) return;
    --ShowCount;
    const int now = GameController::g_CurLogicFrame;
    if (ShowCount == 0) {
        // Replaces any earlier hold. Because isEnd() compares strictly, a last landing at frame
        // 100 finishes the lock at 116 unless a shorter blast does so sooner.
        nextEndFrame = now + 15;
        blasted = true;
        blastEndFrame = now + blastFrames;
        pendingState = &BlastState();
        if (data && data->m_ResultElement) data->m_ResultElement->m_AnimTime = now + 17;
        SoundManager::PlayAudioEffect("TrickBox_KnifeDrop");
        return;
    }
    SoundManager::PlayAudioEffect("TrickBox_CollectBall");
    // The count animation plays at most every 0.1 s, and not while the end set by the last
    // accepted clear lies ahead.
    if (nextEndFrame < now) {
        pendingState = &CountState();
        nextEndFrame = now + 5;
    }
}

void BearItemLock::UpdateLogic(int now) {
    if (!active || blastEndFrame == 0 || now < blastEndFrame) return;
    blastEndFrame = 0;
    EffectManager::Instance().Play(static_cast<int>(needStyle) + 10400, Target());
    // Frame 1 is long past, so isEnd() holds at once: a 10-frame blast begun at 100 finishes the
    // lock at 110.
    nextEndFrame = 1;
}
