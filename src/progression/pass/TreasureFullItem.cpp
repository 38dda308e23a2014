/*
 * Plays the closing animation of the child lock on the first enable; m_Shown is set even when no
 * lock is found.
 */
#include "progression/pass/TreasureFullItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progression/pass/TreasureLockItem.h"

void TreasureFullItem::OnEnable() {
    if (m_Shown) return;
    m_Shown = true;
    plat::Transform* t = transform()->Find("lockItem");
    if (auto* lock = t ? t->gameObject()->GetComponent<TreasureLockItem>() : nullptr) lock->ShowLock();
}
