/*
 * Keeps the player data pointer in m_PlayerData besides passing it to BaseElement.
 */
#include "level/elements/CollisionElement.h"

CollisionElement::CollisionElement(GameData* playerData_)
    : BaseElement(playerData_), m_PlayerData(playerData_) {}
