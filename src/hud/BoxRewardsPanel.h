#pragma once
// Opens a chest: the chest comes in, a tap opens it and shows its rewards, a second tap (or
// the claim button) claims them. Unlike the reward panel it books the rewards itself, at the
// claim, before anything flies; up to two extra lists are unlocked by rewarded videos.
#include <functional>
#include <optional>
#include <vector>

#include "core/Timer.h"
#include "platform/engine/Math.h"
#include "ui/ViewKinds.h"

enum class QVCResGetFrom : int;
namespace plat {
class Animator;
}

class BoxRewardsPanelData : public IUIData {
public:
    int chestType = 0;
    QVCResGetFrom qVCResGetFrom{};
    std::vector<int> rewards;
    std::function<void()> getCallback, closeback, animatorBack;
    plat::Vector3 startPoint{0, 0, 0}, startScale{1, 1, 1};
    int animationState = 0;
    bool isMirro = false;
    bool isChapter = false;
    std::vector<int> extraReward_1, extraReward_2;
};

class BoxRewardsPanel final : public BasePanel {
public:
    // The video nodes for a reward source: shown on open, first video, second video.
    struct VideoNodes {
        const char *report, *first, *later;
    };
    static VideoNodes NodesFor(QVCResGetFrom from);

    void OnClickClose() override;
    void OnClick_Claim() { Reward(); }
    void OnClick_WatchAds();
    bool IsOpenChest() const { return isOpen; }
    int AnimState() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void Reward();
    bool InClip(const char* clip) const;
    void PlayIdle();

    plat::Animator* ChestAnimator() const;
    std::shared_ptr<BoxRewardsPanelData> data;
    std::vector<int> rewards, extraRewards;
    int extraRewardIndex = 0;
    bool isOpen = false;
    bool claimed = false;
    TimerHandle m_Entrance;
    // The chest comes in: popping in place, flying back from startPoint, or hopping in.
    void Entrance();
};
