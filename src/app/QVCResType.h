#pragma once
// Analytics names of resource kinds.
#include <string_view>

enum class QVCResType : int {
    none = 0,
    video = 1,
    removeAdsStatus = 2,
    multiple = 3,
    coin = 4,
    money = 5,
    life = 6,
    yellowHeart = 7,
    magnifier = 8,
    paintBucket = 9,
    colorBomb = 10,
    hammer = 11,
    landmine = 12,
    aimLine = 13,
    threeBombs = 14,
    star = 15,
    energy = 16,
    gainBomb = 17,
    gainRocket = 18,
    boomerang = 19,
    turretcChip = 20,
    turretcChipFrog = 21,
    turretcChipScarab = 22,
    turretcChipHolyEagle = 23,
    turretcChipCannon = 24,
    turretcChipCrossbow = 25,
    turretcChipButterfly = 26,
    turretFrog = 27,
    turretScarab = 28,
    turretHolyEagle = 29,
    turretCannon = 30,
    turretCrossbow = 31,
    turretButterfly = 32,
    crown = 33,
    shield = 34,
    energyBag = 35,
    drill = 36,
    colorBall = 37,
    minerClaw = 38,
    avatarCat = 39,
};

// The text sent to the SDK: the member name; empty for a value outside the list.
std::string_view QVCName(QVCResType v);
constexpr int QVCResTypeCount = 40;
