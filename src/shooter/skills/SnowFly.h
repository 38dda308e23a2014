#pragma once
// A snowflake flying from a broken snow cover to a snowman: it starts straight up and turns to
// the snowman within four frames, fast while far away. On arrival the snowman shakes; five
// frames later the flake bursts and, when it is the one of its group that counts, the snowman
// gains a piece.
#include <optional>

#include "shooter/skills/SkillObject.h"

class SceneSnow;

class SnowFly final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;

    // Degrees from up to w, positive when w points left of up.
    static float SignedAngleFromUp(plat::Vector3 w);

    plat::Vector3 startPos;
    plat::Vector3 targetPos;
    std::optional<int> finishFlyFrame;
    int flyTimeCount = 0;
    float angle = 0;
    bool isOver = false;
    float speed = 1000;

protected:
    void OnInit() override;
    void InitData() override;

private:
    SceneSnow* Snowman() const;
    void TurnModel();
    int m_SnowmanIndex = -1;
};
