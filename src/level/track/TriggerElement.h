#pragma once
// The wall triggers of a level (rotated rectangles that reflect shot balls): made from the level
// file when the level has loaded, stepped from the last to the first, given back at the end.
#include <vector>

#include "level/elements/BaseElement.h"

class BaseTrigger;
struct TriggerInfo;
namespace EventType {
struct LevelLoaded;
}

class TriggerElement final : public BaseElement {
public:
    explicit TriggerElement(GameData* playerData);
    void GenerateAllTrigger();
    void CreateTrigger(const TriggerInfo& info);
    void UpdateLogic();
    void LateUpdateLogic();
    void RenderUpdate();
    void Release();

    std::vector<BaseTrigger*> triggers;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
};
