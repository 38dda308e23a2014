#pragma once
// The level-key chest: the keys collected towards the current chest against the keys it needs,
// its rewards on a tap of the chest, and a button straight into the next level.
#include "ui/ViewKinds.h"

class LevelKeyConfigData;

class LevelKeyPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClickConfirm();
    void OnClickBox();
    // The chest being collected for: row `LevelKeyGetNum` in table order, the last one past the end.
    static const LevelKeyConfigData* CurrentRow();
    static constexpr float kBarWidth = 569;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
};
