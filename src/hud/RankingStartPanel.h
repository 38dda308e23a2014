#pragma once
// The popup that announces a new league round: its picture, title, description and a count-down
// to the round's end. Either button refreshes the home page's level card and play button.
#include <cstdint>

#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"
#include "ui/ViewKinds.h"

namespace plat {
class Text;
}

class RankingStartPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClick_Play();
    int64_t EndTime() const { return endTime; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Routine ClockTask();

    plat::Handle<plat::Text> timeTxMP;
    plat::RoutineHandle clockTask;
    int64_t endTime = 0;
};
