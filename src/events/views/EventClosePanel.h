#pragma once
// The event-completed popup a ladder window opens when its ladder is finished; dismissing it
// runs the window's own close.
#include <functional>
#include <string>

#include "ui/ViewKinds.h"

class EventClosePanelData : public IUIData {
public:
    EventClosePanelData(std::string item, std::function<void()> a)
        : Item(std::move(item)), action(std::move(a)) {}
    std::string Item;  // the event group
    std::function<void()> action;
};

class EventClosePanel final : public BasePanel {
public:
    void OnConfirm();
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::string qvopsItem;
    std::function<void()> action;
};
