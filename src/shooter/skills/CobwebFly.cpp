/*
 * Carries a web from a start point to a moving ball, driven by a frame counter instead of the
 * animation player. InitData resets the counters, then UpdateLogic advances animFrame, starts the
 * move at the event frame and hands over to OnAnimComplete at the last one. The target is checked
 * again before the cobweb is set, and Release gives up the ball's isButterflySelect mark whichever
 * way the web ends.
 */
#include "shooter/skills/CobwebFly.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/balls/BaseBall.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void CobwebFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/CobwebFly");
}

void CobwebFly::InitData() {
    ps[0] = args.Get<plat::Vector3>(0);
    ball = args.Get<BaseBall*>(1);
    layer = args.Get<int>(2);
    m_LogicPosition = m_LastPosition = ps[0];
    SetLocalPosition(ps[0]);
    isMove = false;
    SoundManager::PlayAudioEffect("SpiderWebJump");
    animFrame = 0;
    ps[1] = ball ? ball->FixPosition() : ps[0];
    t = 0;
    UpdateLayer(layer);
}

bool CobwebFly::TargetInPlay() const {
    return ball && !ball->m_IsKilled && ball->StateEquals("going");
}

void CobwebFly::UpdateLogic() {
    // A target gone or out of play ends the web at once, leaving no cobweb.
    if (!TargetInPlay()) {
        Release();
        return;
    }
    ps[1] = ball->FixPosition();
    ++animFrame;
    if (animFrame == kEventFrame) OnAnimEvent();
    if (isMove) {
        // Steps t = 0 to 0.42 take 22 updates, frames 5 to 26; from frame 27 the web sits on the
        // ball.
        if (t <= time) {
            const float r = t / time;
            m_LogicPosition = {ps[0].x + (ps[1].x - ps[0].x) * r, ps[0].y + (ps[1].y - ps[0].y) * r, 0};
            t += 0.02f;
        } else {
            m_LogicPosition = ps[1];
        }
        UpdateLayer(ball->Layer() + 3);
    }
    if (animFrame >= kAnimFrames) OnAnimComplete();
}

void CobwebFly::OnAnimEvent() {
    if (ball) isMove = true;
}

void CobwebFly::OnAnimComplete() {
    if (TargetInPlay()) {
        ball->isButterflySelect = false;
        ball->SetExtraObstacle(ExtraObstacleType::Cobweb, false, 0);
        ball->SetLayer(ball->Layer());
    }
    Release();
}

void CobwebFly::UpdateLayer(int order) {
    plat::GameObject* model = IsLoaded() ? GetGameObject("model") : nullptr;
    // The launch layer is a floor: with layer 10, order 7 still draws at 10.
    if (auto* sr = model ? model->GetComponent<plat::SpriteRenderer>() : nullptr)
        sr->sortingOrder = std::max(layer, order);
}

void CobwebFly::Release() {
    if (ball) ball->isButterflySelect = false;
    ball = nullptr;
    isMove = false;
    animFrame = 0;
    SkillObject::Release();
    ObjectPool<CobwebFly>::Release(this);
}
