/*
 * A clear takes one layer off the dog, and while layers remain it starts an escape timed in logic
 * frames. UpdateLogic waits for that frame, then NinjaDogSkill puts a grass ball in the dog's slot
 * and inserts the dog again further ahead. isClear and landFrame carry the escape between the two:
 * OnClear lowers the first and sets the second, and UpdateLogic restores both before the landing.
 */
#include "level/balls/kinds/NinjaDogBall.h"

#include <memory>
#include <vector>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"
#include "platform/engine/Debug.h"

void NinjaDogBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void NinjaDogBall::OnInitData() {
    const BallParams& p = ExtraParams();
    // The first parameter is the layer count, as RefreshVo writes it; a missing or empty list
    // means the full 3.
    layerNum = p && !p->empty() ? (*p)[0] : 3;
    PlayAnim("idle", true);
    isClear = true;
    landFrame = 0;
    NeighbourClearBall::OnInitData();
}

int NinjaDogBall::SurplusClear() const {
    const_cast<NinjaDogBall*>(this)->surplusClear = layerNum;
    return layerNum;
}

const char* NinjaDogBall::Skin() const {
    return layerNum == 1 ? "3" : layerNum == 2 ? "2" : "1";
}

void NinjaDogBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (!isClear) {
        TransitionState("going");  // escaping: the clear misses it
        return;
    }
    isClear = false;
    // The count before the hit picks the outcome: 3 leaves 2 layers and plays all three effects, 2
    // leaves 1 and skips 10657, and 1 falls through to the real clear.
    const int had = layerNum--;
    const plat::Vector3 at = m_LogicPosition + skewingVec;
    if (had >= 2) {
        TransitionState("going");
        SoundManager::PlayAudioEffect("Boss_Clown_Out");
        if (layerNum == 2) EffectManager::Instance().Play(10657, at);
        EffectManager::Instance().Play(10656, at);
        EffectManager::Instance().Play(10670, at);
        PlayAnim("escape", false);
        // Hit at frame 100, the dog lands at 130, or at the first later update that finds it in
        // "going".
        landFrame = Now() + kEscapeFrames;
        return;
    }
    EffectManager::Instance().Play(10658, at);
    SoundManager::PlayAudioEffect("Match_NinjaDog03");
    BaseBall::OnClear(clearType, index, audioType);
}

void NinjaDogBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (landFrame > 0 && Now() >= landFrame && StateEquals("going")) {
        // Zeroed before the skill runs, so one escape gives one landing.
        landFrame = 0;
        isClear = true;
        NinjaDogSkill(BallStyle::Grass);
    }
}

void NinjaDogBall::NinjaDogSkill(BallStyle style) {
    BaseBall* ball = UtilsCore::GetBallObj(style);
    if (!ball) return;
    if (playerData) ball->SetParent(playerData->BallRoot(), false);
    ball->Init(playerData, ownerPath, 0);
    ball->InitData(style, style, ExtraObstacleType::None, SpecialCollectType::None, nullptr, BallStyle::None,
                   BallStyle::None, nullptr);
    if (!ownerPath) {
        // Nowhere to leave it: the ball made for the spot goes back to its pool.
        plat::Debug::LogError("BUG");
        ball->Release();
        return;
    }
    Chain* chain = ownerPath->GetChain();
    // From here the grass ball holds the dog's place, so the balls ahead are walked from
    // ball->prev and no longer from the dog's own links.
    chain->Replace(this, ball);
    ball->SetLocalPosition(m_LogicPosition);
    ball->SetProgress(progress);
    ball->lastProgress = lastProgress;
    ball->m_LastPosition = ball->m_LogicPosition = m_LogicPosition;
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
    ball->beClearOnce = beClearOnce;
    PlayAnim("idle", true);  // after "in"

    int count = 0;
    for (BaseBall* b = ball->prev; b; b = b->prev) ++count;
    int pick = 0;
    // With fewer than 4 balls ahead nothing is drawn and the dog lands at the nearest one, or at
    // the grass ball itself when none is ahead. Otherwise pick counts the steps beyond the
    // nearest: 2 means the third ball ahead.
    if (count >= 4) pick = GameData::g_Random.Range(0, count - 2);
    BaseBall* target = ball;
    if (count > 0) {
        target = ball->prev;
        for (int i = 0; i < pick; ++i) target = target->prev;
    }
    progress = target->progress + 41;
    RefreshPosition();
    SetLocalPosition(target->m_LogicPosition);
    chain->InsertBefore(target, this);
    // The state change below runs with the target's position in m_LogicPosition; the value kept
    // here is then put back for the insert, while m_LastPosition stays at the target.
    const plat::Vector3 landed = m_LogicPosition;
    m_LastPosition = m_LogicPosition = target->m_LogicPosition;
    TransitionState("going");
    m_LogicPosition = landed;
    // No match check when it lands.
    m_LandArgs[0] = progress;
    m_LandArgs[1] = layer;
    m_LandArgs[2] = false;
    m_LandArgs[3] = false;
    TransitionMoveState("insert", m_LandArgs);
    EffectManager::Instance().Play(10656, ownerPath->GetPositionAtDis(progress + 41) + skewingVec);
}

void NinjaDogBall::RefreshVo() {
    // A new list replaces the old one, so whoever still holds the earlier description keeps its
    // earlier count.
    vo.extraParams = std::make_shared<std::vector<int>>(std::vector<int>{layerNum});
}

void NinjaDogBall::Release() {
    layerNum = 3;
    isClear = true;
    landFrame = 0;
    NeighbourClearBall::Release();
    // Last, because the pool may hand the object out again once it is returned.
    ObjectPool<NinjaDogBall>::Release(this);
}
