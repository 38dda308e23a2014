#pragma once
// The crown exchange: the crown shop's rows two to a line (its CrownCenterPanel), each
// affordable or not by the player's crowns; the big crown counter shakes when an exchange is
// refused.
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class CrownCenterPanel;
class Item_CrownCenter;

class CrownCenterWindow final : public BaseFullScreenPanel {
public:
    void OnClickClose() override;
    const std::vector<plat::Handle<Item_CrownCenter>>& items() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void Build();
    void OnCrownNotWorth(const EventType::CrownNotWorth&);
    plat::Handle<CrownCenterPanel> m_Panel;
};
