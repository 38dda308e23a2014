#pragma once
// TODO(WallTrigger): the wall's reflection of shot balls is not built yet; the trigger only
// stands in the scene at its place and goes back to its pool. The trigger element makes and
// steps these.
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
};
