#pragma once
// Floating texts of a level (combo, gap clear, push) at a position in the level.
// TODO(PopTextManager): the pooled text objects and their animation are not built yet; a text
// request is only logged and no text object is returned.
#include <initializer_list>

#include "platform/engine/Math.h"

enum class PopTextType : int { Normal = 0, Combo1 = 1, Combo2 = 2, Push = 3, Space = 4, Sprite = 5 };

class PopText;

class PopTextManager {
public:
    static PopText* ShowPopText(PopTextType type, std::initializer_list<int> args, plat::Vector3 position);
};
