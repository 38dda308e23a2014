#pragma once
// The win streak explained, on the shared event start panel: the streak's title, its picture and
// how the streak pays; "OK" and the close button take it away. The piggy bank's popup keeps back
// while it shows.
#include "ui/ViewKinds.h"

class WinningPopPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClosePanel();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override {}
    void RemoveListener() override {}
};
