#pragma once
// Scene-wide skills (the butterfly and the ninja dog).
// TODO(SceneSkillElement): scene skills are not built yet.
#include "level/elements/BaseElement.h"

namespace EventType {
struct GameStart;
}

class SceneSkillElement final : public BaseElement {
public:
    explicit SceneSkillElement(GameData* playerData);
    void Release();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRender();

private:
    void GameStartCallback(const EventType::GameStart& e);
};
