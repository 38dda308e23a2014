#pragma once
// The balloon activity's explanation page, opened from the balloon window's help button; it can
// be closed once its entrance has played for two seconds.
#include "core/Timer.h"
#include "ui/ViewKinds.h"

class BalloonHelpPanel final : public BasePanel {
public:
    void OnClickClose() override;
    bool canClose = true;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    TimerHandle m_CloseTimer;
};
