#pragma once
// Triggers of a level: rectangles in the scene that act on the player's shot balls. The only kind
// is the wall, which bounces shot balls off (WallBounce). The trigger element makes and steps these.
#include "core/FrameObject.h"

class GameData;
struct TriggerInfo;

class BaseTrigger : public FrameObject {
public:
    virtual void InitData(GameData* playerData, const TriggerInfo& info);
    virtual void Release() = 0;

    GameData* playerData = nullptr;
    int style = 0;
    float width = 0;
    float height = 0;

protected:
    void OnInit() override {}
};

class WallTrigger final : public BaseTrigger {
public:
    void Release() override;
    // Bounces every flying shot ball of the wall's player that touches it.
    void LateUpdateLogic() override;
    // The box test of the wall against a ball at that position: 1 or 2 on contact, else -1 or -2.
    int IsCollision(plat::Vector3 ballPosition);
};
