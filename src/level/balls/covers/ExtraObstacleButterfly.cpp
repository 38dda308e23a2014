/*
 * Runs a butterfly's stay on a ball: Draw sets the departure frame, and UpdateLogic or OnClear
 * ends the stay. FlyOff picks a target, marks it with isButterflySelect so that later searches
 * skip it, and hands the flight to the level's skill object element. It must run before Release,
 * which drops the owner whose position and level data the flight needs.
 */
#include "level/balls/covers/ExtraObstacleButterfly.h"

#include <any>

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void ExtraObstacleButterfly::Awake() {
    if (plat::Transform* t = transform.Get())
        renderer = plat::MakeHandle(t->gameObject()->GetComponent<plat::SpriteRenderer>());
}

void ExtraObstacleButterfly::Draw() {
    // A butterfly laid without a hop count (from the level file) starts at 0: its pooled object
    // forgets the count of its last life on release.
    if (!args.empty())
        if (const int* n = std::any_cast<int>(&args[0])) targetNum = *n;
    SetLocalEulerAngles(plat::Vector3{0, 0, angle});
    // Logic counts 50 frames a second: drawn at frame 1000, the butterfly gets 1000 + 6 * 50 =
    // 1300 and, as UpdateLogic waits for a later frame, leaves at 1301.
    nextFlyFrame = GameController::g_CurLogicFrame + static_cast<int>(delayFly * 50);
    ExtraObstacleBase::Draw();
}

void ExtraObstacleButterfly::UpdateLogic() {
    if (type == ExtraObstacleType::None || GameController::g_CurLogicFrame <= nextFlyFrame) return;
    FlyOff();
    Release();
}

void ExtraObstacleButterfly::OnClear(ClearType clearType) {
    // A clear of type Result removes the butterfly without starting a flight.
    if (clearType != ClearType::Result) FlyOff();
    Release();
}

BaseBall* ExtraObstacleButterfly::SelectTargetBall(GameData* data) {
    if (!data || !data->m_BallElement) return nullptr;
    // Counted first, then picked by index: no list is built.
    auto eligible = [](const BaseBall* b) {
        return !b->isButterflySelect && !b->isSpriteSelect && b->StateEquals("going") &&
               !b->MoveStateEquals("generate") && b->IsButterflyNormal(false);
    };
    int n = 0;
    data->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        if (eligible(b)) ++n;
        return false;
    });
    if (n == 0) return nullptr;
    // The upper bound stops at 13: 5 eligible balls give 4, 20 give 13, so on a long chain the
    // pick stays among the first fourteen visited.
    const int m = n >= 14 ? 13 : (n >= 2 ? n - 1 : 1);
    const int index = GameData::g_Random.Range(0, m);
    // Tested after the draw, so a lone eligible ball yields no target but still advances the
    // shared generator.
    if (n == 1) return nullptr;
    BaseBall* picked = nullptr;
    int i = 0;
    data->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        // The same test as in the count keeps index in step with n.
        if (!eligible(b)) return false;
        if (i++ == index) {
            picked = b;
            return true;
        }
        return false;
    });
    if (picked) picked->isButterflySelect = true;
    return picked;
}

void ExtraObstacleButterfly::FlyOff() {
    if (!owner) {
        TypeEventSystem::Send(EventType::ButterflyValueChange{});
        return;
    }
    GameData* data = owner->playerData;
    BaseBall* target = SelectTargetBall(data);
    // Cleared after the search, so an owner that is still marked is skipped as a target.
    owner->isButterflySelect = false;
    if (data && data->m_SkillObjectElement)
        data->m_SkillObjectElement->Create(SkillObjectType::Butterfly,
                                           {owner->FixPosition(), target, target ? targetNum : 2, angle});
}

void ExtraObstacleButterfly::SetLayer(int layer_) {
    ExtraObstacleBase::SetLayer(layer_);
    ApplyTo(renderer.Get());
}

void ExtraObstacleButterfly::SetMask(bool isMask_) {
    ExtraObstacleBase::SetMask(isMask_);
    ApplyTo(renderer.Get());
}

void ExtraObstacleButterfly::Release() {
    targetNum = 0;
    nextFlyFrame = 0;
    ExtraObstacleBase::Release();
    ObjectPool<ExtraObstacleButterfly>::Release(this);
}
