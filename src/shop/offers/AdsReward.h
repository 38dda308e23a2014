#pragma once
// The video reward popup ("oneTime_video", "limitTime_video"): up to two rewards of a remote
// item for a watched rewarded video. The rewards are granted when the reward panel shown after
// the video is closed.
#include <optional>
#include <utility>
#include <vector>

#include "app/AssetType.h"
#include "app/QVOPSItem.h"
#include "ui/ViewKinds.h"

enum class QVCResGetFrom : int;

class AdsRewardData : public IUIData {
public:
    explicit AdsRewardData(QVOPSItem item, bool hydrogen = false)
        : qVOPSItem(std::move(item)), isHydrogenBalloons(hydrogen) {}
    QVOPSItem qVOPSItem;
    bool isHydrogenBalloons = false;
};

class AdsReward final : public BasePanel {
public:
    void OnClick_Get();
    void OnClickClose() override;
    // The rewards read at opening: asset type and count, a later key of the same type
    // replacing the count of the earlier one (in the place of the first).
    const std::vector<std::pair<AssetType, int>>& rewardDict() const { return m_RewardDict; }
    // Counts of coins and bonus-ball clips; other kinds above 100 are seconds of unlimited use.
    static bool IsDuration(AssetType type, int count);
    // The grant after the reward panel has closed.
    static void Grant(const std::vector<std::pair<AssetType, int>>& rewards, QVCResGetFrom reason);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::optional<QVOPSItem> qvopsItem;
    std::vector<std::pair<AssetType, int>> m_RewardDict;
    bool isFree = false;
};
