/*
 * Moves a wheel's disc with a small state machine and derives the flap from the disc's angle.
 * Start only stores the target; Update then goes through Wait, Accel, Cruise, CatchUp and Brake,
 * and from Accel on a finished phase calls Update again so the next one acts in the same frame.
 * The exact stop comes from computing the braking distance when the cruise ends and starting the
 * brake that far ahead of the target.
 */
#include "progression/turntable/WheelMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace {
float Angle(const plat::Transform* t) {
    return t ? t->localEulerAngles().z : 0;
}
void SetAngle(plat::Transform* t, float z) {
    if (!t) return;
    plat::Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, z});
}
}  // namespace

float WheelMotion::Normalise(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360;
    return r;
}

void WheelMotion::Start(float targetAngle) {
    m_Target = targetAngle;
    m_Phase = Phase::Wait;
}

WheelMotion::Step WheelMotion::Update(float dt, plat::Transform* disc) {
    switch (m_Phase) {
        case Phase::Idle:
            return Step::Idle;
        case Phase::Wait:
            m_Phase = Phase::Accel;
            m_T = 0;
            m_V = 0;
            m_A = accTime > 0 ? maxSpeed / accTime : maxSpeed;
            return Step::Started;
        case Phase::Accel:
            if (accTime <= 0 || m_T / accTime >= 1 || m_V >= maxSpeed) {
                m_V = maxSpeed;
                m_T = 0;
                m_Phase = Phase::Cruise;
                return Update(dt, disc);
            }
            m_T += dt;
            m_V += m_A * dt;
            SetAngle(disc, Angle(disc) - m_V * dt);
            return Step::Turning;
        case Phase::Cruise:
            if (m_T > normalTime) {
                m_T = 0;
                m_A = decTime > 0 ? -m_V / decTime : 0;
                // With the defaults, m_A = -400 and m_S = 1296 - 648 = 648 degrees. For a target
                // of 120 and a disc at 100, the goal 768 drops to 48; the disc turns on to 48, and
                // braking 648 further ends at -600, which is 120 modulo 360.
                m_S = m_V * decTime + 0.5f * m_A * decTime * decTime;
                m_Z0 = Normalise(Angle(disc));
                m_Goal = m_Target + m_S;
                while (m_Goal > m_Z0) m_Goal -= 360;
                m_Phase = Phase::CatchUp;
                return Update(dt, disc);
            }
            m_T += dt;
            SetAngle(disc, Angle(disc) - m_V * dt);
            return Step::Turning;
        case Phase::CatchUp:
            m_Z0 -= m_V * dt;
            if (m_Z0 < m_Goal) {
                SetAngle(disc, m_Goal);
                m_Z0 = Normalise(Angle(disc));
                m_Phase = Phase::Brake;
                return Update(dt, disc);
            }
            SetAngle(disc, m_Z0);
            return Step::Turning;
        case Phase::Brake:
            m_T += dt;
            if (m_T <= decTime) {
                SetAngle(disc, m_Z0 - (m_V * m_T + 0.5f * m_A * m_T * m_T));
                return Step::Turning;
            }
            // Set from the full braking distance, not from the last step, so frame length does not
            // affect the stopping angle.
            SetAngle(disc, m_Z0 - m_S);
            m_Phase = Phase::Idle;
            return Step::Landed;
    }
    return Step::Idle;
}

float WheelMotion::FlapAngle(float a, const std::vector<Point>& s) {
    for (size_t k = 1; k < s.size(); ++k) {
        // x falls along s, so the first point at or below a closes the segment. For a = 24.5
        // between (25, 48) and (24, 49), u is 0.5 and the flap 48.5.
        if (a < s[k].x) continue;
        const float span = s[k].x - s[k - 1].x;
        const float u = std::clamp(span != 0 ? (a - s[k - 1].x) / span : 0.0f, 0.0f, 1.0f);
        return s[k - 1].y + (s[k].y - s[k - 1].y) * u;
    }
    return s.empty() ? 0 : s.back().y;
}

bool WheelMotion::UpdateFlap(float dt, const plat::Transform* disc, plat::Transform* bob, float sector,
                             float lo, float hi, const std::vector<Point>& samples) {
    const float a = std::fmod(Normalise(Angle(disc)), sector);
    if (a >= lo && a <= hi) {
        SetAngle(bob, FlapAngle(a, samples));
        // Only the change from no contact to contact returns true, so a contact lasting several
        // frames ticks once.
        const bool first = !m_TouchWood;
        m_TouchWood = true;
        return first;
    }
    m_TouchWood = false;
    // Back to rest along the shorter arc at 150 degrees a second.
    float cur = Angle(bob);
    if (cur != 0) {
        float d = Normalise(cur);
        // 350 becomes -10, so the flap moves 10 degrees forward to rest instead of 350 back.
        if (d > 180) d -= 360;
        const float step = 150 * dt;
        SetAngle(bob, std::fabs(d) <= step ? 0 : d - (d > 0 ? step : -step));
    }
    return false;
}
