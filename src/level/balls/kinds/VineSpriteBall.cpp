/*
 * Runs a countdown on the seed ball: idle, then shaking for the last flickerFrame frames, then a
 * clear of its own with the Cupid type. That clear sends up to kVines vines, each at a ball picked
 * by SelectTargetBall; other clears send none, and Result adds no effect or sound here either.
 * isFlicker and isClear make each stage happen once.
 */
#include "level/balls/kinds/VineSpriteBall.h"

#include "level/balls/kinds/BallSheet.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillObjectElement.h"

VineSpriteBall::VineSpriteBall() {
    m_Candidates.reserve(128);
}

void VineSpriteBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void VineSpriteBall::OnInitData() {
    NeighbourClearBall::OnInitData();
    PlayAnim("ball_seed_idle", true);
    flickerFrame = 100;
    isClear = isFlicker = false;
    const BallParams& p = ExtraParams();
    // A stored value below 100 is raised to 100, so the whole shake is still shown: 40 becomes
    // 100, 250 stays 250.
    deidTargetFrame = Now() + (p && !p->empty() ? std::max((*p)[0], flickerFrame) : kWaitFrames);
}

void VineSpriteBall::RefreshSkin() {
    // The sprite "172" in its own colours, else the kind's tinted disc.
    if (!(IsLoaded() && ShowBallSheet(spriteRenderer.Get(), "172"))) SpecialBall::DrawBall();
}

void VineSpriteBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (!StateEquals("going")) return;
    if (!isFlicker && Now() >= deidTargetFrame - flickerFrame) {
        isFlicker = true;
        PlayAnim("ball_seed_shake", true);
        SoundManager::PlayAudioEffect("Match_VineSpirit_Angry");
    }
    if (!isClear && Now() >= deidTargetFrame) {
        isClear = true;
        // The Cupid clear type marks the burst.
        if (playerData)
            playerData->m_ClearElement->SingleClear(this, ClearType::Cupid, ClearAudioType::Normal);
    }
}

BaseBall* VineSpriteBall::SelectTargetBall() {
    if (!playerData) return nullptr;
    // One list ordered by group (0 plain colour balls, 1 thin covers, 2 other covers), each
    // group holding its balls in the reverse of the order met; -1 while a group is empty.
    m_Candidates.clear();
    std::array<int, 3> start{-1, -1, -1};
    playerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        if (!b->IsClear() || !b->StateEquals("going") || b->MoveStateEquals("generate") || b->isGrab ||
            !b->IsCanCollision() || b->isButterflySelect || !b->IsNormal(false))
            return false;
        const bool covered = b->IsHasExtraObstacle();
        // A plain ball already marked by another selection is passed over; a covered one stays
        // eligible.
        if (!covered && (b->isColorSelect || b->isSpriteSelect)) return false;
        const int g = !covered ? 0 : b->IsHasOneExtraObstacle() ? 1 : 2;
        int at = -1;
        // A new ball goes in front of its own group, or of the next group present, or at the end
        // of the list.
        for (int k = g; k < 3 && at < 0; ++k) at = start[static_cast<size_t>(k)];
        if (at < 0) at = static_cast<int>(m_Candidates.size());
        m_Candidates.insert(m_Candidates.begin() + at, b);
        start[static_cast<size_t>(g)] = at;
        // Later groups move up by one. With X of group 2 in the list, plain A gives A, X and
        // starts 0, -1, 1; then B of group 1 gives A, B, X and starts 0, 1, 2.
        for (int k = g + 1; k < 3; ++k)
            if (start[static_cast<size_t>(k)] >= 0) ++start[static_cast<size_t>(k)];
        return false;
    });
    // Bounds the first group that has balls, with hi as its exclusive end: starts 0, 1, 2 give lo
    // 0 and hi 1, so plain balls win over covered ones. A lone group runs to the end of the list.
    int lo = -1, hi = static_cast<int>(m_Candidates.size());
    for (int k = 0; k < 3; ++k) {
        if (start[static_cast<size_t>(k)] < 0) continue;
        if (lo < 0) {
            lo = start[static_cast<size_t>(k)];
        } else {
            hi = start[static_cast<size_t>(k)];
            break;
        }
    }
    if (lo < 0) return nullptr;
    BaseBall* chosen = m_Candidates[static_cast<size_t>(GameData::g_Random.Range(lo, hi))];
    // The mark makes the filter above reject this ball, so the next vine gets another target.
    chosen->isButterflySelect = true;
    return chosen;
}

void VineSpriteBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Cupid) {
        EffectManager::Instance().Play(10595, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_VineSpirit_Boom");
        for (int i = 0; i < kVines && playerData; ++i) {
            BaseBall* target = SelectTargetBall();
            if (!target) break;
            playerData->m_SkillObjectElement->Create(SkillObjectType::VineSpriteFly,
                                                     {m_LogicPosition, target, ClearStyle()});
        }
    } else if (clearType != ClearType::Result) {
        EffectManager::Instance().Play(10594, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_VineSpirit");
    }
    BaseBall::OnClear(clearType, index, audioType);
}

void VineSpriteBall::RefreshVo() {
    // The frames left are stored, not the deadline: 1500 seen at frame 1380 gives 120, and a ball
    // set up from that at 2000 bursts at 2120.
    vo.extraParams = std::make_shared<std::vector<int>>(std::vector<int>{deidTargetFrame - Now()});
}

void VineSpriteBall::Release() {
    m_Candidates.clear();
    deidTargetFrame = 0;
    isClear = isFlicker = false;
    NeighbourClearBall::Release();
    ObjectPool<VineSpriteBall>::Release(this);
}
