#pragma once
// The popup of the home spin wheel (see HomeTurntable), opened from the home offer column's
// "turntable_video" icon with that item.
#include <optional>

#include "app/QVOPSItem.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class HomeTurntable;

class HomeTurntablePanelData : public IUIData {
public:
    explicit HomeTurntablePanelData(std::optional<QVOPSItem> item) : qvOPSItem(std::move(item)) {}
    std::optional<QVOPSItem> qvOPSItem;
};

class HomeTurntablePanel final : public BasePanel {
public:
    void OnClickClose() override;
    HomeTurntable* turntable() const { return m_Turntable.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Handle<HomeTurntable> m_Turntable;
};
