#pragma once
// Easing functions (value at a time of a change from nBegin by nChange over nDuration, time
// limited to the duration) and the flight styles of pooled effects.
#include <functional>

#include "platform/engine/Math.h"

namespace plat {
class GameObject;
}

class UtilsTween {
public:
    static float GetTime(float time, float nDuration);
    static float Linear(float time, float nBegin, float nChange, float nDuration);

#define UTILS_TWEEN_FAMILY(Name)                                    \
    struct Name {                                                   \
        static float easeIn(float t, float b, float c, float d);    \
        static float easeOut(float t, float b, float c, float d);   \
        static float easeInOut(float t, float b, float c, float d); \
    };
    UTILS_TWEEN_FAMILY(Quad)
    UTILS_TWEEN_FAMILY(Cubic)
    UTILS_TWEEN_FAMILY(Quart)
    UTILS_TWEEN_FAMILY(Quint)
    UTILS_TWEEN_FAMILY(Sine)
    UTILS_TWEEN_FAMILY(Expo)
    UTILS_TWEEN_FAMILY(Circ)
    UTILS_TWEEN_FAMILY(Bounce)
#undef UTILS_TWEEN_FAMILY
    struct Elastic {
        static float easeIn(float t, float b, float c, float d, float a, float p);
        static float easeOut(float t, float b, float c, float d, float a, float p);
        static float easeInOut(float t, float b, float c, float d, float a, float p);
    };
    struct Back {
        static float easeIn(float t, float b, float c, float d, float s);
        static float easeOut(float t, float b, float c, float d, float s);
        static float easeInOut(float t, float b, float c, float d, float s);
    };

    // Normalised variants: t clamped to 0..1 first.
    static float CubicEaseOut(float t, float b, float c, float d);
    static float CubicEaseIn(float t, float b, float c, float d);
    static float SineEaseIn(float t, float b, float c, float d);

    // Flights of an effect object to endPos (local to its parent), starting at once.
    static void Linear(plat::GameObject* effectTrans, plat::Vector3 endPos, float duration,
                       std::function<void()> callback);
    static void RandomArc(plat::GameObject* effectTrans, plat::Vector3 endPos, float duration,
                          std::function<void()> callback);
    static void SpriteAttack(plat::GameObject* effectTrans, plat::Vector3 endPos, float duration,
                             std::function<void()> callback);
    // Pick-up flights: their timing is their own (duration is ignored).
    static void CollectCoin(plat::GameObject* effectTrans, plat::Vector3 endPos, float duration,
                            std::function<void()> callback);
    static void Collect(plat::GameObject* effectTrans, plat::Vector3 endPos, float duration,
                        std::function<void()> callback);
    // The side point of an arc flight from s to e (f in 0..1, sigma +-1, k the side offset).
    static plat::Vector3 ArcControlPoint(plat::Vector3 s, plat::Vector3 e, float f, float sigma, float k);
};
