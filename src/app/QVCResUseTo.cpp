/*
 * Maps the reason of a spend to its analytics text through a constant table indexed by the enum's
 * integer value, so both must keep the same order.
 */
#include "app/QVCResUseTo.h"

#include <array>

namespace {
// Inserting a reason in the middle shifts the texts after it; entry 3 is "revive" only while
// QVCResUseTo::revive is 3.
constexpr std::array<std::string_view, 31> kNames = {
    "none",
    "levels",
    "dig",
    "revive",
    "buyCoinLimited",
    "buyReplayBOSS",
    "buyColorBomb",
    "buyHammer",
    "buyLandmine",
    "buyAimLine",
    "buyPaintBucket",
    "buyThreeBombs",
    "buyDrill",
    "buyMagnifier",
    "buyLife",
    "buyMuseum",
    "buyTurret",
    "buyTurretBox",
    "buyHouse",
    "buyReplayTemple",
    "buyReplayBird",
    "buyReplayPyramid",
    "buyReplaySnow",
    "crownExchange",
    "buyMiner",
    "buyMole",
    "buyClown",
    "buyShieldTemple",
    "buyChristmas",
    "shieldTempleUse",
    "createTeam",
};
}  // namespace

std::string_view QVCName(QVCResUseTo v) {
    auto i = static_cast<int>(v);
    // The range test runs first, so 31 or a negative value never reaches the array.
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(i)]
                                                         : std::string_view{};
}
