#pragma once
// The bosses of the level.
// TODO(BossElement): bosses are not built yet; boss levels have no boss.
#include "level/elements/BaseElement.h"

namespace EventType {
struct LevelLoaded;
struct OpeningStageChange;
}  // namespace EventType

class BossElement final : public BaseElement {
public:
    explicit BossElement(GameData* playerData);
    void Release();
    void EarlyUpdateLogic();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);
    int Style() const { return m_Style; }
    int m_Style = 0;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void OpeningStageChangeCallback(const EventType::OpeningStageChange& e);
};
