#pragma once
// The lives popup: the player's lives and the count-down to the next one, or that lives are
// full, or the unlimited-lives time left; a refill for coins; and, when it was opened on the
// way into a level, the start of that level once lives are back.
#include "ui/ViewKinds.h"

namespace EventType {
struct RefreshPerSecond;
}

class LifePanel final : public BasePanel {
public:
    // 0 lives missing, 1 unlimited lives running, 2 lives at the cap.
    static int ComputeState();
    int State() const { return state; }

    void OnClickBuy();
    void OnStartGame();
    void OnClickClose() override;
    void RefreshUI();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnSecond(const EventType::RefreshPerSecond&) { RefreshUI(); }
    void StartWhenReady();
    int state = -1;
};
