#pragma once
// The mine boss's mole: runs ahead along the first track at once, pushing the balls in front of
// it, takes its helmet layers plus one hit, and dies a second after its last hit or as soon as no
// ball is left ahead of it.
#include "level/balls/kinds/MoleRunnerBall.h"

class SRandom;

class MoleBall final : public MoleRunnerBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/MoleBall.prefab";
    // True from a mole ball's set-up until a mole ball is released (the mine boss gains no
    // energy meanwhile).
    static inline bool HasMole = false;

    void EarlyUpdateLogic() override;
    void UpdateLogic() override;
    void OnInitData() override;
    void OnCollision(BallStyle ballStyle) override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;

    // How many moles a cast makes from a table's make range: a seeded draw of 3 to range. A range
    // below 3 would give the draw an empty span; it is logged and taken as 3.
    static int MakeCount(int moleMakeRange, SRandom& random);

protected:
    void OnInit() override;
    const char* ClassName() const override { return "MoleBall"; }
    const char* BareSkin() const override { return "Normal"; }
    void OnDied() override;

private:
    void Die();
};
