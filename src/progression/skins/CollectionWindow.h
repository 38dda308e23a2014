#pragma once
// The full-screen window that holds the collection page, opened from the home tab bar's
// collection button; its crown counter leads to the crown exchange.
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class MainCollectionPanel;

class CollectionWindow final : public BaseFullScreenPanel {
public:
    void OnClickClose() override;
    MainCollectionPanel* page() const { return m_Page.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Handle<MainCollectionPanel> m_Page;
};
