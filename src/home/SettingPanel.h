#pragma once
// The full-screen settings window opened by the home page's system button; its content (the
// switches and the service buttons) is the MainSettingPanel component of its template.
#include "ui/ViewKinds.h"

class SettingPanel final : public BaseFullScreenPanel {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    bool m_PlayedOpen = false;
};
