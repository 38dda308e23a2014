#pragma once
// Analytics reasons of a resource spend.
#include <string_view>

enum class QVCResUseTo : int {
    none = 0,
    levels = 1,
    dig = 2,
    revive = 3,
    buyCoinLimited = 4,
    buyReplayBOSS = 5,
    buyColorBomb = 6,
    buyHammer = 7,
    buyLandmine = 8,
    buyAimLine = 9,
    buyPaintBucket = 10,
    buyThreeBombs = 11,
    buyDrill = 12,
    buyMagnifier = 13,
    buyLife = 14,
    buyMuseum = 15,
    buyTurret = 16,
    buyTurretBox = 17,
    buyHouse = 18,
    buyReplayTemple = 19,
    buyReplayBird = 20,
    buyReplayPyramid = 21,
    buyReplaySnow = 22,
    crownExchange = 23,
    buyMiner = 24,
    buyMole = 25,
    buyClown = 26,
    buyShieldTemple = 27,
    buyChristmas = 28,
    shieldTempleUse = 29,
    createTeam = 30,
};

// The text sent to the SDK: the member name; empty for a value outside the list.
std::string_view QVCName(QVCResUseTo v);
constexpr int QVCResUseToCount = 31;
