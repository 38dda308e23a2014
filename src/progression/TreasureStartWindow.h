#pragma once
// The popup that announces a new battle-pass season; opening it starts the season.
#include "ui/ViewKinds.h"

namespace EventType {
struct RefreshPerSecond;
}

class TreasureStartWindow final : public BasePanel {
public:
    void UpdateTime();
    void OnClickClose() override;
    void OnClickContinue();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void RefreshPerSecond(const EventType::RefreshPerSecond&) { UpdateTime(); }
};
