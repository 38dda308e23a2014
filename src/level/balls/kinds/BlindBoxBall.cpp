/*
 * Steps a box through None, Box and Clown, one stage per hit; OnClear returns it to "going" until
 * the last one. UpdateLogic watches the clown's deadline in logic frames and asks for the final
 * clear itself when it is reached. By then isTimeEnd is set, and that flag decides whether OnClear
 * ends in a plain clear or a bomb reward. RefreshVo saves the stage and deadline, and OnInitData
 * reads them back.
 */
#include "level/balls/kinds/BlindBoxBall.h"

#include <memory>
#include <vector>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"

void BlindBoxBall::OnInit() {
    SetAssetAddress(kTemplate);
}

int BlindBoxBall::SurplusClear() const {
    // Hits left by stage: 3 for None, 2 for Box, 1 for Clown. The field is updated along with the
    // result so that both agree.
    const int left = m_Type == BlindType::None ? 3 : m_Type == BlindType::Box ? 2 : 1;
    const_cast<BlindBoxBall*>(this)->surplusClear = left;
    return left;
}

void BlindBoxBall::OnInitData() {
    if (!m_Registered)
        m_Match = TypeEventSystem::Register<EventType::MatchClear>(this, &BlindBoxBall::MatchClearCallback);
    m_Registered = m_Listening = true;
    flickerFrame = 125;
    isTimeEnd = isAnim = false;
    m_Type = BlindType::None;
    // A box made again after backing out of the track start keeps its stage and deadline.
    const BallParams& p = ExtraParams();
    const int stage = p && !p->empty() ? (*p)[0] : 0;
    if (stage == 1) {
        m_Type = BlindType::Box;
    } else if (stage == 2) {
        m_Type = BlindType::Clown;
        // With a saved deadline of 1000, a box made again at frame 900 is past 875, so it starts
        // in the warning pose with its time not yet up. Because isAnim is then already true,
        // UpdateLogic does not start the warning sound again. A missing deadline gets the full
        // wait.
        targetFrame = p->size() >= 2 ? (*p)[1] : Now() + kWaitFrames;
        isTimeEnd = Now() >= targetFrame;
        isAnim = Now() >= targetFrame - flickerFrame;
    }
    DrawBall();
}

void BlindBoxBall::DrawBall() {
    SpecialBall::DrawBall();
    switch (m_Type) {
        case BlindType::None:
            PlayAnim("box_normal_1", false);
            break;
        case BlindType::Box:
            PlayAnim("box_normal_2", false);
            break;
        case BlindType::Clown:
            PlayAnim(isAnim ? "box_jokerboom" : "box_jokeridle", true);
            break;
    }
}

void BlindBoxBall::MatchClearCallback(const EventType::MatchClear& e) {
    if (m_Listening && (e.prevBall == this || e.nextBall == this) && playerData && StateEquals("going"))
        playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}

void BlindBoxBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (m_Type != BlindType::Clown || !StateEquals("going")) return;
    // 400 frames last 8 s, so 125 frames are the last 2.5 s. isAnim lets this block run once per
    // clown.
    if (!isAnim && Now() >= targetFrame - flickerFrame) {
        isAnim = true;
        PlayAnim("box_jokerboom", true);
        SoundItem* sound = SoundManager::PlayAudioEffect(kWarningSound);
        Sounditem = sound ? plat::MakeHandle(sound) : plat::Handle<SoundItem>{};
    }
    if (Now() >= targetFrame) {
        // The flag is set before the clear is requested, so that OnClear takes the plain ending.
        // Moving the deadline on by 400 frames, say from 1000 to 1400, stops the request from
        // being repeated on every following frame if the box is still there.
        isTimeEnd = true;
        targetFrame += kWaitFrames;
        if (playerData)
            playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
    }
}

void BlindBoxBall::StopWarning() {
    // A voice that ended goes back to the sound manager and may play another clip by now.
    if (SoundItem* sound = Sounditem.Get())
        if (sound->isPlaying && sound->clipName == kWarningSound) sound->Stop(false);
    Sounditem = {};
}

void BlindBoxBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        StopWarning();
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    isSpriteSelect = false;
    switch (m_Type) {
        case BlindType::None:
            m_Type = BlindType::Box;
            PlayAnim("box_normal_2", false);  // after "box_open"
            EffectManager::Instance().Play(10367, m_LogicPosition);
            SoundManager::PlayAudioEffect("Match_ClownBox01");
            TransitionState("going");
            return;
        case BlindType::Box:
            m_Type = BlindType::Clown;
            // The countdown starts at this hit: at frame 1000 the deadline becomes 1400 and the
            // warning is due from 1275.
            targetFrame = Now() + kWaitFrames;
            PlayAnim("box_jokeridle", true);  // after "box_jokerappear"
            EffectManager::Instance().Play(10366, m_LogicPosition);
            SoundManager::PlayAudioEffect("Match_ClownBox02");
            TransitionState("going");
            return;
        case BlindType::Clown:
            break;
    }
    StopWarning();
    // Time ran out, so there is no bomb reward, and the TargetBlindBox event below is not sent.
    if (isTimeEnd) {
        EffectManager::Instance().Play(10368, m_LogicPosition);
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    SoundManager::PlayAudioEffect("Match_ClownBox02");
    const bool counted = playerData && playerData->m_ResultElement &&
                         playerData->m_ResultElement->BallStyleIsNeed(BallStyle::TargetBlindBox);
    EffectManager::Instance().Play(counted ? 10369 : 10365, m_LogicPosition);
    TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::TargetBlindBox,
                                               BallStyle::TargetBlindBox,
                                               plat::Vector2{m_LogicPosition.x, m_LogicPosition.y}, 0, 0});
    BaseBall::GenerateAndReplaceBall(BallStyle::GainBomb, BallStyle::GainBomb, this);
}

// Saves {stage, deadline}, for example {2, 1400} for a clown. The deadline is an absolute frame,
// not the time left. Each call makes a new list, so a holder of the former one sees no change.
void BlindBoxBall::RefreshVo() {
    StopWarning();
    vo.extraParams =
        std::make_shared<std::vector<int>>(std::vector<int>{static_cast<int>(m_Type), targetFrame});
}

void BlindBoxBall::Release() {
    // Only the listening stops here; the registration stays, and OnInitData turns listening on
    // again for the next life.
    m_Listening = false;
    StopWarning();
    targetFrame = 0;
    isTimeEnd = isAnim = false;
    m_Type = BlindType::None;
    SpecialBall::Release();
    ObjectPool<BlindBoxBall>::Release(this);
}
