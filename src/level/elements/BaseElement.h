#pragma once
// What every element of a level's GameData shares: its owner and the event registrations it
// made in its constructor. The registrations last as long as the element (the GameData of a
// slot lives until the process ends; tests that drop it are unregistered with it).
#include "core/Disposable.h"

class GameData;

class BaseElement {
public:
    explicit BaseElement(GameData* playerData_) : playerData(playerData_) {}
    virtual ~BaseElement() = default;
    BaseElement(const BaseElement&) = delete;
    BaseElement& operator=(const BaseElement&) = delete;

    GameData* playerData;

protected:
    DisposableList m_Events;
};
