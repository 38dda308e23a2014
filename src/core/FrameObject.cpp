/*
 * Puts a newly loaded object at its logic position, provided it has a transform.
 */
#include "core/FrameObject.h"

void FrameObject::OnLoaded() {
    if (plat::Transform* t = GetTransform()) t->SetLocalPosition(m_LogicPosition);
}
