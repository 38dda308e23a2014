#pragma once
// The factory and register of a level's skill objects (props, projectiles, flights): makes them
// by kind from their classes' pools, keeps the live ones in creation order, steps them in the
// phases the game flow runs (last to first, so an object may end itself during its own step),
// ends them when the level is decided and releases them with the level.
#include <vector>

#include "level/elements/BaseElement.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

class SkillObject;
namespace EventType {
struct GameOver;
}

class SkillObjectElement final : public BaseElement {
public:
    explicit SkillObjectElement(GameData* playerData);
    // Makes, starts and registers a skill object; none for a kind without a class. An object
    // that ends itself while starting (a flight with no target) is not registered.
    SkillObject* Create(SkillObjectType type, const SkillArgs& args);
    // An object of the kind's class from its pool, under the slot's skill-object root.
    SkillObject* GetSkillObject(SkillObjectType type);
    void Remove(SkillObject* skillObject);
    void Release();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);
    void RenderUpdate();
    // Whether a live skill object of that kind exists, and how many.
    bool HasSkillObject(SkillObjectType type) const { return HasSkillObjectCount(type) > 0; }
    int HasSkillObjectCount(SkillObjectType type) const;
    const std::vector<SkillObject*>& SkillObjects() const { return skillObjects; }
    // Live streak rockets and boomerangs: the only objects that clear the chain balls they touch,
    // so a riding ball looks for them only while there are any.
    int BallClearingFlightCount() const { return m_BallClearingFlights; }

private:
    void GameOverCallback(const EventType::GameOver& e);
    // Calls f on every live object from the last to the first; an object may leave the list
    // (itself or a later one) during its call.
    template <typename F>
    void Walk(F&& f);

    static bool ClearsBallsItTouches(SkillObjectType type) {
        return type == SkillObjectType::RocketFly || type == SkillObjectType::BoomerangFly;
    }

    std::vector<SkillObject*> skillObjects;
    int m_BallClearingFlights = 0;
};
