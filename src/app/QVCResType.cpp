/*
 * Turns a resource kind into its analytics text by using the enum's integer value as an index into
 * a constant table. The table order must therefore follow the enum's numbering.
 */
#include "app/QVCResType.h"

#include <array>

namespace {
// Position is the key: entry 4 is "coin" because QVCResType::coin is 4. An entry added or moved in
// one list needs the same change in the other.
constexpr std::array<std::string_view, 40> kNames = {
    "none",
    "video",
    "removeAdsStatus",
    "multiple",
    "coin",
    "money",
    "life",
    "yellowHeart",
    "magnifier",
    "paintBucket",
    "colorBomb",
    "hammer",
    "landmine",
    "aimLine",
    "threeBombs",
    "star",
    "energy",
    "gainBomb",
    "gainRocket",
    "boomerang",
    "turretcChip",
    "turretcChipFrog",
    "turretcChipScarab",
    "turretcChipHolyEagle",
    "turretcChipCannon",
    "turretcChipCrossbow",
    "turretcChipButterfly",
    "turretFrog",
    "turretScarab",
    "turretHolyEagle",
    "turretCannon",
    "turretCrossbow",
    "turretButterfly",
    "crown",
    "shield",
    "energyBag",
    "drill",
    "colorBall",
    "minerClaw",
    "avatarCat",
};
}  // namespace

std::string_view QVCName(QVCResType v) {
    auto i = static_cast<int>(v);
    // Both ends are tested because a cast can put any int into the enum: -1 and 40 both give the
    // empty view.
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(i)]
                                                         : std::string_view{};
}
