#pragma once
// Turns gameplay events into score: cleared groups (with combo, gap and prop bonuses), a track
// pushing in a new stretch, hits on a boss. Every award goes out as a ScoreChange, which this
// element itself adds up. It also counts the running combo and hands a finished combo to the
// energy element.
#include <vector>

#include "level/elements/BaseElement.h"
#include "platform/engine/Math.h"

namespace EventType {
struct ClearGroupBall;
struct ComboBreak;
struct PathPush;
struct BossHurt;
struct ScoreChange;
}  // namespace EventType
class PopText;

class ScoreElement final : public BaseElement {
public:
    explicit ScoreElement(GameData* playerData);
    void Release();

    int Score() const { return score; }
    void SetScore(int v) { score = v; }

    GameData* m_PlayerData;
    int score = 0;
    int combo = 0;
    int baseScore = 0;
    std::vector<int> combeScores;
    int obstacleScore = 0;
    int propClearMultiple = 0;
    int endDisScore = 0;
    int spaceClearScore = 0;
    int stepScore = 0;
    int pushScore = 0;
    plat::Vector3 m_comboPos;
    PopText* combopopText = nullptr;

    // The award of one cleared group; false for a group that earns nothing (the level-end sweep).
    bool GroupScore(const EventType::ClearGroupBall& e, EventType::ScoreChange& out);

private:
    void ClearGroupBallCallback(const EventType::ClearGroupBall& e);
    void ComboBreakCallback(const EventType::ComboBreak& e);
    void PathPushCallback(const EventType::PathPush& e);
    void BossHurtCallback(const EventType::BossHurt& e);
    void ScoreChangeCallback(const EventType::ScoreChange& e);
};
