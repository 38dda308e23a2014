#pragma once
// Ball functions used throughout a level: the factory from BallStyle to the pooled ball class,
// the kind tests, and the clear-group record every clear sends.
#include <string>
#include <vector>

#include "core/BallVo.h"
#include "core/EventType.h"

class BaseBall;
struct BallInfo;
struct TargetInfo;

class UtilsCore {
public:
    // An uninitialised ball of the class for that style, from that class's pool.
    static BaseBall* GetBallObj(BallStyle style);
    static bool IsNormalBall(BallStyle style) { return static_cast<unsigned>(style) < 100u; }
    static bool IsNormalPrefab(BallStyle style) { return IsNormalBall(style) || style == BallStyle::Stone; }
    static bool IsUseSamePrefab(BallStyle a, BallStyle b) {
        return a == b || (IsNormalPrefab(a) && IsNormalPrefab(b));
    }
    static bool IsObstacleBall(BallStyle style) {
        return static_cast<int>(style) >= 100 && static_cast<int>(style) < 200;
    }
    static bool IsCanCollect(BallStyle) { return true; }
    static int IsFlyTarget(BallStyle ballStyle);
    static bool HasMultipleTexture(BallStyle ballStyle);
    static EventType::ClearGroupBall MakeClearBall(const std::vector<BaseBall*>& ballList,
                                                   ClearType clearType);
    static EventType::ClearGroupBall MakeClearBall(const std::vector<BaseBall*>& ballList,
                                                   ClearType clearType, const plat::Vector3& pos);
    static BallStyle RandomBallStyle(const std::vector<BallInfo>& ballInfos);
    static bool LogicTimeIsBetween(int minTime, int maxTime);
    static std::string GetLevelTargetText(const std::vector<TargetInfo>& conditions);
};
