/*
 * Runs the shared start and end of a skill object's life; Release raises awaitDide first, takes
 * the object off the element's list next, and sets m_IsKilled last.
 */
#include "shooter/skills/SkillObject.h"

#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"

void SkillObject::InitData(GameData* playerData_, SkillObjectType type_, const SkillArgs& args_) {
    awaitDide = false;
    m_IsKilled = false;
    playerData = playerData_;
    type = type_;
    args = args_;
    InitData();
    if (IsLoaded()) Draw();
}

void SkillObject::GameOver(bool) {
    Release();
}

void SkillObject::Release() {
    awaitDide = true;
    if (playerData && playerData->m_SkillObjectElement) playerData->m_SkillObjectElement->Remove(this);
    m_IsKilled = true;
}

void SkillObject::Start() {
    Draw();
}
