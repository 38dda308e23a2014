#pragma once
// The movement tuning panel: one row per FeelController value, editing it live in the running
// level. Nothing is saved; a restart brings the defaults back.
#include <memory>
#include <vector>

#include "devtools/FeelPanelItem.h"
#include "ui/ViewKinds.h"

class FeelPanel final : public BasePanel {
public:
    std::vector<std::unique_ptr<FeelPanelItem>> itemList;
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
};
