#pragma once
// Live skill objects (props, projectiles, flights) and their factory.
// TODO(SkillObjectElement): skill objects are not built yet; none is ever alive.
#include "level/elements/BaseElement.h"

namespace EventType {
struct GameOver;
}

class SkillObjectElement final : public BaseElement {
public:
    explicit SkillObjectElement(GameData* playerData);
    void Release();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);
    void RenderUpdate();
    // Whether a live skill object of that type exists, and how many.
    bool HasSkillObject(int type) const { return HasSkillObjectCount(type) > 0; }
    int HasSkillObjectCount(int type) const;

private:
    void GameOverCallback(const EventType::GameOver& e);
};
