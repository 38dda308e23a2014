/*
 * Shows, hides and destroys a buff icon, with hooks for subclasses.
 */
#include "actors/bosses/buffs/BuffObject.h"

void BuffObject::InitData(BuffObjectType type_) {
    type = type_;
    // Undoes the mark left by Release, so a hidden icon can be shown again.
    m_IsKilled = false;
    SetLocalPosition(plat::Vector3{0, 80, 0});
    Activate();
    InitData();
    if (IsLoaded()) Draw();
}

bool BuffObject::GameOver() {
    Release();
    return true;
}

void BuffObject::Release() {
    m_IsKilled = true;
    Recycle();
}

void BuffObject::DestroyObj() {
    Recycle();
    Destroy();
}
