/*
 * Counts hits and times the spell. OnClear absorbs the first two hits and passes the third to the
 * base clear. UpdateLogic waits for targetFrame, starts the cast animation and, a little later,
 * creates the flying spell; without a target it switches to polling through isCheck and
 * checkFrame.
 */
#include "level/balls/kinds/GingerManBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "platform/anim/SkeletonAnimation.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/GingerMagicFly.h"

void GingerManBall::OnInitData() {
    const BallParams& params = ExtraParams();
    const int now = GameController::g_CurLogicFrame;
    // The parameters are hits taken, frames until the next cast, and 1 for a ginger man that does
    // not cast, in the order RefreshVo writes them.
    ClearCount = KindParams::At(params, 0, 0);
    const int next = KindParams::At(params, 1, 0);
    // The stored value is a remainder: 250 loaded at frame 1000 gives 1250, while 0 or less gives
    // a full wait, 1600.
    targetFrame = now + (next > 0 ? next : kCastFrames);
    isMagic = KindParams::At(params, 2, 0) < 1;
    isCheck = false;
    isDelay = false;
    m_SpellFrame = 0;
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    DrawBall();
}

void GingerManBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
    ClearCount = 0;
    checkFrame = 0;
    isDelay = false;
    isCheck = false;
    isMagic = true;
    m_SpellFrame = 0;
}

void GingerManBall::ShowSkin() {
    static const std::string kSkins[] = {"cracker_1", "cracker_2", "cracker_3"};
    // The count is clamped to the three skins, so 0 gives "cracker_1" and 2 or more "cracker_3".
    m_Skeleton.SetSkin(kSkins[ClearCount < 0 ? 0 : ClearCount > 2 ? 2 : ClearCount]);
}

void GingerManBall::DrawBall() {
    if (!IsLoaded()) return;
    DrawColour(false);
    // A cast under way plays on; its end shows the skin of the hits taken meanwhile.
    if (m_Skeleton.Current() == "cast") return;
    ShowSkin();
    m_Skeleton.Play("idle", true);
}

void GingerManBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // Raised before DrawBall so that the new skin matches this hit, while before tells which hit
    // it was: 0 and 1 are survived, 2 removes the ball.
    const int before = ClearCount++;
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (before < 2) {
        DrawBall();
        EffectManager::Instance().Play(before == 0 ? 10587 : 10588, m_LogicPosition);
        TransitionState("going");
        SoundManager::PlayAudioEffect("Match_GBMan01");
        return;
    }
    EffectManager::Instance().Play(10589, m_LogicPosition);
    SoundManager::PlayAudioEffect("Match_GBMan02");
    BaseBall::OnClear(clearType, index, audioType);
}

void GingerManBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    const int now = GameController::g_CurLogicFrame;
    // A cast begun at frame 1000 releases its spell at 1018, from where the ball has rolled by
    // then.
    if (isDelay && now >= m_SpellFrame) {
        isDelay = false;
        if (playerData)
            playerData->m_SkillObjectElement->Create(
                SkillObjectType::GingerMagicFly, {m_LogicPosition + plat::Vector3{-35, 55, 0}, ClearStyle()});
    }
    if (!isMagic || !playerData) return;
    if (!isCheck) {
        if (now <= targetFrame) return;
        // The next cast is counted from this one, whether or not a target turns up.
        targetFrame = now + kCastFrames;
        if (GingerMagicFly::GingerSelectTargetBall(playerData, true, m_Scratch)) {
            isDelay = true;
            m_SpellFrame = now + kSpellDelayFrames;
            SoundManager::PlayAudioEffect("GBMan_Magic");
            if (plat::TrackEntry* cast = m_Skeleton.Play("cast", false, "idle"))
                cast->Complete.Add([this](plat::TrackEntry&) { ShowSkin(); });
        } else {
            checkFrame = now + kPollFrames;
            isCheck = true;
        }
        return;
    }
    // The test is strict, so a failed look at frame 1000 is repeated at 1051. Finding a target
    // here only ends the polling; the cast follows once the new targetFrame has passed.
    if (now <= checkFrame) return;
    targetFrame = now + kCastFrames;
    if (GingerMagicFly::GingerSelectTargetBall(playerData, true, m_Scratch))
        isCheck = false;
    else
        checkFrame = now + kPollFrames;
}

void GingerManBall::RefreshVo() {
    // Saves the frames left rather than the absolute frame, since OnInitData adds them to the
    // current frame.
    vo.extraParams =
        KindParams::Make({ClearCount, targetFrame - GameController::g_CurLogicFrame, isMagic ? 0 : 1});
}
