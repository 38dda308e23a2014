#pragma once
// The invitation to the game's social page: the first time the page is opened from it the
// player gets 100 coins, flown into the home coin bar.
#include <optional>

#include "app/QVOPSItem.h"
#include "ui/ViewKinds.h"

class FaceBookLikePanelData : public IUIData {
public:
    explicit FaceBookLikePanelData(std::optional<QVOPSItem> item) : qvopsItem(std::move(item)) {}
    std::optional<QVOPSItem> qvopsItem;
};

class FaceBookLikePanel final : public BasePanel {
public:
    static constexpr int kReward = 100;
    void OnClickFollow();
    void OnClickClose() override;
    // The one-time reward of the first follow (false when it was given before).
    static bool GiveReward();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::optional<QVOPSItem> qvopsItem;
};
