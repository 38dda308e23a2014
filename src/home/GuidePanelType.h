#pragma once
// The new elements an intro card (and the in-level element list) explains, and what each shows:
// its description and name texts and the skin and animation of its model.
#include <string>

#include "platform/engine/Math.h"

enum class GuidePanelType : int {
    Vine = 0,
    Boss = 1,
    Stone = 2,
    Sand = 3,
    Cloud = 4,
    Snow = 5,
    Lava = 6,
    SwitchTower = 7,
    Chain = 8,
    Discolour = 9,
    Diamonds = 10,
    Bubble = 11,
    Shell = 12,
    SwitchBall = 13,
    Sprite = 14,
    Crystall = 15,
    Ghost = 16,
    Barrel = 17,
    Mole = 18,
    Grass = 19,
    Ice = 20,
    Honeycomb = 21,
    Wood = 22,
    Cupid = 23,
    Sky = 24,
    Hudie = 25,
    Owl = 26,
    Machine = 27,
    Magnet = 28,
    Gold = 29,
    GunBall = 30,
    CandyPaper = 31,
    Oreo = 32,
    MagicHat = 33,
    BlindBox = 34,
    DinosaurEgg = 35,
    Fish = 36,
    Chomper = 37,
    Bottle = 38,
    Chameleon = 39,
    Circle = 40,
    SpotOut = 41,
    FireBall = 42,
    CrownBall = 43,
    DragonBall = 44,
    ChristmasBox = 45,
    ChristmasSock = 46,
    Octopus = 47,
    BuldBall = 48,
    GingerManBall = 49,
    VineSpriteBall = 50,
    GemDiscolour = 51,
    SpineStone = 52,
    SceneStone = 53,
    CatBall = 54,
    CatMiner = 55,
    SnowBall = 56,
    Peekaboo = 57,
    PirateBucket = 58,
    DriftBottle = 59,
    TowerMirror = 60,
    DartsBall = 61,
    OnigiriBall = 62,
    NinjaDogBall = 63,
    CycloneNinja = 64,
    PumpkinBall = 65,
    Tombstone = 66,
    Cobweb = 67,
    Guardball = 89
};

struct GuidePanelEntry {
    std::string desc;  // language key name of the description
    std::string name;  // language key name of the element's name (list rows only)
    std::string skin;
    std::string animation;
};

// The type's catalogue entry; empty texts and names for a type without one.
const GuidePanelEntry& GuidePanelCatalogue(GuidePanelType type);
// What the element's model shows until its skeleton's art exists: the ball's own picture where
// the element is a ball that has one, the cover's picture where it is a cover laid over balls,
// the boss's or the shooter's picture, else a plain ball in a colour of the element's own.
struct GuideElementLook {
    std::string sprite;
    plat::Color tint = plat::Color::white();
};
GuideElementLook GuideElementPicture(GuidePanelType type);
// Types shown on the card with the second model (their list rows show nothing).
bool GuidePanelUsesSecondModel(GuidePanelType type);
