#pragma once
// The gun ball: two runs of its own colour beside it load it (or two clears that reach it); the
// second launches it out of its chain, and two logic frames later it becomes the gun.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/OwnParams.h"

class GunBall final : public KindBall<GunBall> {
    std::string m_SheetName;  // kept: redrawn at every clear

public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GunBall.prefab";
    static constexpr const char* kName = "GunBall";
    static constexpr int kLaunchFrames = 2;

    void UpdateLogic() override;
    int SurplusClear() const override {
        surplusClear = bullet == 0 ? 2 : 1;
        return surplusClear;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // The skin keyed by style, clear colour and bullet ("133_2_1": blue, one clear taken).
    void DrawBall() override {
        const int c = static_cast<int>(ClearStyle());
        m_SheetName.assign("133_").append(std::to_string(c)).append("_").append(std::to_string(bullet > 0 ? 1 : 0));
        if (!(c >= 0 && c <= 6 && ShowSheet(m_SheetName))) DrawColour(true);
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();

    int bullet = 0;         // clears taken
    int nextFarme = 0;      // the frame a launched gun ball becomes the gun
    bool isLaunch = false;  // out of its chain, waiting for nextFarme
    OwnParams m_Params;     // the list the ball's vo points at, rewritten in place
};
