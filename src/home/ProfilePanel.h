#pragma once
// The full-screen profile window; its content is the Profile component of its template.
#include "ui/ViewKinds.h"

class ProfilePanel final : public BaseFullScreenPanel {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
};
