#include "core/FrameObject.h"

#include <algorithm>

void FrameObject::OnLoaded() {
    if (plat::Transform* t = GetTransform()) t->SetLocalPosition(m_LogicPosition);
}

void FrameObject::UpdateRenderPosition(float interpolation) {
    plat::Transform* t = GetTransform();
    if (m_IsKilled || !m_IsLoaded || m_IsTween || !t) return;
    float limit = m_TweenDisLimit * m_TweenDisLimit;
    if (m_IsStatic || interpolation == 0 || (m_LogicPosition - m_LastLogicPosition).SqrMagnitude() >= limit) {
        t->SetLocalPosition(m_LogicPosition);
        m_LastPosition = m_LogicPosition;
    } else {
        float f = std::clamp(interpolation, 0.0f, 1.0f);
        t->SetLocalPosition(m_LastPosition + (m_LogicPosition - m_LastPosition) * f);
    }
    m_LastLogicPosition = m_LogicPosition;
}
