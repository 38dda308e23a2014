#pragma once
// The short popup of a lost piggy bank: the broken pig, then it closes by itself.
#include "ui/ViewKinds.h"

class PigLosePanel final : public BasePanel {
protected:
    void OnInit() override;
    void OnOpen() override;
};
