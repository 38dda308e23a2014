/*
 * Keeps a layer count that every clear lowers by one, with the ball removed at the last layer or
 * by a Result clear. Shots enter through OnCollision, which goes to the clearing state and so to
 * OnClear. surplusClear and the skin follow the count.
 */
#include "level/balls/kinds/CloudBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/BaseBallStates.h"

void CloudBall::OnInitData() {
    const BallParams& p = ExtraParams();
    // Missing or empty parameters give the default of two layers.
    layerNum = p && !p->empty() ? (*p)[0] : 2;
    isFirstTarget = layerNum == 1;
    surplusClear = layerNum;
}

void CloudBall::OnCollision(BallStyle) {
    // Straight into clearing, with no clear-group report.
    TransitionState("clearing", BallArgs::Three(ClearType::Normal, 0, ClearAudioType::Normal));
}

void CloudBall::DrawBall() {
    SetSkin(layerNum >= 2 ? "black" : "white");
}

void CloudBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    const int had = layerNum;
    layerNum -= 1;
    surplusClear = layerNum;
    if (clearType == ClearType::Result) {
        // The effect depends on the count before this hit, so a dark cloud swept whole still shows
        // the dark one.
        EffectManager::Instance().Play(had >= 2 ? 10008 : 10007, m_LogicPosition);
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (had == 2) {
        isFirstTarget = true;
        DrawBall();
        EffectManager::Instance().Play(10008, m_LogicPosition);
        TransitionState("going");
    } else if (had == 1) {
        EffectManager::Instance().Play(10007, m_LogicPosition);
        BaseBall::OnClear(clearType, index, audioType);
    } else {
        // More layers than the art shows: only the count goes down.
        TransitionState("going");
    }
    SoundManager::PlayAudioEffect("Match_cloud");
}

void CloudBall::RefreshVo() {
    // Saves the remaining layers in the slot OnInitData reads, so a cloud hit once comes back
    // light.
    BallParams p = std::make_shared<std::vector<int>>(1, layerNum);
    vo.extraParams = std::move(p);
}

void CloudBall::Release() {
    // Reset before pooling, so the next user does not inherit a spent count. Nothing may touch the
    // ball after it enters the pool.
    layerNum = 2;
    BaseBall::Release();
    ObjectPool<CloudBall>::Release(this);
}
