#pragma once
// The elite mole of mole levels: waits a second after it comes in, then runs ahead pushing the
// balls in front of it (more slowly while its track is near its end), stands still under the
// slow, stop and freeze buffs, keeps running when it leads its chain, and is removed on the
// logic frame after its last hit.
#include <vector>

#include "level/balls/kinds/MoleRunnerBall.h"

class DiglettEliteBall final : public MoleRunnerBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DiglettEliteBall.prefab";
    static inline bool HasMole = false;

    void EarlyUpdateLogic() override;
    void UpdateLogic() override;
    void OnInitData() override;
    void OnCollision(BallStyle ballStyle) override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;

    // Balls counted from the head behind which a throw lands, from a table's scope: one value is
    // fixed, two or more a range from the first to the second (drawn with the engine's
    // generator). An empty scope, or values below 1, are logged and taken as 1.
    static int ThrowScope(const std::vector<int>& scope);

    int configNearSpeed = 0;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "DiglettEliteBall"; }
    const char* BareSkin() const override { return "red"; }
    void OnDied() override {}
};
