/*
 * Polls the tracks each logic update and sets off one blast when a chain front or loose rotten
 * food is both near its track's end and within reach of the mine. UpdateLogic does the detecting
 * and Boom the damage; both leave at once when m_IsKilled is set. Draw starts a blink that the
 * mine owns until Release.
 */
#include "actors/adornments/Landmine.h"

#include "core/Log.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ClearElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
bool IsRottenFood(BallStyle s) {
    return s >= BallStyle::BadDonutBall && s <= BallStyle::BadJellyBall;
}
// Squared distance in the plane, with z ignored. Callers compare it with a squared radius, which
// saves the root: a reach of 70 means at most 4900.
float Dist2(plat::Vector3 a, plat::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
}  // namespace

void Landmine::Draw() {
    SoundManager::PlayAudioEffect("GetLandmine");
    if (plat::GameObject* model = Child("model"))
        if (auto* skeleton = model->GetComponent<plat::SkeletonAnimation>()) {
            skeleton->Initialize(true);
            skeleton->state().SetAnimation(0, "11", false);
            skeleton->Evaluate(0.1f);
        }
    EffectManager::Instance().Play(10009, logicPosition);
    // The previous blink is let go first, so a mine that is drawn again holds one blink at most.
    winkEffect.Release();
    winkEffect = EffectManager::Instance().Play(10044, View()->transform(), {}, false);
}

bool Landmine::InReach(plat::Vector3 p) const {
    return Dist2(p, logicPosition) <= triggerRange * triggerRange;
}

void Landmine::UpdateLogic() {
    if (m_IsKilled || !m_PlayerData) return;
    bool trigger = false;
    for (Path* path : m_PlayerData->m_PathElement->Paths()) {
        if (!path) continue;
        BaseBall* head = path->GetChain()->Head();
        // The loop only notes the hit; Boom clears chain balls, so it has to wait until the walk
        // over the paths is over.
        if (head && path->GetDisHeadBallToEnd() <= EndReach && InReach(head->m_LogicPosition)) trigger = true;
    }
    for (BaseBall* b : m_PlayerData->m_BallElement->otherBalls) {
        if (!b || !IsRottenFood(b->Style()) || !b->ownerPath) continue;
        if (b->progress < b->ownerPath->TotalDistance() - EndReach) continue;
        if (InReach(b->m_LogicPosition)) {
            Boom();
            // Boom can change otherBalls, the list being walked here, so the loop must not
            // continue after it.
            return;
        }
    }
    if (trigger) Boom();
}

void Landmine::Boom() {
    GameData* data = m_PlayerData;
    if (!data || m_IsKilled) return;
    SoundManager::PlayAudioEffect("Landmine");
    Log::I("触发爆炸");
    // The position and the data pointer are copied to locals because DeleteAdornment below gives
    // this mine up. After that call only locals and static constants are used.
    const plat::Vector3 at = logicPosition;
    EffectManager::Instance().Play(10010, at);
    if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
    data->m_AdornmentElement->DeleteAdornment(this);
    data->m_ClearElement->CircleClear({at.x, at.y}, ChainClearRadius, ClearType::Prop, ClearAudioType::None,
                                      BallStyle::None, false);
    auto& loose = data->m_BallElement->otherBalls;
    // Clearing a ball may take entries out of the list. Walking backwards and checking the index
    // again keeps the access in range even if several go at once.
    for (size_t i = loose.size(); i-- > 0;) {
        if (i >= loose.size()) continue;
        BaseBall* b = loose[i];
        // Balls that are already grabbed are left alone.
        if (!b || !IsRottenFood(b->Style()) || b->isGrab) continue;
        if (Dist2(b->m_LogicPosition, at) < FoodClearRadius * FoodClearRadius)
            b->TransitionState("clearing", BallArgs::Two(ClearType::Stone, 0));
    }
    data->m_BuffElement->AddBuff(BuffId);
}

void Landmine::Release() {
    winkEffect.Release();
    BaseAdornment::Release();
}
