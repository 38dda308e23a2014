/*
 * Answers two lookups for an element type: its texts and model animation, and the picture that
 * represents it. The texts come from a fixed table, with one empty entry shared by types that have
 * no row. The picture is searched in falling order of preference: ball table, cover table, a few
 * fixed pictures, and last a plain ball tinted from a hash. The hash reads the skin name from the
 * first lookup, so renaming a skin there can change the colour of an element that reaches this
 * last step.
 */
#include "home/GuidePanelType.h"

#include <string_view>
#include <unordered_map>

#include "platform/store/Sprites.h"

// The table is built on the first call and lives until the program ends, so callers may hold on to
// the returned reference. Each row gives description, name, skin and animation in that order. Skin
// and animation may differ: 45 has a skin of its own but shares the animation name "kuanggong"
// with 29.
const GuidePanelEntry& GuidePanelCatalogue(GuidePanelType type) {
    static const std::unordered_map<int, GuidePanelEntry> kRows = {
        {0, {"Tutorial_CirrusBall", "Element_vine", "tengmanqiu", "tengmanqiu"}},
        {1, {"Tutorial_BOSS", "", "boss", "boss"}},
        {2, {"Tutorial_stoneball", "Element_stone", "shitouqiu", "shitouqiu"}},
        {3, {"Tutorial_sandball", "Element_sandball", "shaqiu", "shaqiu"}},
        {4, {"Tutorial_cloudball", "Element_cloudball", "yunqiu", "yunqiu"}},
        {5, {"Tutorial_snowball", "Element_snowball", "xueqiu", "xueqiu"}},
        {6, {"Tutorial_fireball", "Element_lavaball", "rongyanqiu", "rongyanqiu"}},
        {7, {"Tutorial_CannoSwitch", "", "towerchange", "Idle"}},
        {8, {"Tutorial_Cahianball", "Element_chainball", "suolianqiu", "suolianqiu"}},
        {9, {"Tutorial_colourball", "Element_colorball", "bianseqiu", "bianseqiu"}},
        {10, {"Tutorial_Diamondball", "Element_diamond", "zuanshiqiu", "zuanshiqiu"}},
        {11, {"Tutorial_Bubbleball", "Element_bubble", "paopaoqiu", "paopaoqiu"}},
        {12, {"Tutorial_shellball", "Element_shell", "beike", "beike"}},
        {13, {"Tutorial_LG_SwitchBallText", "", "colorchange", "colorchange"}},
        {14, {"Tutorial_FairyBall", "Element_fairyball", "jinglingqiu", "jinglingqiu"}},
        {15, {"Tutorial_crystalball", "Element_crystalball", "kuangmai", "kuangmai"}},
        {16, {"Tutorial_ghostball", "Element_ghost", "youlingqiu", "youlingqiu"}},
        {17, {"Tutorial_barrelball", "Element_barrelball", "mutong", "mutong"}},
        {18, {"Tutorial_mouse", "Element_mole", "laoshu", "laoshu"}},
        {19, {"Tutorial_grassball", "Element_grassball", "caoqiu", "caoqiu"}},
        {20, {"Tutorial_iceball", "Element_iceball", "bingqiu", "bingqiu"}},
        {21, {"Tutorial_honeycomb", "Element_honeycomb", "fengchao", "fengchao"}},
        {22, {"Tutorial_log", "Element_log", "guntong", "guntong"}},
        {23, {"Tutorial_Cupid", "Element_cupid", "chuanxin", "chuanxin"}},
        {24, {"Tutorial_flower", "Element_flower", "flower", "flower"}},
        {25, {"Tutorial_butterfly", "Element_butterfly", "hudie", "hudie"}},
        {26, {"Tutorial_EagleStatue", "Element_eaglestatue", "shixiang", "shixiang"}},
        {27, {"Tutorial_Parts", "Element_parts", "jixieqiu", "jixieqiu"}},
        {28, {"Tutorial_Magnets", "Element_magnets", "citie", "citie"}},
        {29, {"Tutorial_Miner", "Element_golds", "kuanggong", "kuanggong"}},
        {30, {"Tutorial_GunBag", "Element_gunbag", "gunball", "gunball"}},
        {31, {"Tutorial_Candy", "Element_candy", "tangguoqiu", "tangguoqiu"}},
        {32, {"Tutorial_Oreo", "Element_Oreo", "olio", "olio"}},
        {33, {"Tutorial_RabbitHat", "Element_rabbithat", "rabbit", "rabbit"}},
        {34, {"Tutorial_ClownBox", "Element_ClownBox", "jokerbox", "jokerbox"}},
        {35, {"Tutorial_DinosaurNest", "Element_DinosaurNest", "dragoneggs", "dragoneggs"}},
        {36, {"Tutorial_FossilFish", "Element_FossilFish", "huashi", "huashi"}},
        {37, {"Tutorial_PiranhaPlant", "Element_PiranhaPlant", "shirenhua", "shirenhua"}},
        {38, {"Tutorial_MagicPotion", "Element_MagicPotion", "magicglass", "magicglass"}},
        {39, {"Chameleon_tutorialtext", "Element_Chameleon", "chameleon", "chameleon"}},
        {40, {"Tutorial_ClayPot", "Element_ClayPot", "vase", "vase"}},
        {41, {"Tutorial_SecretPot", "Element_SecretPot", "moreballs", "moreballs"}},
        {42, {"Tutorial_FlameSpirit", "Element_FlameSpirit", "firesprite", "firesprite"}},
        {43, {"Tutorial_Crown", "Element_Crown", "crownball", "crownball"}},
        {44, {"Tutorial_Dragon", "Element_Dragon", "babydragon", "babydragon"}},
        {45, {"Tutorial_Santa", "Element_Santa", "kuanggongshengdan", "kuanggong"}},
        {46, {"Tutorial_Socks", "Element_Socks", "wazi", "wazi"}},
        {47, {"Tutorial_Octopus", "Element_Octopus", "zhangyuqiu", "zhangyuqiu"}},
        {48, {"Tutorial_MerryLights", "Element_MerryLights", "buldball", "buldball"}},
        {49, {"Tutorial_GingerbreadMan", "Element_GingerbreadMan", "cracker", "cracker"}},
        {50, {"Tutorial_VineSpirit", "Element_VineSpirit", "seed", "seed"}},
        {51, {"Tutorial_Ore", "Element_Ore", "baoshi", "baoshi"}},
        {52, {"Tutorial_RagingStone", "Element_RagingStone", "angrystone", "angrystone"}},
        {53, {"Tutorial_StoneTablet", "Element_StoneTablet", "cubesteins", "cubesteins"}},
        {54, {"Tutorial_YarnBall", "Element_YarnBall", "catblock", "catblock"}},
        {55, {"Tutorial_Cat", "Element_Cat", "catshooter", "catshooter"}},
        {56, {"Tutorial_SnowMan", "Element_Snowman", "snowman", "snowman"}},
        {57, {"Tutorial_CatBox", "Element_CatBox", "catball", "catball"}},
        {58, {"Tutorial_PirateBucket", "Element_PirateBucket", "bucketpirate", "bucketpirate"}},
        {59, {"Tutorial_TreasureMap", "Element_TreasureMap", "driftingbottle", "driftingbottle"}},
        {60, {"Tutorial_PirateCannon", "Element_PirateCannon", "towerpirate", "towerpirate"}},
        {61, {"Tutorial_ShurikenTarget", "Element_ShurikenTarget", "shuriken", "shuriken"}},
        {62, {"Tutorial_Onigiri", "Element_Onigiri", "riceball", "riceball"}},
        {63, {"Tutorial_NinjaDog", "Element_NinjaDog", "ninjadog", "ninjadog"}},
        {64, {"Tutorial_UzumakiNinja", "Element_UzumakiNinja", "ninja", "ninja"}},
        {65, {"Tutorial_Pumpkin", "Element_Pumpkin", "pumpkinball", "pumpkinball"}},
        {66, {"Tutorial_Gravestone", "Element_Gravestone", "shibei", "shibei"}},
        {67, {"Tutorial_SpiderWeb", "Element_SpiderWeb", "spidersilk", "spidersilk"}},
        {89, {"Tutorial_Guard", "Element_Guard", "Guardball", "Guardball"}},
    };
    // One shared empty entry, so an unknown type still gets a valid reference. Type 70, for
    // example, has no row and receives four empty strings.
    static const GuidePanelEntry kNone;
    auto it = kRows.find(static_cast<int>(type));
    return it == kRows.end() ? kNone : it->second;
}

// The card asks this to decide which of its two models to activate; types 7 and 13 answer true.
bool GuidePanelUsesSecondModel(GuidePanelType type) {
    return type == GuidePanelType::SwitchTower || type == GuidePanelType::SwitchBall;
}

namespace {
// Links an element type to up to two candidate pictures. The style number is tried first and the
// kind name second, so a row can name both and the kind serves when the numbered picture does not
// exist.
struct ElementBall {
    int type;
    int style;              // the ball's style number, or -1
    // The view does not own its text, so it must point at something that lives as long as the
    // table, as a string literal does.
    std::string_view kind;  // the ball kind's picture name, or empty
};
// The elements that are balls of the chain, with the pictures their balls are drawn with.
constexpr ElementBall kElementBalls[] = {{2, 101, ""},
                                         {3, 103, ""},
                                         {4, 116, "SkyBall"},
                                         {6, 104, ""},
                                         {9, 107, "DiscolourBall"},
                                         {10, 108, "DiamondsBall"},
                                         {11, 109, ""},
                                         {12, 110, "ShellBall"},
                                         {14, 100, ""},
                                         {15, 112, "CrystalBall"},
                                         {16, 113, ""},
                                         {17, 114, "BarrelBall"},
                                         {18, 111, ""},
                                         {19, 120, ""},
                                         {21, 121, ""},
                                         {23, 122, "CupidBow"},
                                         {24, 125, "SkyBall"},
                                         {26, 126, "Owl1Ball"},
                                         {27, 129, "MachineBall"},
                                         {28, 130, "MagnetBlue"},
                                         {29, 132, "GoldBall"},
                                         {30, 133, "GunBall"},
                                         {32, 138, "OreoBall"},
                                         {33, 148, "MagicHatBall"},
                                         {34, 150, "JokerBall"},
                                         {35, 152, "DinosaurEggBall"},
                                         {36, 153, "FishBall"},
                                         {37, 156, "ChomperBall"},
                                         {38, 157, "BottleBall"},
                                         {42, 160, ""},
                                         {43, 164, "GuardBall"},
                                         {44, 165, "DragonEyesBall"},
                                         {45, 168, "ChristmasBoxBall"},
                                         {46, 167, "ChristmasBall"},
                                         {47, 166, "OctopusBall"},
                                         {48, 169, "BuldBall"},
                                         {49, 170, "GingerManBall"},
                                         {50, 172, ""},
                                         {51, 173, "GemDiscolourBall"},
                                         {52, 174, "SpineStoneBall"},
                                         {54, 175, "WoolBall"},
                                         {57, 177, "PeekabooBall"},
                                         {61, 182, "DartboardBall"},
                                         {62, 183, ""},
                                         {63, 184, ""},
                                         {66, 186, ""}};

// A cover has a single candidate picture. The ball table is read first, so a picture found there
// would hide a row for the same type here.
struct ElementCover {
    int type;
    std::string_view picture;  // under Scene/ExtraObstacle
};
// The elements that are covers laid over chain balls, with the pictures the covers are drawn with.
constexpr ElementCover kElementCovers[] = {{0, "vine_1"}, {5, "snow"},      {8, "chain_1"},  {20, "ice"},
                                           {25, "butterfly"}, {31, "Extra_7_0"}, {67, "cobweb"}};
}  // namespace

// Type 4 tries Ball/116.png, then Ball/Kinds/SkyBall.png; if neither exists it matches no cover
// and no fixed picture and ends as a tinted plain ball. A table match therefore does not guarantee
// a table picture. A value outside the enum is accepted too and reaches the last step.
GuideElementLook GuideElementPicture(GuidePanelType type) {
    const int t = static_cast<int>(type);
    for (const ElementBall& b : kElementBalls) {
        if (b.type != t) continue;
        if (b.style >= 0) {
            std::string ball = "Assets/Arts/Textures/Scene/Ball/" + std::to_string(b.style) + ".png";
            // Only the path is given, so the tint keeps its white default. A missing picture lets
            // the search go on.
            if (plat::Sprites::Exists(ball)) return {ball};
        }
        if (!b.kind.empty()) {
            std::string kind = "Assets/Arts/Textures/Scene/Ball/Kinds/" + std::string(b.kind) + ".png";
            if (plat::Sprites::Exists(kind)) return {kind};
        }
        // A type has at most one row, so the scan stops here; control goes on to the covers and
        // the steps after them.
        break;
    }
    // Type 5 has no ball row and finds "snow" here, giving ExtraObstacle/snow.png.
    for (const ElementCover& c : kElementCovers) {
        if (c.type != t) continue;
        std::string cover = "Assets/Arts/Textures/Scene/ExtraObstacle/" + std::string(c.picture) + ".png";
        if (plat::Sprites::Exists(cover)) return {cover};
        break;
    }
    // From here on the paths are returned without an existence test.
    if (type == GuidePanelType::Boss) return {"Assets/Arts/Textures/Single/EventIcon/Boss.png"};
    // Both types share one picture, although type 60 uses the card's first model and type 7 the
    // second.
    if (type == GuidePanelType::SwitchTower || type == GuidePanelType::TowerMirror)
        return {"Assets/Arts/Textures/UI/Collection/Tower_1.png"};
    // A plain ball in a colour drawn from the element's skin name, so that elements differ.
    const std::string& skin = GuidePanelCatalogue(type).skin;
    // An FNV-1a hash over the bytes: XOR one in, then multiply. Unsigned arithmetic wraps on
    // overflow, which the method relies on. The same name gives the same colour on every run,
    // while two names may still land on close colours.
    unsigned h = 2166136261u;
    // A type without a skin hashes its number as text, so type 70 feeds in "7" and "0". The
    // conditional makes a temporary string, which the range loop keeps alive until it ends.
    for (char c : skin.empty() ? std::to_string(t) : skin)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Maps one byte of the hash to 0.35 through 0.95, so no channel is fully dark or fully bright.
    // Byte 0 gives 0.35, 128 about 0.65 and 255 gives 0.95.
    auto part = [h](int shift) { return 0.35f + 0.6f * static_cast<float>((h >> shift) & 0xFF) / 255.0f; };
    // The first three channels take the lowest three bytes of the hash, lowest first; the fourth
    // channel is fixed at 1.
    return {"Assets/Arts/Textures/Scene/Ball/white_ball.png", {part(0), part(8), part(16), 1}};
}
