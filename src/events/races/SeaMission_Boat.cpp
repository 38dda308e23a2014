/*
 * Turns a level count into a height on the track and back. Initialize stores the three track
 * points and sets the boat at its old count, so it has to come before ToLevelCount. While the boat
 * sails, the count shown is worked out from its present height, and crossing the finish line calls
 * the given function.
 */
#include "events/races/SeaMission_Boat.h"

#include <algorithm>
#include <cmath>

#include "core/VornObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "rankings/SeaMissionDataMgr.h"

namespace {
constexpr float kSteps = SeaMissionDataMgr::kMaxLevel;
}

void SeaMission_Boat::Bind() {
    if (plat::Transform* t = transform()->Find("countBg/levelCountTMP"))
        levelCountTMP = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
}

float SeaMission_Boat::StartY() const {
    plat::Transform* t = startPointTrans.Get();
    return t ? t->position().y : 0.0f;
}

float SeaMission_Boat::FinishY() const {
    plat::Transform* t = nearEndPointTrans.Get();
    return t ? t->position().y : 0.0f;
}

void SeaMission_Boat::Show(int count) {
    m_Shown = count;
    if (plat::Text* t = levelCountTMP.Get()) t->SetText(std::to_string(count));
}

void SeaMission_Boat::Initialize(plat::Transform* startPoint, plat::Transform* nearEndPoint,
                                 plat::Transform* endPoint, int levelCount) {
    startPointTrans = MakeTransformHandle(startPoint);
    nearEndPointTrans = MakeTransformHandle(nearEndPoint);
    endPointTrans = MakeTransformHandle(endPoint);
    // A boat that starts out finished counts as having crossed, so a later sail does not call the
    // finish function again.
    isCollisionChest = levelCount > 14;
    transform()->SetPosition(GetPosition(levelCount));
    Show(levelCount);
}

// Only y changes; x and z stay the boat's own. Count 6 of 15 lies at 40% of the way from start to
// finish, while 15 or more goes to the end point beyond the line.
plat::Vector3 SeaMission_Boat::GetPosition(int levelCount) const {
    plat::Vector3 p = transform()->position();
    if (levelCount > 14) {
        if (plat::Transform* e = endPointTrans.Get()) p.y = e->position().y;
        return p;
    }
    const float start = StartY();
    p.y = start + std::clamp(static_cast<float>(levelCount) / kSteps, 0.0f, 1.0f) * (FinishY() - start);
    return p;
}

void SeaMission_Boat::ToLevelCount(int levelCount, std::function<void()> collisionChestFunc) {
    m_Sailing = true;
    plat::Handle<SeaMission_Boat> self = plat::MakeHandle(this);
    plat::Tween::MoveY(transform(), GetPosition(levelCount).y, 2.0f)
        .SetEase(levelCount < 15 ? plat::Ease::OutSine : plat::Ease::Linear)
        .SetTarget(transform())
        .OnUpdate([self, collisionChestFunc] {
            SeaMission_Boat* b = self.Get();
            if (!b) return;
            const float y = b->transform()->position().y;
            const float start = b->StartY(), finish = b->FinishY();
            const float range = finish - start;
            const float part = range != 0 ? std::clamp((y - start) / range, 0.0f, 1.0f) : 0.0f;
            // Halves go to the even neighbour (the default rounding mode).
            b->Show(static_cast<int>(std::nearbyint(part * kSteps)));
            // The comparison is strict: a boat bound for 14 stays below the line, and one bound
            // for 15 passes it on the way to the end point. The flag is set before the call, so
            // later updates do not repeat it.
            if (y > finish && !b->isCollisionChest) {
                b->isCollisionChest = true;
                if (collisionChestFunc) collisionChestFunc();
            }
        })
        .OnComplete([self] {
            if (SeaMission_Boat* b = self.Get()) b->m_Sailing = false;
        });
}
