/*
 * Builds a butterfly skill from the playing level's configuration when the GameStart event
 * arrives, and owns it in one list together with skills handed in by other code. The three update
 * calls pass each step on to the whole list, and Release empties it. InitData appends and never
 * clears, so a Release belongs between two starts.
 */
#include "level/elements/SceneSkillElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/scene/skills/SceneButterflySkill.h"
#include "level/scene/skills/SceneSkill.h"

SceneSkillElement::SceneSkillElement(GameData* playerData_) : BaseElement(playerData_) {
    skillObjects.reserve(4);
    m_Events.Add(
        TypeEventSystem::Register<EventType::GameStart>(this, &SceneSkillElement::GameStartCallback));
}

// Defined here because the header only forward-declares SceneSkill, and unique_ptr needs the
// complete type to delete it.
SceneSkillElement::~SceneSkillElement() = default;

void SceneSkillElement::InitData() {
    LevelManager& lm = LevelManager::Instance();
    const LevelInfo* level = lm.PlayingLevelConfig();
    if (!level) return;
    constexpr int kButterfly = static_cast<int>(ExtraObstacleType::Butterfly);
    int sum = 0, total = 0;
    for (const PathInfo& path : level->pathInfos) {
        for (const ExtraObstacleInfo& e : path.extraObstacleInfos)
            if (e.type == kButterfly) sum += e.count;
        for (const BallInfoList& wave : path.ballInfoList)
            for (const ExtraObstacleInfo& e : wave.extraObstacleInfos)
                if (e.type == kButterfly) total += e.count;
    }
    // With 3 butterflies on the path itself and 2 and 4 in its waves, sum is 3 and total is 6: a
    // Multiwave level passes 3, any other passes 9.
    const int num = lm.targetType == TargetType::Multiwave ? sum : sum + total;
    // A Multiwave level with butterflies only in its waves still gets its skill, made with a count
    // of 0.
    if (total < 1 && num < 1) return;
    auto skill = std::make_unique<SceneButterflySkill>(num);
    skill->InitData(playerData, SceneSkillStyle::ButterSkill);
    skillObjects.push_back(std::move(skill));
}

void SceneSkillElement::CreateSceneSkill(std::unique_ptr<SceneSkill> skill) {
    if (skill) skillObjects.push_back(std::move(skill));
}

void SceneSkillElement::Release() {
    for (auto& s : skillObjects) s->Release();
    skillObjects.clear();
}

void SceneSkillElement::UpdateLogic() {
    // Walking by index from the back lets a step append a skill without upsetting the loop; the
    // newcomer is first stepped on the next pass.
    for (size_t i = skillObjects.size(); i-- > 0;) skillObjects[i]->UpdateLogic();
}

void SceneSkillElement::LateUpdateLogic() {
    for (size_t i = skillObjects.size(); i-- > 0;) skillObjects[i]->LateUpdateLogic();
}

void SceneSkillElement::UpdateRender() {
    for (size_t i = skillObjects.size(); i-- > 0;) skillObjects[i]->UpdateRender();
}

void SceneSkillElement::GameStartCallback(const EventType::GameStart&) {
    InitData();
}
