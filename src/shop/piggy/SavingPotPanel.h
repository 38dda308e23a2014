#pragma once
// The piggy bank's panel: the coins in the pig, the bar to its capacity while it fills, and
// once full its price, the buy window's time left and the buy button. Closing a full bank
// whose window is over asks whether to give it up.
#include <optional>

#include "app/QVOPSItem.h"
#include "ui/ViewKinds.h"

namespace EventType {
struct RefreshPerSecond;
}

class SavingPotPanelData : public IUIData {
public:
    explicit SavingPotPanelData(std::optional<QVOPSItem> item) : qvopsItem(std::move(item)) {}
    std::optional<QVOPSItem> qvopsItem;
};

class SavingPotPanel final : public BasePanel {
public:
    void OnClosePanel();
    void OnClickClose() override { OnClosePanel(); }
    void BuySavingPot();
    void RefreshPerSecond(const EventType::RefreshPerSecond&);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override { UnRegisterAll(); }

private:
    void RefreshTime();
    std::optional<QVOPSItem> qvopsItem;
};
