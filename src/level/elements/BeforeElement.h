#pragma once
// Pre-level boosters.
// TODO(BeforeElement): pre-level boosters are not built yet; none is ever picked.
#include "level/elements/BaseElement.h"

namespace EventType {
struct LevelLoaded;
struct GameStart;
}  // namespace EventType

class BeforeElement final : public BaseElement {
public:
    explicit BeforeElement(GameData* playerData);
    void Release();
    // Whether pre-level booster slot `slot` is picked.
    bool ContainsOffSite(int slot) const;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void GameStartCallback(const EventType::GameStart& e);
};
