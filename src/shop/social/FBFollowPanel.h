#pragma once
// The follow-us notice: both its buttons close it.
#include "ui/ViewKinds.h"

class FBFollowPanel final : public BasePanel {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
};
