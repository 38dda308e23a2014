#pragma once
// The new-version notice: its get button opens the game's store page (and leaves the notice
// open), its close button closes it. Opening reports the display of the remote item behind it.
#include "ui/ViewKinds.h"

class NewVersionPanel final : public BasePanel {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
};
