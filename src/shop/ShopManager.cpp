/*
 * Runs the video coin ladder on the remote item alone: its infos hold the rewards and its extra
 * params the step reached, so the manager has no state of its own. WatchVideo starts the item's
 * action, and its callback reads the step again, pays, saves the next step and then tells the
 * caller and the listeners.
 */
#include "shop/ShopManager.h"

#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "shop/OperateTool.h"

namespace {
// Tells a key that is absent from one whose value is empty, so the two cases can be logged
// differently.
bool HasInfo(const QVOPSItem& item, const std::string& key) {
    for (const auto& [k, v] : item.GetInfos())
        if (k == key) return true;
    return false;
}

// Fills out from the infos prefix1..prefixN in order; stops at the first missing or unreadable one.
template <size_t N>
std::array<int, N> ReadInfos(const std::optional<QVOPSItem>& item, const char* prefix, const char* badNumber,
                             const char* missing) {
    std::array<int, N> out{};
    // Without an item or infos the result is all zeros and nothing is logged.
    if (!item || item->GetInfos().empty()) return out;
    for (size_t i = 0; i < N; ++i) {
        const std::string key = std::string(prefix) + std::to_string(i + 1);
        if (!HasInfo(*item, key)) {
            // Entries already read are kept and the rest stay 0: with the third key missing, five
            // steps read as {a, b, 0, 0, 0}.
            Log::E(missing);
            break;
        }
        const std::string text = item->GetInfo(key);
        int n = 0;
        if (!OperateTool::ParseCount(text, n)) {
            Log::E(badNumber, text);
            break;
        }
        out[i] = n;
    }
    return out;
}
}  // namespace

int ShopManager::GetCurrentVideoIndex(const std::optional<QVOPSItem>& item) {
    if (!item) return 0;
    const std::string text = item->GetExtraParams();
    int n = 0;
    return OperateTool::ParseCount(text, n) ? n : 0;
}

std::array<int, ShopManager::kSteps> ShopManager::GetVideoCoins(const std::optional<QVOPSItem>& item) {
    return ReadInfos<kSteps>(
        item, "coin", "字符串转换失败，看视频得金币节点，numStr = ", "获取节点金币信息出错，请检查配置");
}

std::array<int, 3> ShopManager::GetVideoTimes(const std::optional<QVOPSItem>& item) {
    return ReadInfos<3>(item, "time", "字符串转换失败，看视频得免广告节点，numStr = ",
                        "获取看视频免广告信息出错，请检查配置");
}

void ShopManager::WatchVideo(const std::optional<QVOPSItem>& item, std::function<void(int)> successCall,
                             std::function<void()> failCall) {
    const int k = GetCurrentVideoIndex(item);
    // Steps count from 0, so a saved 5 means the ladder is finished. A missing item reads as step
    // 0 and needs its own test; neither callback runs on this return.
    if (k > kSteps - 1 || !item) {
        Log::I("今日视频观看已达上限");
        return;
    }
    QVOPSItem it = *item;
    it.ActionClick(
        [it, successCall = std::move(successCall), failCall = std::move(failCall)](bool ok) mutable {
            if (!ok) {
                if (failCall) failCall();
                return;
            }
            // The step paid is the one current when the video ends, not when it was asked for:
            // a step claimed meanwhile is not paid again.
            const int step = GetCurrentVideoIndex(it);
            if (step > kSteps - 1) {
                Log::I("今日视频观看已达上限");
                if (failCall) failCall();
                return;
            }
            Log::I("看视频成功");
            const auto coins = GetVideoCoins(it);
            AssetDataMgr::GetAssetData(AssetType::Coin).Add(coins[step], QVCResGetFrom::video);
            // At step 0 this pays "coin1" and saves "1". The save comes before the callback and
            // the event, so a screen that redraws on them finds the new step.
            it.SaveExtraParams(std::to_string(step + 1));
            if (successCall) successCall(coins[step]);
            TypeEventSystem::Send(EventType::ShopVideoRefresh{});
        });
}
