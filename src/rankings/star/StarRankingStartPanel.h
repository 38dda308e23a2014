#pragma once
// The start panel of the star race: its title, description, picture and count-down; start
// closes it and presses the home screen's play button. A player who has stars already sees the
// explanation without the start button.
#include "core/EventType.h"
#include "ui/ViewKinds.h"

class StarRankingStartPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClick_Start();
    void RefreshPerSecond(const EventType::RefreshPerSecond& = {});

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;
};
