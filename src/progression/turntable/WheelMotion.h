#pragma once
// The spin of a reward wheel and its pointer flap, shared by the level-reward and the home
// wheel: accelerate to a cruise speed, cruise, catch up at full speed with the braking start
// that stops exactly on the target angle, brake evenly; the flap rides over the sector pegs.
#include <vector>

namespace plat {
class Transform;
}

class WheelMotion {
public:
    enum class Step { Idle, Started, Turning, Landed };
    struct Point {
        float x, y;
    };

    float accTime = 0.6f;
    float normalTime = 1.2f;
    float decTime = 1.8f;
    float maxSpeed = 720;

    // The disc turns clockwise (its angle falls) and stops at targetAngle modulo 360.
    void Start(float targetAngle);
    bool Running() const { return m_Phase != Phase::Idle; }
    // One rendered frame of the spin: Started on its first frame (after the one-frame wait),
    // Landed on the frame the disc stops.
    Step Update(float dt, plat::Transform* disc);
    // The flap for the disc's angle: the sector width, the contact window and the profile
    // (x falling). True on the first frame of a contact (tick and pulse).
    bool UpdateFlap(float dt, const plat::Transform* disc, plat::Transform* bob, float sector, float lo,
                    float hi, const std::vector<Point>& samples);
    static float Normalise(float degrees);
    static float FlapAngle(float a, const std::vector<Point>& samples);

private:
    enum class Phase { Idle, Wait, Accel, Cruise, CatchUp, Brake };
    Phase m_Phase = Phase::Idle;
    float m_Target = 0, m_T = 0, m_V = 0, m_A = 0, m_S = 0, m_Z0 = 0, m_Goal = 0;
    bool m_TouchWood = false;
};
