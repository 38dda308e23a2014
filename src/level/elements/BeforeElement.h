#pragma once
// Pre-level boosters: which of the aim line, the landmine and the three bombs are picked for the
// coming level, the aim line picked by itself while its unlimited time runs, and the payment of
// the picked boosters when the level starts. A booster that cannot be paid is dropped from the
// selection so it does not act in the level. A recording notes the boosters the level started
// with; a replay starts with the record's instead.
#include <array>
#include <string>
#include <vector>

#include "level/elements/BaseElement.h"

namespace EventType {
struct LevelLoaded;
struct GameStart;
}  // namespace EventType

enum class OffSitePropType : int { AimLine = 0, Landmine = 1, ThreeBombs = 2 };

class BeforeElement final : public BaseElement {
public:
    static constexpr int SlotCount = 3;

    explicit BeforeElement(GameData* playerData);
    void Release();
    void SelectOffSite(int index);
    void SelectOffSite(const std::vector<bool>& args);
    // Whether pre-level booster slot `slot` is picked; false (logged) outside the slots.
    bool ContainsOffSite(int slot) const;
    void DeductionOffSite();
    // The analytics topic of the playing level.
    static std::string LevelTopic();

    std::array<bool, SlotCount> offSiteResults{};

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void GameStartCallback(const EventType::GameStart& e);
    // In a replay: takes the record's boosters; false when not replaying.
    bool ApplyReplayOffSite();
    bool IsFirstPlayer() const;
};
