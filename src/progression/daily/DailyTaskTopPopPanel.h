#pragma once
// The daily task list: every task of the main chain as a row (done, current with its progress,
// still to come) with its reward, scrolled to the current task, and the cycle's count-down.
#include <vector>

#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

struct DailyTaskConfigData;
namespace EventType {
struct RefreshPerSecond;
}
namespace plat {
class GameObject;
}

// One row of the list.
class DailyTaskTopPopItem {
public:
    static constexpr float kBarWidth = 390;
    // Fills the row object for task row `row` at list index `index`.
    static void InitData(plat::GameObject& item, const DailyTaskConfigData& row, int index);
};

class DailyTaskTopPopPanel final : public BasePanel {
public:
    static constexpr float kRowStep = 300;
    void UpdateTime();
    void OnClickClose() override;
    int RowCount() const { return static_cast<int>(m_Rows.size()); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnSecond(const EventType::RefreshPerSecond&) { UpdateTime(); }
    std::vector<plat::Handle<plat::GameObject>> m_Rows;
};
