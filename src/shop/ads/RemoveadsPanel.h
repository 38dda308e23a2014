#pragma once
// The plain advert-removal purchase ("removeads"): the price of the item now placed on its node
// and a buy button; the store's purchase of the item switches adverts off.
#include <optional>

#include "app/QVOPSItem.h"
#include "ui/ViewKinds.h"

class RemoveadsPanelData : public IUIData {
public:
    explicit RemoveadsPanelData(std::optional<QVOPSItem> item) : qvopsItem(std::move(item)) {}
    std::optional<QVOPSItem> qvopsItem;
};

class RemoveadsPanel final : public BasePanel {
public:
    void OnClickBuy();
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::optional<QVOPSItem> qvopsItem;
};
