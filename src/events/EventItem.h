#pragma once
// One row of the home events page: the shown event of one group with its name, icon, progress,
// unlock level, count-down and state; the entry into the event's ladder window and into the paid
// re-challenge of an ended event. It follows its group to the next row and its record's state
// through the event bus.
#include <string>

#include "app/configs/EventConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"

class EventData;

class EventItem final : public plat::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void InData(const std::string& group);
    void UpdateUI();
    void TimeStarts();
    void UpdatePanelShow();
    void OnPlayGame();
    void OnImgPlayGame();
    void OnRechallenge();
    EventData* GetEvent() const;
    int GetEventIndex() const { return m_ConfigData.showIndex; }
    const std::string& Group() const { return m_Group; }

    // Opens the ladder window of the event's group (the row's play button, the new-event popup);
    // false for a group without a window of its own.
    static bool OpenEventWindow(EventData& e, const EventConfigData& row);

private:
    void RefreshUIBySecond(const EventType::RefreshPerSecond&);
    void EventActivityTypeUpdate(const EventType::EventActivityType& e);
    void EventActivityNewUpdate(const EventType::EventActivityNew& e);
    void UpdateLangUage(const EventType::UpdateLangUage&);
    void ShowState();
    void ShowTexts();
    void SetActive(const char* path, bool on);
    bool IsActive(const char* path) const;
    void SetText(const char* path, const std::string& text);

    std::string m_Group;
    int m_ShowEventId = -1;  // the bound record, looked up again on use (records live in a list)
    EventConfigData m_ConfigData;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
    TypeEventUnregister<EventType::EventActivityType> m_OnState;
    TypeEventUnregister<EventType::EventActivityNew> m_OnNew;
    TypeEventUnregister<EventType::UpdateLangUage> m_OnLanguage;
};
