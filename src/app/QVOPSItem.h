#pragma once
// A remote operations item of the publisher SDK: one offer or event entry on a node. A light
// handle onto the SDK's item; copies refer to the same item.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {
struct OpsItemState;
}

class QVOPSItem {
public:
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    explicit QVOPSItem(std::shared_ptr<plat::OpsItemState> state);

    std::string ID;
    std::string GROUP;
    std::string ACTION;  // "inApp", "inAppUnConsume", "proContrastive", video and free styles
    std::string PRICE;   // product key: the US-dollar price as text
    std::string m_Node;

    // Settings of the item ("UI", "time", "percent_off", ...) and reward key to count text,
    // both in the back end's order.
    const TextMap& GetInfos() const;
    const TextMap& GetItems() const;
    // The value of a setting, or the default when the item has none.
    std::string GetInfo(const std::string& key, const std::string& def = "") const;
    std::vector<QVOPSItem> GetQVOPSItemList() const;

    int64_t GetStartTime() const;
    int64_t GetOutsideEndTime() const;
    // Seconds left until the item ends; below 1 means ended.
    int64_t GetEndTime() const;
    int64_t GetInternalCountdown() const;
    void SetInternalCDTime(int64_t seconds);
    void SetNextDayEffectiveTime(int64_t utcSeconds);

    std::string GetExtraParams(const std::string& defaultValue = "") const;
    void SaveExtraParams(const std::string& value);
    std::string GetExtraParamsByID(const std::string& id, const std::string& defaultValue = "") const;
    void SaveExtraParamsByID(const std::string& id, const std::string& value);
    // The SDK's key of the saved extra params (of the sub-entry id when given), for writes that
    // must go with a purchase's grant.
    std::string ExtraParamsKey(const std::string& id = "") const {
        return id.empty() ? m_Node + "|" + ID : m_Node + "|" + ID + "|" + id;
    }

    bool IsFirstShow() const;
    void ActionShow(const std::string& opsExtraParams = "");
    // Reports a click only.
    void ActionClick();
    // Runs the item's action (purchase, video or free claim); the callback runs once on the main
    // thread, true only when bought or watched.
    void ActionClick(std::function<void(bool)> callback);

    void Staged_StartCountdown();
    void Staged_Close();
    void StartActivation();
    void CloseActivation();
    void ForcedEnd();
    bool IsLegal() const;

    const std::shared_ptr<plat::OpsItemState>& state() const { return m_State; }

private:
    std::shared_ptr<plat::OpsItemState> m_State;
};
