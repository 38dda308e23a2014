#pragma once
// The home screen's spin wheel: eight sectors of one HomeTurntableConfig row, spun by the
// free-spin button (a click reported on the offering item) or by the item's rewarded video. A
// win is credited at once while the home coin and life counters hold still; they catch up when
// the reward flies out.
#include <array>
#include <optional>
#include <vector>

#include "app/QVOPSItem.h"
#include "core/Timer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "progression/turntable/WheelMotion.h"

namespace plat {
class GameObject;
class Transform;
class Animator;
}  // namespace plat
class AssetContainer;

class HomeTurntable final : public plat::ComponentT<HomeTurntable> {
public:
    HomeTurntable() = default;
    // A copy (a cloned template) starts without the original's registrations and timers.
    HomeTurntable(const HomeTurntable& o) : ComponentT(o) {}
    static constexpr int kSectors = 8;
    using Reward = std::array<int, 4>;

    WheelMotion motion;
    plat::Handle<plat::Transform> turntableRTrans, bobRTrans, flyAssetParent;
    plat::Handle<plat::GameObject> assetContainerPrefab, flyAssetPrefab;
    plat::Handle<plat::Animator> btnsAnimator, Ranimation;
    std::vector<plat::Handle<AssetContainer>> assetContainers;
    std::vector<std::vector<Reward>> rewardsDict;
    std::vector<WheelMotion::Point> samplePoints;
    std::optional<QVOPSItem> qvOPSItem;
    int index = 0;
    std::vector<int> addRewards;
    bool canSpin = false;

    void Build(plat::GameObject* root);
    void OnOpen(std::optional<QVOPSItem> item);
    void UpdateRewardsUI();
    void OnClick_Spin();
    void OnClick_VideoSpin();
    void OnClick_Close();
    int Spin(bool isWatchVideo);
    bool Spinning() const { return m_Spinning; }
    float DiscAngle() const;

    void Awake() override { WantUpdate(true); }
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Landed();
    int m_Sector = 0;
    bool m_Spinning = false;
    std::vector<TimerHandle> m_Timers;
};
