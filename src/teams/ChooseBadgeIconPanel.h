#pragma once
// The badge grid: the 48 team badges in 12 rows of 4 (ids 1 to 48 in reading order); choosing one
// hands its id to the opener and closes the grid.
#include <functional>
#include <vector>

#include "platform/engine/Handle.h"
#include "ui/IUIData.h"
#include "ui/ViewKinds.h"

class ChooseBadgeIconPanelData : public IUIData {
public:
    explicit ChooseBadgeIconPanelData(std::function<void(int)> select) : selectFunc(std::move(select)) {}
    std::function<void(int)> selectFunc;
};

class ChooseBadgeIconPanel final : public BasePanel {
public:
    static constexpr int kBadges = 48;
    void OnClickClose() override;
    // The cells' badge ids in grid order.
    std::vector<int> icons;
    void Select(int id);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::function<void(int)> m_Select;
};
