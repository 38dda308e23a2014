#pragma once
// The pyramid ladder: twelve steps up a scrolled pyramid. Its hand falls back after a loss along
// a curve through every lost step, bowed outwards between them.
#include "events/views/StreakLadderBase.h"

class EventDesertWindowData final : public StreakLadderData {
public:
    using StreakLadderData::StreakLadderData;
};

class EventDesertWindow final : public StreakLadderBase {
public:
    // The fall-back path of the hand from step `from` down to step `to` (from > to).
    std::vector<plat::Vector2> FallPath(int from, int to) const;

protected:
    const LadderStyle& Style() const override;
    void AddDebugCommand() override;
    void BeforeLadder() override { AddDebugCommand(); }
    void AfterLadder() override;
    float FallTime(int lost) const override { return static_cast<float>(lost) / 10.0f + 0.4f; }
    std::vector<plat::Vector2> FallCurve(plat::Vector3 handAt, plat::Vector3 target) const override;
    void OpenOfferPanel(const QVOPSItem& item, std::function<void()> buy, std::optional<QVOPSItem> up,
                        std::function<void()> closeAction) override;
    void OnInit() override;
};
