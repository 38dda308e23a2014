#pragma once
// The subscription's static help page; its button closes it.
#include "ui/ViewKinds.h"

class SubscriptionHelpPanel final : public BasePanel {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
};
