/*
 * Tests the shot balls against the hole's turned box, passes the hole to OnShooted of those that
 * touch, and sets the picture by style.
 */
#include "level/scene/TreeHole.h"

#include <string>

#include "actors/adornments/Adornment.h"
#include "core/UtilsPhysics.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

bool TreeHole::Touches(plat::Vector3 at, float radius) const {
    plat::Vector2 u;
    // With no turn, a shot ball straight above touches once its centre is nearer than 41 + 41 =
    // 82.
    return UtilsPhysics::BoxCircleIntersect(logicPosition, Width, Height, static_cast<float>(r), at, radius,
                                            u) > 0;
}

void TreeHole::UpdateLogic() {
    if (!m_PlayerData || !m_PlayerData->m_BallElement) return;
    std::vector<BaseBall*>& shots = m_PlayerData->m_BallElement->shootBalls;
    // Counting down with a fresh size check keeps i in range: if ball 2 of three takes two out,
    // index 1 is skipped and 0 is tested.
    for (size_t i = shots.size(); i-- > 0;) {
        if (i >= shots.size()) continue;  // a ball handed over left the list
        BaseBall* ball = shots[i];
        if (ball && Touches(ball->m_LogicPosition, ShotRadius)) ball->OnShooted(this);
    }
}

void TreeHole::Draw() {
    plat::GameObject* model = Child("model");
    auto* sprite = model ? model->GetComponent<plat::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    sprite->sortingOrder = layer;
    sprite->sprite = Adornment::SpritePath(std::to_string(style));
}
