#pragma once
// The colour reward ball: when cleared it pauses the tracks and sends the colour bomb to every
// ball of one colour (the colour a shot gave it, else the largest colour group on the tracks).
#include <vector>

#include "level/balls/kinds/GainBall.h"

class ColoursBall final : public GainBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/ColoursBall.prefab";

    ColoursBall();
    void OnInit() override;
    void Release() override;
    void OnCollision(BallStyle) override {}
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    // The colour the bomb goes for, and its balls in track order (empty when none qualifies).
    BallStyle PickTargets(std::vector<BaseBall*>& out);

protected:
    const char* ClassName() const override { return "ColoursBall"; }

private:
    std::vector<BaseBall*> m_Targets;
};
