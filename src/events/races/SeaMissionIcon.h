#pragma once
// The sailing race's icon on the home explore page: the time left and the player's place, the
// group refresh kept running while racing, the step and finish animations after a level; a tap
// opens the start panel or the race window.
#include "events/races/WeekendRaceIcon.h"
#include "platform/routines/Routines.h"

class SeaMissionIcon final : public WeekendRaceIcon {
public:
    void Bind();
    void Initialize();
    void UpdateUIState();
    void RefreshPerSecond(const EventType::RefreshPerSecond&) override;
    void SeaMissionRankingDataChange(const EventType::SeaMissionRankingDataChange&);
    void OnClick() override;
    void PlayAnimationAdd();
    void PlayAnimationIn();
    void AnimatirPlayed();

    void OnEnable() override;
    void OnDisable() override;

private:
    TypeEventUnregister<EventType::SeaMissionRankingDataChange> m_Change;
    plat::RoutineHandle m_BubbleHide;
};
