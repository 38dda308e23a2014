#pragma once
// The confirmation for quitting the application from the home screen: quitting saves every
// data manager, the SDK's user data and the store, starts the cloud upload and quits.
#include "ui/ViewKinds.h"

class ExitGamePanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClick_Quit();

protected:
    void OnInit() override;
    void OnAwake() override;
};
