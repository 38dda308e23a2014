#pragma once
// The new-event popup: the event's picture and the time left in its window; confirming opens
// the event's ladder. Queued by the home explore page when an event has newly opened.
#include <functional>

#include "app/configs/EventConfig.h"
#include "core/Timer.h"
#include "ui/ViewKinds.h"

class EventData;

class EventPopPanelData : public IUIData {
public:
    EventPopPanelData(int eventId, std::function<void()> a) : qVOPSItem(eventId), action(std::move(a)) {}
    int qVOPSItem = -1;  // the announced event's id
    std::function<void()> action;
};

class EventPopPanel final : public BasePanel {
public:
    void OnConfirm();
    void OnClickClose() override;
    int64_t EndTime() const { return endTime; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void UpdateClock();
    int qvopsItem = -1;
    int64_t endTime = 0;
    TimerHandle clockTask;
    std::function<void()> action;
    EventConfigData configData;
};
