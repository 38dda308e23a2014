#pragma once
// What the level-reward wheel and the home screen's wheel share: the disc and its sector cells,
// the spin's motion and the flap against the bob, the opening animation, the won reward flying
// out and the end of a spin, and the timers that go with the wheel.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/QVOPSItem.h"
#include "core/Timer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "progression/turntable/WheelMotion.h"

namespace plat {
class GameObject;
class Transform;
class Animator;
}  // namespace plat
class AssetContainer;

class SpinWheel : public plat::Component {
public:
    using Reward = std::array<int, 4>;  // asset type, unit flag, amount, weight

    WheelMotion motion;
    plat::Handle<plat::Transform> turntableRTrans, bobRTrans, flyAssetParent;
    plat::Handle<plat::GameObject> assetContainerPrefab, flyAssetPrefab;
    plat::Handle<plat::Animator> btnsAnimator, Ranimation;
    std::vector<plat::Handle<AssetContainer>> assetContainers;
    std::vector<std::vector<Reward>> rewardsDict;
    std::vector<WheelMotion::Point> samplePoints;
    std::optional<QVOPSItem> qvOPSItem;
    std::vector<int> addRewards;
    bool canSpin = false;

    bool Spinning() const { return m_Spinning; }
    float DiscAngle() const;

    void Awake() override { WantUpdate(true); }
    void Update(float dt) override;
    void OnDestroy() override;

protected:
    // sector: degrees per sector; flapLo, flapHi: the flap's contact window (WheelMotion::UpdateFlap).
    SpinWheel(float sector, float flapLo, float flapHi)
        : m_SectorAngle(sector), m_FlapLo(flapLo), m_FlapHi(flapHi) {}
    // A copy (a cloned template) starts without the original's registrations and timers.
    SpinWheel(const SpinWheel& o)
        : Component(o), m_SectorAngle(o.m_SectorAngle), m_FlapLo(o.m_FlapLo), m_FlapHi(o.m_FlapHi) {}

    // The parts both wheels have under the panel root.
    void BindParts(plat::GameObject* root);
    // `count` cells cloned from the sector template round the disc, each with its reward box.
    void BuildSectors(int count);
    // The opening animation and sound; spins are taken 1.1 s later.
    void StartOpen();
    // Turns the disc onto sector i, up to `jitter` degrees off its middle.
    void StartSpin(int i, int jitter);
    // Scale pulse of the won sector's picture.
    static void Pulse(plat::Transform* t);
    // The won reward rises from the wheel and fades; then `then` runs.
    void FlyRewardLater(const Reward& r, std::function<void()> then);
    // 1.6 s after landing the buttons come back and the next spin may start; then `then` runs.
    void EndSpinLater(std::function<void()> then);
    // The disc has stopped on m_Sector.
    virtual void Landed() = 0;

    static plat::GameObject* Find(plat::GameObject* root, const char* path);
    static Reward Row(const std::vector<int>& r);

    int m_Sector = 0;
    bool m_Spinning = false;
    std::vector<TimerHandle> m_Timers;

private:
    float m_SectorAngle, m_FlapLo, m_FlapHi;
};
