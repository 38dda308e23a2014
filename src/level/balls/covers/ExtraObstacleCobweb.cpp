/*
 * Times a cobweb and sends it on to a neighbouring ball. Draw starts the timer; once it is due,
 * UpdateLogic gathers the eligible neighbours, picks one at random, marks it and creates the web
 * flight, then starts the timer again. The web on the owner stays in place until a clear releases
 * it.
 */
#include "level/balls/covers/ExtraObstacleCobweb.h"

#include <array>

#include "core/EngineRandom.h"
#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallInfo.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void ExtraObstacleCobweb::Awake() {
    SpriteRenderer = plat::MakeHandle(ChildSprite("model"));
}

void ExtraObstacleCobweb::Draw() {
    if (auto* r = SpriteRenderer.Get()) r->gameObject()->SetActive(type == ExtraObstacleType::Cobweb);
    skillFrame = GameController::g_CurLogicFrame + kSpreadFrames;
    ExtraObstacleBase::Draw();
}

void ExtraObstacleCobweb::UpdateLogic() {
    // Zero means that no timer runs, as before the first Draw and after Release. Drawn at frame
    // 1000, the web is due at 1400.
    if (skillFrame == 0 || GameController::g_CurLogicFrame < skillFrame) return;
    // The timer is left as it is, so an overdue web acts as soon as its ball is back in the going
    // state.
    if (!owner || !owner->StateEquals("going")) return;
    std::array<BaseBall*, 2> picks{};
    int count = 0;
    auto eligible = [](const BaseBall* b) {
        return b && b->IsButterflyNormal(false) && !b->isButterflySelect;
    };
    // isBreak is read for the link from a ball to its next one: the previous ball's flag covers
    // this side, the owner's own flag the other.
    if (owner->prev && !owner->prev->isBreak && eligible(owner->prev)) picks[count++] = owner->prev;
    if (owner->next && !owner->isBreak && eligible(owner->next)) picks[count++] = owner->next;
    if (count == 0) {
        skillFrame = GameController::g_CurLogicFrame + kSpreadFrames;
        return;
    }
    BaseBall* pick = picks[static_cast<size_t>(EngineRandom::Range(0, count))];
    // A masked pick costs only a short wait of 50 frames, after which the neighbours are gathered
    // and drawn afresh.
    if (pick->isMask) {
        skillFrame = GameController::g_CurLogicFrame + kMaskedRetryFrames;
        return;
    }
    // Reserves the ball while the web is in flight, so that neither another cobweb nor a butterfly
    // chooses it.
    pick->isButterflySelect = true;
    if (GameData* data = owner->playerData; data && data->m_SkillObjectElement)
        data->m_SkillObjectElement->Create(SkillObjectType::CobwebFly,
                                           {owner->FixPosition(), pick, owner->Layer()});
    skillFrame = GameController::g_CurLogicFrame + kSpreadFrames;
}

void ExtraObstacleCobweb::OnClear(ClearType clearType) {
    if (clearType != ClearType::Result) {
        PlayAtOwner(10675);
        SoundManager::PlayAudioEffect("Match_SpiderWeb");
    }
    Release();
}

void ExtraObstacleCobweb::SetLayer(int layer_) {
    ExtraObstacleBase::SetLayer(layer_);
    ApplyTo(SpriteRenderer.Get());
}

void ExtraObstacleCobweb::SetMask(bool isMask_) {
    ExtraObstacleBase::SetMask(isMask_);
    ApplyTo(SpriteRenderer.Get());
}

void ExtraObstacleCobweb::Release() {
    skillFrame = 0;
    ExtraObstacleBase::Release();
    ObjectPool<ExtraObstacleCobweb>::Release(this);
}
