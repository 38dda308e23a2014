#pragma once
// Asks whether the player likes the game: the positive answer runs the remote item's action
// (the store rating) and closes when the SDK reports back; the other answer closes.
#include <optional>

#include "app/QVOPSItem.h"
#include "ui/ViewKinds.h"

class LikeGamePanelData : public IUIData {
public:
    explicit LikeGamePanelData(std::optional<QVOPSItem> item) : qvopsItem(std::move(item)) {}
    std::optional<QVOPSItem> qvopsItem;
};

class LikeGamePanel final : public BasePanel {
public:
    void OnClickRight();
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::optional<QVOPSItem> qvopsItem;
};
