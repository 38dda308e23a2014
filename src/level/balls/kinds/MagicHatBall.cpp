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
    BallEventList<EventType::MatchClear>::Remove(this);
    targetFrame = 0;
    eventNum = 0;
    m_BeatFrame = 0;
    m_Type = HatType::HatNone;
}

void MagicHatBall::DrawBall() {
    if (!IsLoaded()) return;
    plat::Color c = plat::Color::FromName(kName);
    if (m_Type == HatType::Rabbit) c = {1.0f, 1.0f, 1.0f, c.a};
    if (m_Type == HatType::Invert) c = {0.25f, 0.2f, 0.3f, c.a};
    SetColor(c);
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
            DrawBall();
            TransitionState("going");
            return;
        case HatType::Rabbit:
            targetFrame = now + kRabbitFrames;
            TransitionState("going");
            SoundManager::PlayAudioEffect("Match_Hat02");
            if (playerData) {
                int& wait = playerData->m_ResultElement->m_AnimTime;
                wait = std::max(wait, now + kCatchFrames);
            }
            // A catch already playing goes on with its own beats.
            if (m_BeatFrame == 0) {
                m_BeatFrame = now;
                eventNum = 0;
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
        if (eventNum == 1 && now >= m_BeatFrame + kSecondBeat) {
            state_Event();
            m_BeatFrame = 0;
        }
        return;
    }
    if (m_Type == HatType::Rabbit && now >= targetFrame) {
        m_Type = HatType::HatNone;
        DrawBall();
    }
}

void MagicHatBall::RefreshVo() {
    vo.extraParams = KindParams::Make({static_cast<int>(m_Type), targetFrame});
}
