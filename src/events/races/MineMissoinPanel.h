#pragma once
// The mining race's full-screen panel. Cached: the object lives on between openings, so its carts
// remember the counts they showed last and each opening animates only what changed.
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class MineMissoin;

class MineMissoinPanelData : public IUIData {
public:
    explicit MineMissoinPanelData(bool fromStartPanel = false) : isPpenGameStartPanel(fromStartPanel) {}
    // Opened from the level start panel's small-activity block: closing reopens that panel.
    bool isPpenGameStartPanel = false;
};

class MineMissoinPanel final : public BaseFullScreenPanel {
public:
    void OnClickClose() override;
    MineMissoin* mineMissoin() const { return m_MineMissoin.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Handle<MineMissoin> m_MineMissoin;
};
