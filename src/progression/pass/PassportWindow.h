#pragma once
// The battle-pass window: a full-screen view of the season (its content is Passport). Cached and
// hidden on close; the main-screen load makes it ahead of use so its list is built once.
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class Passport;

class PassportWindow final : public BaseFullScreenPanel {
public:
    Passport* passport() const;
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Handle<Passport> m_Passport;
};
