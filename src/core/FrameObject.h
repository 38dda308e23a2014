#pragma once
// A VornObject moved by the level's fixed-step logic: the logic writes where the object is, and
// each drawn frame places it between its position at the start of the logic step and its logic
// position, by the elapsed fraction of the step. Static, tweened and jumping objects are not
// interpolated.
#include <algorithm>

#include "core/VornObject.h"

class FrameObject : public VornObject {
public:
    // Sets the logic position; a jump longer than m_TweenDisLimit is drawn at once. Inline: every
    // riding ball sets its own each logic frame.
    void SetLogicPosition(plat::Vector3 value) {
        const float d2 = (m_LastLogicPosition - value).SqrMagnitude();
        m_LogicPosition = value;
        if (d2 > m_TweenDisLimit * m_TweenDisLimit && m_IsLoaded) {
            if (plat::Transform* t = GetTransform()) t->SetLocalPosition(value);
            m_LastPosition = value;
        }
        m_LastLogicPosition = value;
    }
    void SetLogicRotation(plat::Vector3 rotation) { m_LogicRotation = rotation; }
    const plat::Vector3& LogicPosition() const { return m_LogicPosition; }

    virtual void EarlyUpdateLogic() {}
    virtual void UpdateLogic() {}
    virtual void LateUpdateLogic() {}
    virtual void UpdateRender() {}
    // Inline, so that a kind's override can inline it: it runs for every moving object in every
    // drawn frame.
    virtual void UpdateRenderPosition(float interpolation) {
        plat::Transform* t = GetTransform();
        if (m_IsKilled || !m_IsLoaded || m_IsTween || !t) return;
        float limit = m_TweenDisLimit * m_TweenDisLimit;
        if (m_IsStatic || interpolation == 0 ||
            (m_LogicPosition - m_LastLogicPosition).SqrMagnitude() >= limit) {
            t->SetLocalPosition(m_LogicPosition);
            m_LastPosition = m_LogicPosition;
        } else {
            float f = std::clamp(interpolation, 0.0f, 1.0f);
            t->SetLocalPosition(m_LastPosition + (m_LogicPosition - m_LastPosition) * f);
        }
        m_LastLogicPosition = m_LogicPosition;
    }
    void RecordLastPos() { m_LastPosition = m_LogicPosition; }

    bool m_IsStatic = false;
    bool m_IsKilled = false;
    bool m_IsTween = false;
    float m_TweenDisLimit = 9999;
    plat::Vector3 m_LastPosition;
    plat::Vector3 m_LogicPosition;
    plat::Vector3 m_LastLogicPosition;
    plat::Vector3 m_LogicRotation;
    plat::Vector3 m_LogicScale;

protected:
    FrameObject() = default;
    // Places the freshly loaded object at its logic position (over a cached local position).
    void OnLoaded() override;
};
