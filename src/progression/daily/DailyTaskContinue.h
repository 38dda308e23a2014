#pragma once
// A block for a continue or quit screen that shows the main daily task's kind and how many of it
// the running level has collected, with the chest's contents on a tap of its reward.
#include <optional>

#include "app/configs/DailyTaskConfig.h"
#include "platform/engine/Component.h"

class DailyTaskContinue final : public plat::Component {
public:
    void Awake() override;
    void SetDailyTaskInfo(const DailyTaskConfigData& row);
    void OnClickGoldBG();
    const std::optional<DailyTaskConfigData>& dailyTaskData() const { return m_Row; }

private:
    std::optional<DailyTaskConfigData> m_Row;
};
