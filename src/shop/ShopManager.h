#pragma once
// The rewarded-video coin ladder's rules: five steps, the first free, each later one paid by a
// rewarded video, each paying the coins its remote item sets ("coin1".."coin5"). The step index
// is the item's saved extra params, so every screen reading it agrees. Also reads the three
// durations of the remove-ads video offer ("time1".."time3").
#include <array>
#include <functional>
#include <optional>

#include "app/QVOPSItem.h"
#include "core/Singleton.h"

class ShopManager final : public Singleton<ShopManager> {
public:
    static constexpr int kSteps = 5;
    // 0 without an item or with empty or unreadable saved params; else the saved step.
    static int GetCurrentVideoIndex(const std::optional<QVOPSItem>& item);
    static std::array<int, kSteps> GetVideoCoins(const std::optional<QVOPSItem>& item);
    static std::array<int, 3> GetVideoTimes(const std::optional<QVOPSItem>& item);
    // Plays the next step's video; on success pays its coins, saves the next step and calls
    // successCall with the coins paid. A failed video calls failCall and changes nothing.
    void WatchVideo(const std::optional<QVOPSItem>& item, std::function<void(int)> successCall,
                    std::function<void()> failCall);
};
