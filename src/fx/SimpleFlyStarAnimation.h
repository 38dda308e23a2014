#pragma once
// Reward flights along a quadratic Bezier whose middle point bulges sideways: stars from their
// start anchors into a star counter (raising it by one each and shaking it), the daily-task icon
// from its pop-up frame to its target, any object to a target rectangle (ending with a punch of
// the target) and a local flight through a knee point.
#include <functional>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

namespace plat {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace plat

class SimpleFlyStarAnimation final : public plat::ComponentT<SimpleFlyStarAnimation> {
public:
    SimpleFlyStarAnimation();

    plat::AnimationCurve curve, scaleCurve, angleCurve, shadowCurve;
    std::vector<plat::Handle<plat::GameObject>> startRTranss;  // five start anchors
    std::vector<plat::Handle<plat::GameObject>> xinRTranss;    // at least three stars
    float w = 10, h = 10, time = 2, delayTime = 0.2f, rotateAngle = 360;
    plat::Handle<plat::GameObject> dailyRTrans;
    plat::Handle<plat::Text> dailyCountText;
    plat::Handle<plat::Image> dailyIconImg;
    bool nextMoneyShakeAnimation = false;

    // The start anchors the stars of one flight leave from: 1 star or less from anchor 1, two from
    // 3 and 4, three or more from 0, 1 and 2.
    static std::vector<int> StarAnchors(int addStarCount);
    // Seconds of a punch's dip for a target at x scale `scale` (reference scale `reference`).
    static float DipSeconds(float reference, float scale);
    // The middle point's offset on one axis (near points bulge by half their gap).
    float GetNum(float n, float num1, float num2) const;
    // Whether the daily icon of this type shows its count (301, 303 and 304 show none).
    static bool DailyShowsCount(int iconType);

    void FlyStar(int addStarCount, plat::Transform* targetRTrans, plat::Text* countText,
                 std::function<void()> endcall);
    void FlyDailyIcon(int iconTyoe, int addStarCount, plat::Transform* targetRTrans,
                      std::function<void()> endcall);
    plat::Routine Move(plat::Transform* trans, plat::Transform* targetRTrans, float targetScale,
                       std::function<void()> moveComplete);
    plat::Routine Move(plat::Transform* trans, plat::Vector2 kneePoint, plat::Vector3 targetPoint,
                       float targetScale, std::function<void()> completeFunc);
    // The same arc stepped by its owner once per drawn frame, for flights that run often in play
    // (a routine allocates its frame): begin it from the transform's place and scale, then step
    // it until it answers false.
    struct Arc {
        plat::Vector2 from{}, knee{};
        plat::Vector3 target{};
        float fromScale = 1, targetScale = 1, t = 0;
        bool active = false;
    };
    static Arc BeginArc(const plat::Transform* trans, plat::Vector2 kneePoint, plat::Vector3 targetPoint,
                        float targetScale);
    bool StepArc(plat::Transform* trans, Arc& arc) const;
    void DaJi(plat::Transform* trans) { Punch(trans, 1, 0.9f, 1); }
    void DaJiStar(plat::Transform* trans) { Punch(trans, 1, 0.8f, 0.9f); }
    void DaJiIcon(plat::Transform* trans) { Punch(trans, 1.2f, 1, 1.2f); }

    void OnDisable() override;

private:
    plat::Routine MoveStar(plat::Handle<plat::GameObject> star, plat::Handle<plat::GameObject> target,
                           float delay, bool isLast);
    plat::Routine MoveDailyIcon(plat::Handle<plat::GameObject> icon, plat::Handle<plat::GameObject> target,
                                float targetScale);
    plat::Routine DailyEntry(plat::Handle<plat::GameObject> icon, plat::Handle<plat::GameObject> target);
    plat::Routine RepeatMoneyShakeAnimation(plat::Handle<plat::Animator> animator);
    plat::Routine PunchRoutine(plat::Handle<plat::GameObject> go, float dip, float rest, float seconds);
    void Punch(plat::Transform* trans, float reference, float dip, float rest);
    void Arrive(plat::GameObject* star, plat::GameObject* target, bool isLast);
    // P1 of a flight from p0 to p2.
    plat::Vector2 Middle(plat::Vector2 p0, plat::Vector2 p2) const;

    plat::Handle<plat::Text> m_CountText;
    std::function<void()> m_Eendcall;
};
