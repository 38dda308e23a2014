#pragma once
// The bird streak ladder: its steps stand on one screen that does not scroll. After a loss its
// hand falls back in one arc from where it stands straight to the level after the last
// checkpoint, while every step down to the first redraws one after another.
#include "events/views/StreakLadderBase.h"

class EventTwoWindowData final : public StreakLadderData {
public:
    using StreakLadderData::StreakLadderData;
};

class EventTwoLevelWindow final : public StreakLadderBase {
public:
    // The arc of a fall: from `handAt` to `target`, through their middle drawn 100 units towards
    // the origin of the ladder.
    static std::vector<plat::Vector2> FallArc(plat::Vector3 handAt, plat::Vector3 target);

protected:
    const LadderStyle& Style() const override;
    void AddDebugCommand() override;
    void AfterLadder() override { AddDebugCommand(); }
    // Integer steps: a fall of 1 to 4 levels lasts 0.5 s, 5 to 9 levels 1.5 s, and so on.
    float FallTime(int lost) const override { return static_cast<float>(lost / 5) + 0.5f; }
    std::vector<plat::Vector2> FallCurve(plat::Vector3 handAt, plat::Vector3 target) const override {
        return FallArc(handAt, target);
    }
    void OpenOfferPanel(const QVOPSItem& item, std::function<void()> buy, std::optional<QVOPSItem> up,
                        std::function<void()> closeAction) override;
    void OnInit() override;
};
