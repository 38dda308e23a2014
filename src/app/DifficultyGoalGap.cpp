/*
 * Snapshots how far the running level is from its goal. The target type of the level's result
 * element picks which fields of the returned struct are filled, so targetType must be read first
 * to know whether the numbers mean balls, seconds or boss health.
 */
#include <algorithm>

#include "app/DifficultyControl.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/elements/BallElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/ResultElement.h"

DifficultyControl::GoalGap DifficultyControl::ReadGoalGap() {
    GoalGap gap;
    GameData* data = GameData::MyGameData();
    // Without a game or a result element the caller gets the struct's defaults, targetType
    // included.
    if (!data || !data->m_ResultElement) return gap;
    const ResultElement& result = *data->m_ResultElement;
    gap.targetType = static_cast<int>(result.targetType);
    switch (result.targetType) {
        case TargetType::ClearAll:
            if (data->m_BallElement) {
                gap.remaining = static_cast<float>(data->m_BallElement->GetRemainBallCount());
                gap.total = static_cast<float>(data->m_BallElement->ballTotalCount);
            }
            break;
        // A RemainTime of -2 is reported as 0, so remaining does not go negative.
        case TargetType::Living:
            // The seconds still to survive of the seconds asked for.
            gap.remaining = static_cast<float>(std::max(result.RemainTime(), 0));
            gap.total = static_cast<float>(result.targetValue);
            break;
        case TargetType::Collect:
            for (const auto& [style, n] : result.targetBallDict) gap.total += static_cast<float>(n);
            for (const auto& [style, n] : result.collectBallDict) gap.remaining += static_cast<float>(n);
            break;
        case TargetType::Boss:
            if (data->m_BossElement) gap.bossHp = data->m_BossElement->Hp();
            break;
        default:
            break;
    }
    return gap;
}
