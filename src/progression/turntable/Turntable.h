#pragma once
// The level-reward wheel: six sectors showing the rewards of one row of TurntableConfig. A spin
// picks a sector by weight, credits its reward at once, turns the disc onto it and then moves
// the wheel up to the next row (kept until a level is loaded). The first spin is free when the
// wheel came with an operations item; the others are paid with a rewarded video. Closing hands
// everything won (triples of type, flag, amount) to the opener.
#include <array>
#include <functional>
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

class Turntable final : public plat::ComponentT<Turntable> {
public:
    Turntable() = default;
    // A copy (a cloned template) starts without the original's registrations and timers.
    Turntable(const Turntable& o) : ComponentT(o) {}
    static constexpr int kSectors = 6;
    using Reward = std::array<int, 4>;  // asset type, unit flag, amount, weight

    WheelMotion motion;
    plat::Handle<plat::Transform> turntableRTrans, bobRTrans, flyAssetParent;
    plat::Handle<plat::GameObject> assetContainerPrefab, freeSpinBtn, videoSpinBtn, flyAssetPrefab;
    plat::Handle<plat::Animator> btnsAnimator, Ranimation;
    std::vector<plat::Handle<plat::GameObject>> assetBackgrounds, changeEffects;
    std::vector<plat::Handle<AssetContainer>> assetContainers;
    std::vector<std::vector<Reward>> rewardsDict;
    std::vector<WheelMotion::Point> samplePoints;
    std::function<void(const std::vector<int>&)> closeFunc;
    std::optional<QVOPSItem> qvOPSItem;
    std::vector<int> addRewards;
    bool canSpin = false;

    // Finds its parts under the panel root and builds the sectors.
    void Build(plat::GameObject* root);
    void OnOpen(std::optional<QVOPSItem> item, std::function<void(const std::vector<int>&)> close);
    void UpdateBtnUI(bool isFree);
    void UpdateRewardsUI();
    void OnClick_Spin();
    void OnClick_VideoSpin();
    void OnClick_Close();
    // The picked sector, or -1 when the wheel refused.
    int Spin(bool isWatchVideo);
    // The label style of a sector's amount: 3, 5 and 7 stand out.
    static int LabelStyle(int amount);
    // The sector a draw a in [0, total) lands on (0 when none does).
    static int PickSector(const std::vector<Reward>& row, int a);
    static void MergeReward(std::vector<int>& list, int type, int flag, int amount);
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
