#pragma once
// The level's scene-wide skills (the butterflies that keep flying in, the ninja dogs that stand
// on stretches of the tracks): made at game start and by the tracks, stepped while the level is
// played, released with the level.
#include <memory>
#include <vector>

#include "level/elements/BaseElement.h"

class SceneSkill;
namespace EventType {
struct GameStart;
}

class SceneSkillElement final : public BaseElement {
public:
    explicit SceneSkillElement(GameData* playerData);
    ~SceneSkillElement() override;

    // Makes the butterfly skill when the level being played has butterflies.
    void InitData();
    // Takes a skill made elsewhere (a track's ninja-dog node).
    void CreateSceneSkill(std::unique_ptr<SceneSkill> skill);
    void Release();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRender();

    const std::vector<std::unique_ptr<SceneSkill>>& SkillObjects() const { return skillObjects; }

private:
    void GameStartCallback(const EventType::GameStart& e);

    std::vector<std::unique_ptr<SceneSkill>> skillObjects;
};
