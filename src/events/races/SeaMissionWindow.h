#pragma once
// The sailing race's full-screen window; made anew on each opening.
#include "events/races/WeekendRaceScreenBase.h"
#include "events/races/SeaMission.h"

class SeaMissionWindowData final : public WeekendRaceScreenData {
public:
    using WeekendRaceScreenData::WeekendRaceScreenData;
};

class SeaMissionWindow final : public WeekendRaceScreenBase<SeaMission> {
public:
    void OnClickClose() override;
    SeaMission* seaMission() const { return race(); }

protected:
    void OnInit() override;
    void OnOpen() override;
};
