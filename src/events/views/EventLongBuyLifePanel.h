#pragma once
// The popup selling a pack of temple event lives (shields) from a remote offer item; a
// successful purchase adds the lives to the temple event's record.
#include <functional>
#include <optional>

#include "app/QVOPSItem.h"
#include "ui/ViewKinds.h"

class EventLongBuyLifePanelData : public IUIData {
public:
    EventLongBuyLifePanelData(QVOPSItem item, std::function<void()> a)
        : qVOPSItem(std::move(item)), action(std::move(a)) {}
    QVOPSItem qVOPSItem;
    std::function<void()> action;
};

class EventLongBuyLifePanel final : public BasePanel {
public:
    void OnConfirm();
    void OnClickClose() override;
    int Lives() const { return life; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::optional<QVOPSItem> m_QVOPSItem;
    std::function<void()> m_Action;
    int life = 0;
};
