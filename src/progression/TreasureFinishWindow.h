#pragma once
// The popup that tells the battle-pass season is over; closing it hands the season's leftover
// rewards and the bank payout to the home page's popup queue (the completion callback).
#include <functional>

#include "ui/ViewKinds.h"

class TreasureFinishWindowData : public IUIData {
public:
    explicit TreasureFinishWindowData(std::function<void()> complete) : completeFunc(std::move(complete)) {}
    std::function<void()> completeFunc;
};

class TreasureFinishWindow final : public BasePanel {
public:
    // Opens the window; onComplete runs when the player closes it.
    static void Open(std::function<void()> onComplete);
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::shared_ptr<TreasureFinishWindowData> treasureFinishWindowData;
    bool m_Closed = false;
};
