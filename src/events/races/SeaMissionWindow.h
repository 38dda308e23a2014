#pragma once
// The sailing race's full-screen window; made anew on each opening.
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class SeaMission;

class SeaMissionWindowData : public IUIData {
public:
    explicit SeaMissionWindowData(bool fromStartPanel = false) : isPpenGameStartPanel(fromStartPanel) {}
    // Opened from the level start panel's small-activity block: closing reopens that panel.
    bool isPpenGameStartPanel = false;
};

class SeaMissionWindow final : public BaseFullScreenPanel {
public:
    void OnClickClose() override;
    SeaMission* seaMission() const { return m_SeaMission.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Handle<SeaMission> m_SeaMission;
};
