#pragma once
// The side chain of the daily tasks: one bar with a milestone per row of the side list, how far
// the chain has come, its kind and its count-down. Opened from the task list popup while the
// side chain runs.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

struct DailyTaskConfigData;
namespace EventType {
struct RefreshPerSecond;
}

// One milestone on the side chain's bar: its reward, its state and its target.
class DailyTaskLeftPopItem final : public plat::Component {
public:
    void Awake() override;
    void SetDailyTask(const DailyTaskConfigData& row, int index);
    // Side milestones are not claimed from here: both taps do nothing.
    void Receiverewards() {}
    void OnClickRewardTips() {}
    int State() const { return m_State; }
    int index = 0;

private:
    int m_State = 0;
};

class DailyTaskLeftPopPanel final : public BasePanel {
public:
    void UpdateTime();
    void OnClosePanel();
    void OnConfirm() { OnClosePanel(); }
    void OnClickClose() override { OnClosePanel(); }
    const std::vector<plat::Handle<DailyTaskLeftPopItem>>& Items() const { return m_Items; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnSecond(const EventType::RefreshPerSecond&) { UpdateTime(); }
    std::vector<plat::Handle<DailyTaskLeftPopItem>> m_Items;
};
