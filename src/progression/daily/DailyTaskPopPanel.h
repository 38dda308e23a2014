#pragma once
// The introduction popup of a daily task cycle: what the chain asks for, on a background of its
// kind, with the cycle's count-down (the home widget counts it down).
#include <functional>

#include "ui/ViewKinds.h"

namespace EventType {
struct RefreshPerSecond;
}

class DailyTaskPopPanelData : public IUIData {
public:
    bool isLeft = false;  // the side chain instead of the main chain
    std::function<void()> completeFunc;
    std::function<void()> animationFunc;
};

class DailyTaskPopPanel final : public BasePanel {
public:
    // The texts and background of a chain whose first row has this kind.
    struct Look {
        int desc = -1;   // Language_Key or -1 for unchanged
        int title = -1;  // Language_Key or -1 for unchanged
        std::string background;
    };
    static Look LookFor(int firstKind);

    void UpdateTime();
    void OnConfirm();
    void OnClosePanel();
    void OnClickClose() override { OnClosePanel(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnSecond(const EventType::RefreshPerSecond&) { UpdateTime(); }
    void Close();
    bool isLeft = false;
    std::function<void()> completeFunc, animationFunc;
};
