#pragma once
// A spark of the colour bomb: flies straight to its target ball in 0.15 s, lights it, and 0.5 s
// later marks itself finished; it stays until its bomb releases it. It ends at once when its
// target leaves the chain first.
#include "core/BallVo.h"
#include "platform/engine/Math.h"
#include "shooter/skills/SkillObject.h"

class BaseBall;
class ColorsSkill;

class ColorFly final : public SkillObject {
public:
    static constexpr float kTime = 0.15f;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;
    // Trail_1's colour for a target of the given clear colour.
    static plat::Color TrailColour(BallStyle clearStyle);

    plat::Vector3 startPosition{};
    plat::Vector3 endPosition{};
    float time = kTime;
    float t = 0;
    BaseBall* baseBall = nullptr;
    int nextFrame = 0;
    bool hit = false;
    // The bomb that launched it; cleared on release, so a bomb never touches a reused spark.
    ColorsSkill* owner = nullptr;

protected:
    void OnInit() override;
    void InitData() override;
    void Draw() override;

private:
    void DressTrail(BallStyle clearStyle);
    void ShowPart(const char* path, bool shown);
    void ShowHit();
};
