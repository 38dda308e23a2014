#pragma once
// The common reward pop-up: a headline chosen by the kind of reward and the rewards laid out
// for their number; the player's tap flies them home (shooter chips go to the shooter-card
// panel) and calls the opener back, which books them (before opening or in its callback).
#include <functional>
#include <string>
#include <vector>

#include "ui/ViewKinds.h"

enum class QVCResGetFrom : int;

class RewardPannelData : public IUIData {
public:
    enum class E_RewardType : int { Rewards = 0, Purchase = 1, ReturnReward = 2, BrindoPass = 3 };
    RewardPannelData(std::vector<int> r, std::function<void()> complete, E_RewardType type,
                     QVCResGetFrom from)
        : rewards(std::move(r)), completeFunc(std::move(complete)), rewardType(type), qVCResGetFrom(from) {}
    std::vector<int> rewards;
    std::function<void()> completeFunc;
    E_RewardType rewardType = E_RewardType::Rewards;
    QVCResGetFrom qVCResGetFrom{};
};

class RewardPannel final : public BasePanel {
public:
    // Opens the panel with the rewards; onComplete runs after it has closed.
    static void Open(const std::vector<int>& rewards, RewardPannelData::E_RewardType type,
                     QVCResGetFrom reason, std::function<void()> onComplete);
    // The headline skin for a reward kind in the interface language ("" for none).
    static std::string HeadlineSkin(RewardPannelData::E_RewardType type);
    // The words the headline's art shows, in the player's language ("" with no headline).
    static std::string HeadlineText(RewardPannelData::E_RewardType type);
    // The reward group shown for n rewards (the template has groups of 1 to 8).
    static int GroupFor(int n);
    static constexpr int kMaxGroup = 8;

    void OnClick_Close();
    void OnClickClose() override {}
    // The claim flight of the shown icons into the home screen: coins shrink away and the coin
    // bar flies them in, lives fly along the reward curve into the life bar, anything else to the
    // level button. Away from the explore page nothing flies and the counters refresh at once.
    void PlayGetPropAnimation();
    // Milliseconds the claim flight keeps the screen locked: longer when coins fly.
    static int UnlockDelay(const std::vector<int>& rewards);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::vector<int> m_Rewards;
    std::vector<std::string> m_IconPaths;  // the shown reward icons, in reward order
};
