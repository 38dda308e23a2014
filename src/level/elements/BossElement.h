#pragma once
// The bosses of one player's level: made from the level file when it loads, stepped last to first,
// asked about by the rest of the level (every property speaks of the first boss), and the speech
// bubbles at the start and the end of the fight.
#include <functional>
#include <vector>

#include "level/LevelInfo.h"
#include "level/elements/BaseElement.h"
#include "platform/engine/Math.h"

namespace EventType {
struct LevelLoaded;
struct OpeningStageChange;
}  // namespace EventType

class BaseBoss;

class BossElement final : public BaseElement {
public:
    explicit BossElement(GameData* playerData);
    ~BossElement() override;
    void Release();
    void EarlyUpdateLogic() {}
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);
    void RenderUpdate() {}

    void GenerateBoss();
    BaseBoss* CreateBoss(const BossInfo& info);
    void ShowOpeningDialogue(const std::function<void()>& endcall);
    // Seconds the opening waits for the boss's opening speech: its length when nobody taps, so
    // that play starts on the same logic frame with or without a window (taps only hurry the
    // bubble). 0 without a speech.
    float OpeningDialogueSeconds() const;
    void ShowExitDialogue(const std::function<void()>& endcall);
    // A level that ends during the boss's opening lines closes their bubble (its callback, which
    // would go on with the opening, is dropped). Nothing when those lines are not showing.
    void CloseOpeningDialogue();
    bool OpeningDialogueShowing() const { return openingDialogue; }

    const std::vector<BaseBoss*>& Bosses() const { return bosses; }
    BaseBoss* Boss() const { return bosses.empty() ? nullptr : bosses.front(); }
    bool IsDied() const;
    int Id() const;
    plat::Vector3 Position() const;
    int Style() const;
    int Hp() const;
    int MaxHp() const;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void OpeningStageChangeCallback(const EventType::OpeningStageChange&) {}
    void ShowDialogue(int dialogueId, const std::function<void()>& endcall);

    std::vector<BaseBoss*> bosses;
    bool openingDialogue = false;
};
