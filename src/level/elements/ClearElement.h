#pragma once
// Match and clear rules.
// TODO(ClearElement): runs of a colour are not matched or cleared yet.
#include "level/elements/BaseElement.h"

class ClearElement final : public BaseElement {
public:
    explicit ClearElement(GameData* playerData);
    void Release();
};
