#pragma once
// The mining race's full-screen panel. Cached: the object lives on between openings, so its carts
// remember the counts they showed last and each opening animates only what changed.
#include "events/races/MineMissoin.h"
#include "events/races/WeekendRaceScreenBase.h"

class MineMissoinPanelData final : public WeekendRaceScreenData {
public:
    using WeekendRaceScreenData::WeekendRaceScreenData;
};

class MineMissoinPanel final : public WeekendRaceScreenBase<MineMissoin> {
public:
    void OnClickClose() override;
    MineMissoin* mineMissoin() const { return race(); }

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
};
