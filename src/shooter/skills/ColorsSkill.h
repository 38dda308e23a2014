#pragma once
// The colour bomb of the colour ball: with every track paused it sends one spark to each target
// ball (the first after 0.2 s, then one every 0.1 s), and once every spark has finished it clears
// the targets still on their tracks as one group and goes.
#include <vector>

#include "core/BallVo.h"
#include "platform/engine/Handle.h"
#include "shooter/skills/SkillObject.h"

class BaseBall;
class ColorFly;
class SoundItem;

class ColorsSkill final : public SkillObject {
public:
    ColorsSkill();
    void UpdateLogic() override;
    void Release() override;

    plat::Vector3 startPosition{};
    int nextFrame = 0;
    std::vector<BaseBall*> targetList;
    BallStyle targeetStyle = BallStyle::None;
    std::vector<ColorFly*> skillFly;
    int index = 0;
    bool isDide = false;

protected:
    void OnInit() override;
    void InitData() override;

private:
    // A target that is still the one this bomb chose (not cleared and reused meanwhile).
    static bool IsPresent(const BaseBall* b);
    void Finish();

    std::vector<BaseBall*> m_Clear;
    std::vector<float> m_Reported;
    plat::Handle<SoundItem> m_StartSound;  // the looping start sound
};
