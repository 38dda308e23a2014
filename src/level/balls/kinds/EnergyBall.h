#pragma once
// The energy ball the shooter fires when the player spends a full energy bar: it chimes while it
// waits and flies, and whatever it touches it blasts every chain ball within 246 + 41 of it
// (328 + 41 with an active subscription), silently apart from its own blast sound.
#include "level/balls/BaseBall.h"
#include "platform/engine/Handle.h"

class SoundItem;
namespace plat {
class ParticleSystem;
}

class EnergyBall final : public BaseBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/EnergyBall.prefab";
    static constexpr float kBlastRadius = 246;
    static constexpr float kSubscribedBlastRadius = 328;
    static constexpr int kBlastEffect = 10029;
    static constexpr int kSubscribedBlastEffect = 20029;

    using BaseBall::Init;
    void Init() override;
    void Release() override;
    void OnCollision(BallStyle) override {}
    void OnShooted(ICollision* collision) override;
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;

    // The blast radius and effect for the player's subscription state.
    static bool Subscribed();

    plat::Handle<SoundItem> audioSource;
    plat::Handle<plat::ParticleSystem> m_effect1, m_effect2, m_effect3;
    plat::Color purpleColor1{0.73243f, 0.2118f, 1, 1};
    plat::Color purpleColor2{0.8677f, 0.2784f, 1, 1};
    plat::Color purpleColor3{0.50758f, 0, 0.62264f, 1};
    plat::Color goldColor{1, 0.68235f, 0.21176f, 1};

protected:
    void OnInit() override;
    void Awake() override;
    const char* ClassName() const override { return "EnergyBall"; }

private:
    void StopChime();
};
