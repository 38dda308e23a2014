#pragma once
// The level's targets, steps and result.
// TODO(ResultElement): collect, boss, bird and reward targets, the step limit, revive and the
// rewards are not built yet; the level is decided only by a chain reaching its track's end
// (lost). Clears are counted for the summary.
#include <map>

#include "core/BallVo.h"
#include "core/EventEnums.h"
#include "level/LevelInfo.h"
#include "level/elements/BaseElement.h"

namespace EventType {
struct LevelLoaded;
struct ShootBall;
struct BallToEnd;
struct ClearBall;
struct ClearGroupBall;
struct BossHurt;
struct BossDied;
struct BirdcageBreak;
struct BirdFlyEnd;
}  // namespace EventType

class ResultElement final : public BaseElement {
public:
    explicit ResultElement(GameData* playerData);
    void Release();
    void UpdateLogic();

    bool IsHasStep() const { return hasUnlimitedStep || remainStep > 0; }
    bool IsHasReviveCount() const { return true; }
    void RecordStep() { recordRemainStep = remainStep; }

    TargetType targetType = TargetType::ClearAll;
    int targetValue = 0;
    FailType failType = FailType::None;
    float playingTime = 0;
    int m_AnimTime = 0;
    int remainStep = 0;
    int recordRemainStep = 0;
    bool hasUnlimitedStep = false;
    int shootCount = 0;  // steps taken
    int clearCount = 0;  // balls cleared
    std::map<BallStyle, int> collectBallDict;
    std::map<BallStyle, int> targetBallDict;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void ShootBallCallback(const EventType::ShootBall& e);
    void BallToEndCallback(const EventType::BallToEnd& e);
    void ClearBallCallback(const EventType::ClearBall& e);
    void ClearGroupBallCallback(const EventType::ClearGroupBall& e);
    void BossHurtCallback(const EventType::BossHurt& e);
    void BossDiedCallback(const EventType::BossDied& e);
    void BirdcageBreakCallback(const EventType::BirdcageBreak& e);
    void BirdFlyEndCallback(const EventType::BirdFlyEnd& e);
};
