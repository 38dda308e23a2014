#pragma once
// The temporary advert removal: rewarded videos (or once a free claim of 15 minutes) switch
// adverts off for a while, at most 30 minutes ahead; the permanent removal is bought from the
// same panel. The ended form shows when a temporary removal has run out.
#include <cstdint>
#include <optional>

#include "app/QVOPSItem.h"
#include "ui/ViewKinds.h"

namespace EventType {
struct RefreshPerSecond;
}

class NoAdsPanelData : public IUIData {
public:
    NoAdsPanelData(std::optional<QVOPSItem> item, bool end) : qvopsItem(std::move(item)), isEnd(end) {}
    std::optional<QVOPSItem> qvopsItem;
    bool isEnd = false;
};

class NoAdsPanel final : public BasePanel {
public:
    static constexpr int kMaxAhead = 1800;
    static constexpr int kFree = 900;

    void OnClickAdsBtn();
    void OnClickFreeBtn();
    void OnClickBuyRemoveADS();
    void OnClickClose() override;
    void UpdateUI();
    void UpdateTime(const EventType::RefreshPerSecond&);
    int64_t endTime = 0;
    int index = 0;
    // Hides the banner and re-fits the screens to the space it leaves.
    static void AdsChanged();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;

private:
    void ShowTime();
    void PlaySpine(const char* name, bool loop);
    void PlayGained(int64_t before);
    std::optional<QVOPSItem> qvopsItem;
};
