#pragma once
// The scene objects (adornments) placed by the level.
// TODO(AdornmentElement): adornments are not built yet; levels place none.
#include "level/elements/BaseElement.h"

namespace EventType {
struct LevelLoaded;
struct OpeningStageChange;
}  // namespace EventType

class AdornmentElement final : public BaseElement {
public:
    explicit AdornmentElement(GameData* playerData);
    void Release();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);
    void RenderUpdate();

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void OpeningStageChangeCallback(const EventType::OpeningStageChange& e);
};
