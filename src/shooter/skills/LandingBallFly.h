#pragma once
// The flights that throw a new ball into a chain where they land (the bread maker's food, the
// joker's balls, diamonds, eggs, rotten food, stockings): an arc through a knee above the higher
// end; shortly before the landing a ball overlapping the landing point takes the new ball beside
// it, else the landing puts it beside the ball there, into the gap there or as the new tail. The
// kinds differ in their figures, the ball they make and what follows.
#include <vector>

#include "core/BallVo.h"
#include "level/balls/BaseBallInfo.h"
#include "shooter/skills/SkillObject.h"

class BaseBall;
class Path;
namespace plat {
class GameObject;
class ParticleSystem;
}  // namespace plat

class LandingBallFly : public SkillObject {
public:
    void UpdateLogic() override = 0;
    void LateUpdateLogic() override {}

    plat::Vector3 StartPosition{};
    plat::Vector3 EndPosition{};
    BaseBallInfo m_TargetInfo;
    bool hasSpot = false;
    float m_time = 0.6f;
    plat::Vector2 knee{};
    float t = 0;
    plat::Vector2 ps[3]{};

protected:
    // Two balls overlap within one ball's width of each other.
    static constexpr float kBallReach = 82.0f;
    // Whether a ball overlaps a point is measured in depth too, not only on the screen plane.
    bool overlapInDepth = false;

    // Starts the arc from `start` to `end` with the knee `kneeHeight` above the higher end.
    void Launch(plat::Vector3 start, plat::Vector3 end, float kneeHeight);
    // The arc's point at the flight clock.
    plat::Vector2 ArcPoint() const;
    // The live balls of the spot's track: one overlapping the landing point, the last ahead of
    // the spot and the first behind it (each may be none).
    struct Around {
        BaseBall* hit = nullptr;
        BaseBall* front = nullptr;
        BaseBall* behind = nullptr;
    };
    Around Look(plat::Vector3 at) const;
    // The first live ball of the spot's track within `reach` of `at`, or none.
    BaseBall* HitAt(plat::Vector3 at, float reach = kBallReach) const;
    // A ball of `style` at `at` with the spot's progress, on `path`, not yet in a chain, under
    // `cover`; placed on the screen at once unless `placeNow` is false (the kind places it).
    BaseBall* NewBall(BallStyle style, BallStyle clearStyle, plat::Vector3 at, Path* path,
                      ExtraObstacleType cover = ExtraObstacleType::None, bool placeNow = true) const;
    // Puts `ball` at the spot with no ball there, into the spot's chain: in front of the first ball
    // behind the spot, else as the new tail; after a gap when the chain has a ball around the
    // spot, and with `marksLone` also when it has none.
    void PutAtFreeSpot(BaseBall* ball, const Around& around, bool marksLone) const;
    // Inserts `ball` beside `hit` on the side the flight came from (or after it when forced), in
    // the insertion animation; `sideArgs` adds the side and "no match check" to its arguments.
    // With `marksGap` a ball put after the end of a piece of chain ends that piece itself.
    static void InsertBeside(BaseBall* ball, BaseBall* hit, bool forceAfter, bool sideArgs,
                             bool marksGap = false);

    // The flight's look while it flies: its ball picture (child "ball", tinted) and shadow
    // (child "ball_shadow") shown, and the particles of `trail` (the object and its direct
    // children) started. Display only.
    void ShowLook(const char* picture, plat::Color tint, plat::GameObject* trail);
    // The picture and shadow hidden and the trail's particles stopped: the ball takes over.
    void HideLook();
    // The effect template "Assets/Arts/Effects/Prefabs/<name>.prefab" made once under the
    // flight and kept in `slot`; none when the template is missing.
    plat::GameObject* TrailObject(plat::Handle<plat::GameObject>& slot, const char* name);
    std::vector<plat::Handle<plat::ParticleSystem>> m_eff;
};
