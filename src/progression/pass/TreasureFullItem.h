#pragma once
// Starts its battle-pass lock closing the first time it is shown.
#include "platform/engine/Component.h"

class TreasureFullItem final : public plat::Component {
public:
    void OnEnable() override;

private:
    bool m_Shown = false;
};
