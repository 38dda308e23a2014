#pragma once
// The warning that pops up when five steps are left; it closes itself after its in-animation.
#include "ui/ViewKinds.h"

class RemainStepTips final : public BaseTips {
protected:
    void OnInit() override;
    void OnOpen() override;
    void OnAnimatorIn() override;
};
