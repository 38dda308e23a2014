/*
 * Helpers that answer questions about ball styles and turn level data into values other code can
 * use: event payloads, a drawn style, a time check, a target text. They keep no state of their
 * own. The style draw uses the shared generator GameData::g_Random and the time check reads
 * GameController's current logic frame, so both depend on when they are called.
 */
#include "level/balls/UtilsCore.h"

#include "core/Log.h"
#include "core/UtilsMath.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/balls/BallKindTable.h"
#include "level/balls/BaseBall.h"
#include "platform/engine/Debug.h"

BaseBall* UtilsCore::GetBallObj(BallStyle style) {
    return BallKindTable::Get(style);
}

// The result is a code, not a yes or no: 0 comes only from Ghost, unlisted styles give 2, and a
// few styles have their own code from 100 to 107. Tested as a bool, it is true for everything but
// Ghost.
int UtilsCore::IsFlyTarget(BallStyle s) {
    int v = static_cast<int>(s);
    // Runs before the switch, so a style valued 0 to 99 gives 1 whatever its case below says.
    if (v >= 0 && v < 100) return 1;
    switch (s) {
        case BallStyle::Stone:
        case BallStyle::Diamonds:
        case BallStyle::SceneSnow:
        case BallStyle::Cloud:
        case BallStyle::Shell:
        case BallStyle::Sky:
        case BallStyle::Owl3:
        case BallStyle::Machine:
        case BallStyle::GoldBall:
        case BallStyle::GunBall:
        case BallStyle::Rabbit:
        case BallStyle::TargetBlindBox:
        case BallStyle::Praise:
        case BallStyle::DinosaurEgg:
        case BallStyle::FishBall:
        case BallStyle::CrownBall:
        case BallStyle::ChristmasBall:
        case BallStyle::ChristmasBox:
        case BallStyle::DiglettEliteBall:
        case BallStyle::Stele:
        case BallStyle::GemDiscolour:
        case BallStyle::Pirate:
        case BallStyle::BuldBall:
        case BallStyle::KingGuardBall2:
        case BallStyle::Discolour:
        case BallStyle::FlyKnife:
            return 1;
        case BallStyle::Ghost:
            return 0;
        case BallStyle::CupidLove:
            return 100;
        case BallStyle::Butterfly:
            return 101;
        case BallStyle::MagnetRed:
            return 102;
        case BallStyle::DesertStone:
            return 103;
        case BallStyle::Bear:
            return 104;
        case BallStyle::Fish:
            return 105;
        case BallStyle::DragonEyes:
            return 106;
        case BallStyle::Peekaboo:
            return 107;
        default:
            return 2;
    }
}

bool UtilsCore::HasMultipleTexture(BallStyle s) {
    return IsNormalBall(s) || s == BallStyle::Stone || s == BallStyle::Sand || s == BallStyle::Lava ||
           s == BallStyle::Discolour || s == BallStyle::Diamonds;
}

// Each ball counts once, as covered or as plain, and the event sits at the average of their x and
// y: balls at (0, 0) and (82, 0) give (41, 0). Entries must not be null.
EventType::ClearGroupBall UtilsCore::MakeClearBall(const std::vector<BaseBall*>& ballList,
                                                   ClearType clearType) {
    EventType::ClearGroupBall e;
    e.clearType = clearType;
    float x = 0, y = 0;
    for (BaseBall* b : ballList) {
        if (b->IsHasExtraObstacle())
            ++e.obstacleCount;
        else
            ++e.baseCount;
        plat::Vector3 p = b->FixPosition();
        x += p.x;
        y += p.y;
    }
    // An empty list would divide by zero, so position then keeps its initial value.
    if (!ballList.empty())
        e.position = {x / static_cast<float>(ballList.size()), y / static_cast<float>(ballList.size())};
    return e;
}

EventType::ClearGroupBall UtilsCore::MakeClearBall(const std::vector<BaseBall*>& ballList,
                                                   ClearType clearType, const plat::Vector3& pos) {
    // The counts still come from the list; only the averaged position is replaced, and z is
    // dropped.
    EventType::ClearGroupBall e = MakeClearBall(ballList, clearType);
    e.position = {pos.x, pos.y};
    plat::Debug::LogError("MakeClearBall position = (" + std::to_string(pos.x) + ", " +
                          std::to_string(pos.y) + ", " + std::to_string(pos.z) + ")");
    return e;
}

BallStyle UtilsCore::RandomBallStyle(const std::vector<BallInfo>& ballInfos) {
    if (ballInfos.empty()) {
        Log::E("关卡球体列表为空，无法随机出球体风格");
        return BallStyle::Orange;
    }
    std::vector<int> weights;
    weights.reserve(ballInfos.size());
    // Weights keep the order of ballInfos, so the drawn index leads straight back to its entry.
    for (const auto& b : ballInfos) weights.push_back(b.count);
    int index = UtilsMath::RandomArray(weights, GameData::g_Random);
    // An index outside the list falls back to Orange, as an empty list does.
    if (index < 0 || index >= static_cast<int>(ballInfos.size())) return BallStyle::Orange;
    return static_cast<BallStyle>(ballInfos[static_cast<size_t>(index)].style);
}

// Bounds are in milliseconds and a logic frame counts as 0.02 s. The start is included and the end
// is not: with 1000 and 2000, frame 50 (1 s) passes and frame 100 (2 s) does not, so back-to-back
// windows never overlap.
bool UtilsCore::LogicTimeIsBetween(int minTime, int maxTime) {
    float t = static_cast<float>(GameController::g_CurLogicFrame) * 0.02f;
    return t >= static_cast<float>(minTime) / 1000.0f && t < static_cast<float>(maxTime) / 1000.0f;
}

std::string UtilsCore::GetLevelTargetText(const std::vector<TargetInfo>& conditions) {
    std::string text;
    // Each match overwrites the text, so the last condition of type 0 or 2 wins; with neither, the
    // result is empty.
    for (const auto& c : conditions) {
        if (c.type == 2) text = "打倒BOSS";
        if (c.type == 0) text = "消除所有球";
    }
    return text;
}
