/*
 * Defines the value types that describe a ball on its way into a level. BallGenerator is filled
 * and changed first, then ToBallVo turns it into a BallVo, which may travel as an OptionalBallVo.
 * Copies of either record share one parameter vector through BallParams, so a write to it through
 * one shows in all of them.
 */
#pragma once
// How a ball is described before it enters a level: its kind (BallStyle, the numbers the level
// files store), the colour it matches as, and what it carries.
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The number decides the group a style falls into: IsColourStyle and IsSpecialStyle test the value
// alone, so a new style needs a number in the range whose treatment it should get. Existing
// numbers must stay, because level files hold them.
enum class BallStyle : int {
    None = -1,
    Orange = 0,
    Yellow = 1,
    Blue = 2,
    Red = 3,
    Green = 4,
    Purple = 5,
    White = 6,
    Sprite = 100,
    Stone = 101,
    Cloud = 102,
    Sand = 103,
    Lava = 104,
    Lava2 = 105,
    MiniBomb = 106,
    Discolour = 107,
    Diamonds = 108,
    Bubble = 109,
    Shell = 110,
    Mole = 111,
    Crystall = 112,
    Ghost = 113,
    Barrel = 114,
    Barrel2 = 115,
    WhiteCloud = 116,
    Boomerang = 117,
    GainBomb = 118,
    GainRocket = 119,
    Grass = 120,
    Honeycomb = 121,
    CupidBow = 122,
    CupidLove = 123,
    FlashBall = 124,
    Sky = 125,
    Owl1 = 126,
    Owl2 = 127,
    Owl3 = 128,
    Machine = 129,
    MagnetBlue = 130,
    MagnetRed = 131,
    GoldBall = 132,
    GunBall = 133,
    DonutBall = 134,
    BreadBall = 135,
    CakeBall = 136,
    JellyBall = 137,
    OreoBall = 138,
    BadDonutBall = 143,
    BadBreadBall = 144,
    BadCakeBall = 145,
    BadJellyBall = 146,
    OreoOneBall = 147,
    MagicHatBall = 148,
    DesertStone = 149,
    BlindBox = 150,
    EggBox = 151,
    DinosaurEgg = 152,
    FishBall0 = 153,
    FishBall1 = 154,
    FishBall2 = 155,
    ChomperBall = 156,
    BottleBall = 157,
    ColoursBall = 158,
    CircleBall = 159,
    FireBall = 160,
    DiglettBall = 161,
    DiglettEliteBall = 162,
    GuardBall = 163,
    CrownBall = 164,
    DragonEyes = 165,
    OctopusBall = 166,
    ChristmasBall = 167,
    ChristmasBox = 168,
    BuldBall = 169,
    GingerManBall = 170,
    GingerBall = 171,
    VineSprite = 172,
    GemDiscolour = 173,
    SpineStone = 174,
    WoolBall = 175,
    FishBall = 176,
    Peekaboo = 177,
    FlyKnife = 178,
    DriftBottle = 179,
    KingGuardBall = 180,
    KingGuardBall2 = 181,
    DartboardBall = 182,
    OnigiriBall = 183,
    NinjaDogBall = 184,
    PumpkinBall = 185,
    ReverseBall = 186,
    // From here on neither range test holds: Energy (200), Bomb (201) and JokerBall (9999) count
    // as neither colour nor special balls.
    Energy = 200,
    Bomb = 201,
    DartsBall = 202,
    CycloneNinjaDog = 9997,
    SpotOut = 9998,
    JokerBall = 9999,
    Butterfly = 10006,
    SceneSnow = 10007,
    Praise = 10008,
    Anger = 10009,
    Rabbit = 10010,
    TargetBlindBox = 10011,
    Bear = 10012,
    Fish = 10013,
    Stele = 10014,
    Pirate = 10015,
    ShipBox = 10016,
};

// 0 is a real prop (Slow) and -1 means none, so absence is a test against None, not against zero.
enum class ExtraPropType : int { None = -1, Slow = 0, Stop = 1, Back = 2, Bomb = 3 };

// Numbered on its own, apart from BallStyle: Butterfly is 6 here but 10006 there, so a cast
// between the two enums gives a different thing.
enum class ExtraObstacleType : int {
    None = -1,
    VineOneLayer = 0,
    VineTowLayer = 1,
    Snow = 2,
    ChainOneLayer = 3,
    ChainTowLayer = 4,
    Ice = 5,
    Butterfly = 6,
    CandyPaper = 7,
    Cobweb = 8
};

enum class SpecialCollectType : int { None = -1, Snowflake = 0 };

// Kind-specific parameters from the level data; shared (not copied) with the data they came from.
using BallParams = std::shared_ptr<std::vector<int>>;

// A colour ball is any style from 0 to 99, a special (obstacle) ball any style from 100 to 199.
inline bool IsColourStyle(BallStyle s) {
    // Accepts numbers without a name too: White (6) and 50 pass, None (-1) and Sprite (100) do
    // not.
    return static_cast<int>(s) >= 0 && static_cast<int>(s) <= 99;
}
inline bool IsSpecialStyle(BallStyle s) {
    return static_cast<int>(s) >= 100 && static_cast<int>(s) <= 199;
}

// Every enum field starts as None and both parameter pointers as null, so a default BallVo
// describes no ball; readers of extraParams must allow for null.
struct BallVo {
    BallStyle style = BallStyle::None;
    BallStyle clearStyle = BallStyle::None;
    ExtraPropType extraPropType = ExtraPropType::None;
    SpecialCollectType specialCollectType = SpecialCollectType::None;
    ExtraObstacleType extraObstacleType = ExtraObstacleType::None;
    BallStyle variantStyle = BallStyle::None;
    BallStyle variantClearStyle = BallStyle::None;
    BallParams variantExtraParams;
    BallParams extraParams;
    std::string name;

    BallVo() = default;
    // Note the argument order: obstacle before collectable, the wrapped-ball triple last.
    BallVo(BallStyle style_, BallStyle clearStyle_, ExtraPropType extraPropType_,
           ExtraObstacleType extraObstacleType_, SpecialCollectType specialCollectType_,
           BallParams extraParams_, std::string name_, BallStyle variantStyle_ = BallStyle::None,
           BallStyle variantClearStyle_ = BallStyle::None, BallParams variantExtraParams_ = nullptr)
        : style(style_),
          clearStyle(clearStyle_),
          extraPropType(extraPropType_),
          specialCollectType(specialCollectType_),
          extraObstacleType(extraObstacleType_),
          variantStyle(variantStyle_),
          variantClearStyle(variantClearStyle_),
          variantExtraParams(std::move(variantExtraParams_)),
          extraParams(std::move(extraParams_)),
          name(std::move(name_)) {}
};

// A ball handed out from a queue; empty when none is handed out now.
using OptionalBallVo = std::optional<BallVo>;

// Mutable working record of the queue builder.
struct BallGenerator {
    // The braces give value 0, not None: a default generator reads as Orange, Slow, VineOneLayer
    // and Snowflake. The constructors with arguments set all the enum fields; after the default
    // one, assign each field before calling ToBallVo.
    BallStyle style{};
    BallStyle clearStyle{};
    ExtraPropType extraPropType{};
    ExtraObstacleType extraObstacleType{};
    SpecialCollectType specialCollectType{};
    BallParams extraParams;

    BallGenerator() = default;
    BallGenerator(BallStyle style_, BallStyle clearStyle_, BallParams extraParams_)
        : style(style_),
          clearStyle(clearStyle_),
          extraPropType(ExtraPropType::None),
          extraObstacleType(ExtraObstacleType::None),
          specialCollectType(SpecialCollectType::None),
          extraParams(std::move(extraParams_)) {}
    // This form leaves extraParams null; the one above takes parameters and sets the three extras
    // to None.
    BallGenerator(BallStyle style_, BallStyle clearStyle_, ExtraPropType extraPropType_,
                  ExtraObstacleType extraObstacleType_, SpecialCollectType specialCollectType_)
        : style(style_),
          clearStyle(clearStyle_),
          extraPropType(extraPropType_),
          extraObstacleType(extraObstacleType_),
          specialCollectType(specialCollectType_) {}

    // The finished ball: no guide name, no wrapped ball.
    BallVo ToBallVo() const {
        // The obstacle goes before the collectable, as BallVo's constructor asks; they are
        // distinct enum types, so a swap would not compile.
        return BallVo(style, clearStyle, extraPropType, extraObstacleType, specialCollectType, extraParams,
                      "");
    }
};
