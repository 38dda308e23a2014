#pragma once
// Chain balls of a real kind on the straight test tracks, made with the parameters a level file
// or a caster would give them, plus the shot ball that touches one.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "SkillObjectFixture.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "core/ObjectPool.h"
#include "level/balls/kinds/FlashBall.h"
#include "level/elements/ClearElement.h"

class ChainKindFixture : public SkillObjectFixture {
protected:
    void TearDown() override {
        SkillObjectFixture::TearDown();
        // Kind balls made here have no template of their own to show (no drawing components are
        // registered); left in their pools, a later test would be handed one that never shows.
        ObjectPool<FlashBall>::Clear();
    }
    // The chain ball at `index` from the head becomes a ball of `style` with those parameters.
    BaseBall* Kind(Path* p, size_t index, BallStyle style, std::initializer_list<int> params = {},
                   BallStyle clearStyle = BallStyle::None) {
        BaseBall* old = At(p, index);
        BaseBall* b = UtilsCore::GetBallObj(style);
        b->Init(data, p, 0);
        BallParams ps = params.size() ? std::make_shared<std::vector<int>>(params) : nullptr;
        b->InitData(style, clearStyle == BallStyle::None ? style : clearStyle, ExtraObstacleType::None,
                    SpecialCollectType::None, ps, BallStyle::None, BallStyle::None, nullptr);
        p->GetChain()->Replace(old, b);
        b->progress = old->progress;
        b->isBreak = old->isBreak;
        old->TransitionState("died");
        b->RefreshPosition();
        b->m_LastPosition = b->m_LogicPosition;
        b->SetLayer(5);
        b->TransitionState("going", BallArgs::One(b->m_LogicPosition));
        b->TransitionMoveState("normal");
        return b;
    }
    void Clear(BaseBall* b, ClearType type = ClearType::Normal) {
        data->m_ClearElement->SingleClear(b, type, ClearAudioType::Normal);
    }
    int Cleared(BallStyle s) const { return static_cast<int>(std::count(clears.begin(), clears.end(), s)); }
    // Steps of a ball's own logic, one logic frame each.
    static void Steps(BaseBall* b, int n) {
        for (int i = 0; i < n; ++i) {
            ++GameController::g_CurLogicFrame;
            b->EarlyUpdateLogic();
            b->UpdateLogic();
            b->LateUpdateLogic();
        }
    }
};
