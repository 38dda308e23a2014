#pragma once
// Prop release and target picking.
// TODO(SkillElement): props cannot be released yet.
#include "level/elements/BaseElement.h"

class SkillElement final : public BaseElement {
public:
    explicit SkillElement(GameData* playerData);
    void Release();
    bool isReleasing = false;
};
