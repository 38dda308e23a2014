#include "shooter/skills/JokerBallFly.h"

#include "core/ObjectPool.h"

void JokerBallFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/JokerBallFly");
}

void JokerBallFly::ToPool() {
    ObjectPool<JokerBallFly>::Release(this);
}
