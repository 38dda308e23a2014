#pragma once
// Starts every clear of track balls: the match rule (a run of three or more of one clear colour
// after a shot settles or two chain parts join) and the shaped clears of special balls, props and
// skills. It never removes a ball itself: each cleared ball enters its "clearing" state, and each
// clear group is announced once with EventType::ClearGroupBall.
#include <vector>

#include "core/BallVo.h"
#include "core/EventEnums.h"
#include "level/elements/BaseElement.h"
#include "platform/engine/Math.h"

class BaseBall;
enum class ClearAudioType : int;

class ClearElement final : public BaseElement {
public:
    explicit ClearElement(GameData* playerData);
    void Release();

    // The match rule around clearBall; with isCheck it only tells whether a run would clear.
    bool ClearCheck(BaseBall* clearBall, bool isMerge, bool isCheck);
    void SingleClear(BaseBall* clearBall, ClearType clearType, ClearAudioType audioType);
    void GroupClear(const std::vector<BaseBall*>& clearBalls, ClearType clearType);
    // Every ball within radius + 41 of center.
    void CircleClear(plat::Vector2 center, float radius, ClearType clearType, ClearAudioType audioType,
                     BallStyle ballStyle, bool isWood);
    bool CircleClearHasBall(plat::Vector2 center, float radius);
    // Whether a log or a tentacle still in play lies within radius + 62.5 of center.
    bool AdornmentElement(plat::Vector2 center, float radius);
    // selectBall and up to count neighbours on each side, up to any gap.
    void AdjoinClear(BaseBall* selectBall, int count, ClearType clearType, ClearAudioType audioType);
    std::vector<BaseBall*> GetAdjoinBalls(BaseBall* selectBall, int count);
    void StyleClear(BallStyle ballStyle, ClearType clearType);
    // Every ball (and boss) on the ray from startPoint along direction, within width + 41 of
    // its line.
    void RayClear(plat::Vector2 startPoint, plat::Vector2 direction, float width, ClearType clearType);
    // Gives the neighbours of selectBall (up to count a side, up to a gap) its clear colour.
    void DyeingBall(BaseBall* selectBall, int count);
    // The first ball whose centre lies within 41 of center, or none.
    BaseBall* TouchBall(plat::Vector2 center);

    static bool IsGuardedCrown(BaseBall* ball);

private:
    // Puts the listed balls into "clearing" and announces the group; an empty list announces
    // nothing (its position would be the mean of no balls).
    void ClearList(const std::vector<BaseBall*>& balls, ClearType groupType, ClearType ballType,
                   ClearAudioType audioType, bool withIndex);
};
