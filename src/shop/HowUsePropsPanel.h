#pragma once
// The booster help: a card explaining the boosters a level can start with, opened by the help
// buttons of the level start and lose panels. Its close button and its background close it.
#include "ui/ViewKinds.h"

class HowUsePropsPanel final : public BasePanel {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
};
