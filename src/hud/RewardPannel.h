#pragma once
// The popup that shows a list of rewards before they are granted.
// TODO(RewardPannel): the popup itself (its view, reward items and claim animation) is missing;
// opening it completes at once, so the rewards are granted without being shown.
#include <functional>
#include <vector>

enum class QVCResGetFrom : int;

class RewardPannelData {
public:
    enum class E_RewardType : int { Normal = 0, BrindoPass = 1 };
};

class RewardPannel {
public:
    static void Open(const std::vector<int>& rewards, RewardPannelData::E_RewardType type,
                     QVCResGetFrom reason, std::function<void()> onComplete) {
        (void)rewards;
        (void)type;
        (void)reason;
        if (onComplete) onComplete();
    }
};
