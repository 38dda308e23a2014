#pragma once
// A snowman built from snow: every snow cover cleared from a ball promises it one piece and sends
// snowflakes to it; it grows a stage every 3 pieces that arrive, and the twelfth completes it,
// counts one unit of the level's snowman target and hides it.
#include "actors/BaseAdornment.h"
#include "platform/engine/Math.h"

class SceneSnow final : public BaseAdornment {
public:
    static constexpr int FullCount = 12;

    SceneSnow() : BaseAdornment("SceneSnow") {}

    // The snow cover's side: the first snowman still short of pieces is promised one, and 3 to
    // 5 flakes fly to it from around `from`; only the one starting nearest it counts. Nothing
    // when every snowman has all its pieces promised.
    static void ClearSceneSnow(GameData* data, plat::Vector3 from);

    // A flake has hit (the shake).
    void PlayAni();
    // A counted flake has arrived.
    void AddShowCount();
    void Release() override;

    // The animation of the current stage ("1" to "5").
    const char* StageAnimation() const { return m_StageAnim; }

    int snowCount = 0;
    int showSnowCount = 0;
    int m_aniIndex = 0;

protected:
    void InitData() override;
    void Draw() override;

private:
    void PlayStage(const char* name);
    const char* m_StageAnim = "1";
    int m_Listener = -1;
};
