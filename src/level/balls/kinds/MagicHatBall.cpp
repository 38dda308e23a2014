/*
 * Steps a hat through its three types: empty, rabbit out, closed. OnClear makes the moves that a
 * hit causes, while UpdateLogic makes those that time causes, namely the rabbit hiding and the two
 * beats of a catch. Times are kept as absolute logic frames, and the skeleton's animations only
 * follow them. The hat listens for MatchClear events from OnInitData until ResetKind.
 */
#include "level/balls/kinds/MagicHatBall.h"

#include <algorithm>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/ResultElement.h"

// A live hat answers with its current type, which may be newer than its description. The ball must
// not be null.
MagicHatBall::HatType MagicHatBall::TypeOf(const BaseBall* b) {
    if (const auto* hat = dynamic_cast<const MagicHatBall*>(b)) return hat->m_Type;
    const int type = KindParams::At(b->Vo().extraParams, 0, 0);
    if (type == 0) return HatType::HatNone;
    if (type == 1) return HatType::Rabbit;
    return HatType::Invert;
}

void MagicHatBall::OnInitData() {
    const BallParams& params = ExtraParams();
    const int type = KindParams::At(params, 0, 0);
    targetFrame = KindParams::At(params, 1, 0);
    if (type == 0) {
        m_Type = HatType::HatNone;
    } else if (type == 1) {
        // targetFrame is an absolute frame: a description of 1 and 900 read at frame 850 gives a
        // rabbit with 50 frames left, and read at frame 900 an empty hat.
        m_Type = GameController::g_CurLogicFrame < targetFrame ? HatType::Rabbit : HatType::HatNone;
    } else {
        m_Type = HatType::Invert;
    }
    eventNum = 0;
    m_BeatFrame = 0;
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    DrawBall();
}

void MagicHatBall::ResetKind() {
    // Pairs with the Add in OnInitData, so a hat back in the pool no longer hears of matches.
    BallEventList<EventType::MatchClear>::Remove(this);
    targetFrame = 0;
    eventNum = 0;
    m_BeatFrame = 0;
    m_Type = HatType::HatNone;
}

void MagicHatBall::DrawBall() {
    if (!IsLoaded()) return;
    DrawColour(false);
    switch (m_Type) {
        case HatType::HatNone:
            m_Skeleton.Play("hat_norabbit", false);
            break;
        case HatType::Rabbit:
            m_Skeleton.Play("rabbit_Idle", true);
            break;
        case HatType::Invert:
            // The catch's pose ends in the closed hat by itself.
            if (m_Skeleton.Current() != "rabbit_end") m_Skeleton.Play("hat_closed", false);
            break;
    }
}

void MagicHatBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    isSpriteSelect = false;
    const int now = GameController::g_CurLogicFrame;
    switch (m_Type) {
        case HatType::HatNone:
            m_Type = HatType::Rabbit;
            targetFrame = now + kRabbitFrames;
            SoundManager::PlayAudioEffect("Match_Hat01");
            if (IsLoaded()) m_Skeleton.Play("rabbit_appear", false, "rabbit_Idle");
            TransitionState("going");
            return;
        case HatType::Rabbit:
            // The type stays Rabbit until the second beat, so further hits during a catch land
            // here too. They prolong the waits but do not restart the beats.
            targetFrame = now + kRabbitFrames;
            TransitionState("going");
            SoundManager::PlayAudioEffect("Match_Hat02");
            if (playerData) {
                int& wait = playerData->m_ResultElement->m_AnimTime;
                // The larger value is kept, so a catch never shortens a wait already set. A catch
                // at frame 1000 asks for 1045.
                wait = std::max(wait, now + kCatchFrames);
            }
            // A catch already playing goes on with its own beats.
            if (m_BeatFrame == 0) {
                m_BeatFrame = now;
                eventNum = 0;
                // Display only: the beats below come in logic frames, the pose's events with them.
                if (IsLoaded()) m_Skeleton.Play("rabbit_end", false, "hat_closed");
            }
            return;
        case HatType::Invert:
            EffectManager::Instance().Play(10364, m_LogicPosition);
            SoundManager::PlayAudioEffect("Match_Hat03");
            BaseBall::OnClear(clearType, index, audioType);
            return;
    }
}

void MagicHatBall::state_Event() {
    ++eventNum;
    if (eventNum == 1) {
        EffectManager::Instance().Play(10363, m_LogicPosition);
    } else if (eventNum == 2) {
        // Set before DrawBall, which picks the pose from the type and leaves a running
        // "rabbit_end" alone.
        m_Type = HatType::Invert;
        DrawBall();
        TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::Rabbit, BallStyle::Rabbit,
                                                   plat::Vector2{m_LogicPosition.x, m_LogicPosition.y}, 0,
                                                   0});
    }
}

void MagicHatBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    const int now = GameController::g_CurLogicFrame;
    if (m_BeatFrame > 0) {
        if (eventNum == 0 && now >= m_BeatFrame + kFirstBeat) state_Event();
        // A separate test, not an else, so both beats can fall in one step if the frame is already
        // past them. A catch at frame 1000 has its beats at 1015 and 1030.
        if (eventNum == 1 && now >= m_BeatFrame + kSecondBeat) {
            state_Event();
            m_BeatFrame = 0;
        }
        // Skips the hiding test below, so a rabbit being caught cannot slip back into the hat.
        return;
    }
    if (m_Type == HatType::Rabbit && now >= targetFrame) {
        m_Type = HatType::HatNone;
        if (IsLoaded()) m_Skeleton.Play("rabbit_back", false, "hat_norabbit");
    }
}

void MagicHatBall::RefreshVo() {
    // The same order and numbers that OnInitData reads back.
    vo.extraParams = KindParams::Make({static_cast<int>(m_Type), targetFrame});
}
