#pragma once
// The jelly: good food that rolls to the track end like the others, but a shot touching it, or a
// colour ball inserted right beside it, clears it on the way.
#include "level/balls/kinds/KindBall.h"

class JellyBall final : public KindBall<JellyBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/JellyBall.prefab";
    static constexpr const char* kName = "JellyBall";

    void InitStateMachine() override;
    void OnInitData() override { DrawBall(); }
    void OnCollision(BallStyle ballStyle) override;
    // Skin "default", "animation" looping on track 0.
    void DrawBall() override {
        if (!IsLoaded()) return;
        DrawColour(false);
        m_Skeleton.SetSkin("default");
        if (m_Skeleton.Current() != "animation") m_Skeleton.Play("animation", true);
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind() {}
};
