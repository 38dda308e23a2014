#pragma once
// A registry of collision objects whose operations do nothing: balls and bosses test their
// contacts themselves.
#include "level/elements/BaseElement.h"

class ICollision;

class CollisionElement final : public BaseElement {
public:
    explicit CollisionElement(GameData* playerData);
    void AddCollision(ICollision* /*collision*/) {}
    void RemoveCollision(ICollision* /*collision*/) {}
    void Release() {}

    GameData* m_PlayerData;
};
