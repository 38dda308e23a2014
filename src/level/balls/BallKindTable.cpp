#include "level/balls/BallKindTable.h"

#include <array>

#include "core/ObjectPool.h"
#include "level/balls/NormalBall.h"
#include "level/balls/kinds/BlindBoxBall.h"
#include "level/balls/kinds/BombBall.h"
#include "level/balls/kinds/BoomerangBall.h"
#include "level/balls/kinds/BubbleBall.h"
#include "level/balls/kinds/CloudBall.h"
#include "level/balls/kinds/ColoursBall.h"
#include "level/balls/kinds/CycloneNinjaDog.h"
#include "level/balls/kinds/DartsBall.h"
#include "level/balls/kinds/DiglettBall.h"
#include "level/balls/kinds/DiglettEliteBall.h"
#include "level/balls/kinds/EnergyBall.h"
#include "level/balls/kinds/FireBall.h"
#include "level/balls/kinds/FlashBall.h"
#include "level/balls/kinds/GainBombBall.h"
#include "level/balls/kinds/GainRocketBall.h"
#include "level/balls/kinds/HoneycombBall.h"
#include "level/balls/kinds/MiniBomb.h"
#include "level/balls/kinds/MoleBall.h"
#include "level/balls/kinds/NinjaDogBall.h"
#include "level/balls/kinds/ReverseBall.h"
#include "level/balls/kinds/SpriteBall.h"
#include "level/balls/kinds/VineSpriteBall.h"
// Obstacle kinds of the chain.
#include "level/balls/kinds/Barrel2Ball.h"
#include "level/balls/kinds/BarrelBall.h"
#include "level/balls/kinds/ChristmasBoxBall.h"
#include "level/balls/kinds/CircleBall.h"
#include "level/balls/kinds/CrownBall.h"
#include "level/balls/kinds/CrystalBall.h"
#include "level/balls/kinds/CupidBow.h"
#include "level/balls/kinds/CupidLove.h"
#include "level/balls/kinds/DesertStoneBall.h"
#include "level/balls/kinds/DiamondsBall.h"
#include "level/balls/kinds/DinosaurEggBall.h"
#include "level/balls/kinds/DiscolourBall.h"
#include "level/balls/kinds/FishBall.h"
#include "level/balls/kinds/FishMinerBall.h"
#include "level/balls/kinds/GemDiscolour.h"
#include "level/balls/kinds/GhostBall.h"
#include "level/balls/kinds/GoldBall.h"
#include "level/balls/kinds/GrassBall.h"
#include "level/balls/kinds/GuardBall.h"
#include "level/balls/kinds/JokerBall.h"
#include "level/balls/kinds/KingGuardBall.h"
#include "level/balls/kinds/Lava2Ball.h"
#include "level/balls/kinds/LavaBall.h"
#include "level/balls/kinds/MagnetBlue.h"
#include "level/balls/kinds/MagnetRed.h"
#include "level/balls/kinds/OreoBall.h"
#include "level/balls/kinds/Owl1Ball.h"
#include "level/balls/kinds/Owl2Ball.h"
#include "level/balls/kinds/Owl3Ball.h"
#include "level/balls/kinds/SandBall.h"
#include "level/balls/kinds/ShellBall.h"
#include "level/balls/kinds/SkyBall.h"
#include "level/balls/kinds/SpineStoneBall.h"
#include "level/balls/kinds/StoneBall.h"
#include "level/balls/kinds/WhiteCloudBall.h"
#include "level/balls/kinds/WoolBall.h"
// Rolling food.
#include "level/balls/kinds/BadFoodBall.h"
#include "level/balls/kinds/FoodBall.h"
#include "level/balls/kinds/JellyBall.h"
// Balls that open for a while.
#include "level/balls/kinds/ChomperBall.h"
#include "level/balls/kinds/DragonEyesBall.h"
// Balls that act on the rest of the level.
#include "level/balls/kinds/GingerBall.h"
#include "level/balls/kinds/GunBall.h"
// Machine parts and festive balls.
#include "level/balls/kinds/BuldBall.h"
#include "level/balls/kinds/MachineBall.h"
// The magic hat and the cat box, the octopus and the ginger man, stockings, potions and egg boxes.
#include "level/balls/kinds/BottleBall.h"
#include "level/balls/kinds/ChristmasBall.h"
#include "level/balls/kinds/EggBoxBall.h"
#include "level/balls/kinds/GingerManBall.h"
#include "level/balls/kinds/MagicHatBall.h"
#include "level/balls/kinds/OctopusBall.h"
#include "level/balls/kinds/PeekabooBall.h"
// Layered balls and the collect balls of scene objects.
#include "level/balls/kinds/DartboardBall.h"
#include "level/balls/kinds/DriftBottleBall.h"
#include "level/balls/kinds/KnifeBall.h"
#include "level/balls/kinds/OnigiriBall.h"
#include "level/balls/kinds/PumpkinBall.h"

namespace {
template <typename T>
BaseBall* FromPool() {
    return ObjectPool<T>::Get();
}

// Every ball kind has its row; the styles without one (the colours, and the styles that name scene
// objects and targets rather than balls: SceneSnow, Praise, Fish, Bear...) make ordinary balls.
constexpr auto kKinds = std::to_array<BallKindTable::Kind>({
    {BallStyle::Boomerang, "BoomerangBall", &FromPool<BoomerangBall>},
    {BallStyle::GainBomb, "GainBombBall", &FromPool<GainBombBall>},
    {BallStyle::GainRocket, "GainRocketBall", &FromPool<GainRocketBall>},
    {BallStyle::ColoursBall, "ColoursBall", &FromPool<ColoursBall>},
    {BallStyle::Energy, "EnergyBall", &FromPool<EnergyBall>},
    {BallStyle::Bomb, "BombBall", &FromPool<BombBall>},
    {BallStyle::DartsBall, "DartsBall", &FromPool<DartsBall>},
    // Moles, the mini bomb, lightning ball and surprise box, the spirits, the ninja dogs.
    {BallStyle::Mole, "MoleBall", &FromPool<MoleBall>},
    {BallStyle::DiglettBall, "DiglettBall", &FromPool<DiglettBall>},
    {BallStyle::DiglettEliteBall, "DiglettEliteBall", &FromPool<DiglettEliteBall>},
    {BallStyle::MiniBomb, "MiniBomb", &FromPool<MiniBomb>},
    {BallStyle::FlashBall, "FlashBall", &FromPool<FlashBall>},
    {BallStyle::BlindBox, "BlindBoxBall", &FromPool<BlindBoxBall>},
    {BallStyle::Sprite, "SpriteBall", &FromPool<SpriteBall>},
    {BallStyle::Honeycomb, "HoneycombBall", &FromPool<HoneycombBall>},
    {BallStyle::ReverseBall, "ReverseBall", &FromPool<ReverseBall>},
    {BallStyle::FireBall, "FireBall", &FromPool<FireBall>},
    {BallStyle::VineSprite, "VineSpriteBall", &FromPool<VineSpriteBall>},
    {BallStyle::NinjaDogBall, "NinjaDogBall", &FromPool<NinjaDogBall>},
    {BallStyle::CycloneNinjaDog, "CycloneNinjaDog", &FromPool<CycloneNinjaDog>},
    // Obstacle kinds of the chain: colour changers, staged statues and pots, neighbour-run
    // obstacles, wool, claw targets and stones, colour-gated, joined pieces, guards and crowns.
    {BallStyle::Discolour, "DiscolourBall", &FromPool<DiscolourBall>},
    {BallStyle::JokerBall, "JokerBall", &FromPool<JokerBall>},
    {BallStyle::Barrel, "BarrelBall", &FromPool<BarrelBall>},
    {BallStyle::Barrel2, "Barrel2Ball", &FromPool<Barrel2Ball>},
    {BallStyle::Owl1, "Owl1Ball", &FromPool<Owl1Ball>},
    {BallStyle::Owl2, "Owl2Ball", &FromPool<Owl2Ball>},
    {BallStyle::Owl3, "Owl3Ball", &FromPool<Owl3Ball>},
    {BallStyle::CircleBall, "CircleBall", &FromPool<CircleBall>},
    {BallStyle::DinosaurEgg, "DinosaurEggBall", &FromPool<DinosaurEggBall>},
    {BallStyle::SpineStone, "SpineStoneBall", &FromPool<SpineStoneBall>},
    {BallStyle::Lava, "LavaBall", &FromPool<LavaBall>},
    {BallStyle::Lava2, "Lava2Ball", &FromPool<Lava2Ball>},
    {BallStyle::Diamonds, "DiamondsBall", &FromPool<DiamondsBall>},
    {BallStyle::Shell, "ShellBall", &FromPool<ShellBall>},
    {BallStyle::Crystall, "CrystalBall", &FromPool<CrystalBall>},
    {BallStyle::WoolBall, "WoolBall", &FromPool<WoolBall>},
    {BallStyle::Stone, "StoneBall", &FromPool<StoneBall>},
    {BallStyle::GoldBall, "GoldBall", &FromPool<GoldBall>},
    {BallStyle::DesertStone, "DesertStoneBall", &FromPool<DesertStoneBall>},
    {BallStyle::ChristmasBox, "ChristmasBoxBall", &FromPool<ChristmasBoxBall>},
    {BallStyle::FishBall, "FishMinerBall", &FromPool<FishMinerBall>},
    {BallStyle::Sky, "SkyBall", &FromPool<SkyBall>},
    {BallStyle::GemDiscolour, "GemDiscolour", &FromPool<GemDiscolour>},
    {BallStyle::CupidBow, "CupidBow", &FromPool<CupidBow>},
    {BallStyle::CupidLove, "CupidLove", &FromPool<CupidLove>},
    {BallStyle::MagnetBlue, "MagnetBlue", &FromPool<MagnetBlue>},
    {BallStyle::MagnetRed, "MagnetRed", &FromPool<MagnetRed>},
    {BallStyle::OreoBall, "OreoBall", &FromPool<OreoBall>},
    {BallStyle::OreoOneBall, "OreoBall", &FromPool<OreoBall>},
    {BallStyle::FishBall0, "FishBall", &FromPool<FishBall>},
    {BallStyle::FishBall1, "FishBall", &FromPool<FishBall>},
    {BallStyle::FishBall2, "FishBall", &FromPool<FishBall>},
    {BallStyle::GuardBall, "GuardBall", &FromPool<GuardBall>},
    {BallStyle::CrownBall, "CrownBall", &FromPool<CrownBall>},
    {BallStyle::KingGuardBall, "KingGuardBall", &FromPool<KingGuardBall>},
    {BallStyle::KingGuardBall2, "KingGuardBall", &FromPool<KingGuardBall>},
    // Balls that give way to shots rather than to runs.
    {BallStyle::Sand, "SandBall", &FromPool<SandBall>},
    {BallStyle::Grass, "GrassBall", &FromPool<GrassBall>},
    {BallStyle::Bubble, "BubbleBall", &FromPool<BubbleBall>},
    {BallStyle::Cloud, "CloudBall", &FromPool<CloudBall>},
    {BallStyle::Ghost, "GhostBall", &FromPool<GhostBall>},
    {BallStyle::WhiteCloud, "WhiteCloudBall", &FromPool<WhiteCloudBall>},
    // Rolling food: it rides to the track end, where the end hole's food target eats it.
    {BallStyle::DonutBall, "FoodBall", &FromPool<FoodBall>},
    {BallStyle::BreadBall, "FoodBall", &FromPool<FoodBall>},
    {BallStyle::CakeBall, "FoodBall", &FromPool<FoodBall>},
    {BallStyle::JellyBall, "JellyBall", &FromPool<JellyBall>},
    {BallStyle::BadDonutBall, "BadFoodBall", &FromPool<BadFoodBall>},
    {BallStyle::BadBreadBall, "BadFoodBall", &FromPool<BadFoodBall>},
    {BallStyle::BadCakeBall, "BadFoodBall", &FromPool<BadFoodBall>},
    {BallStyle::BadJellyBall, "BadFoodBall", &FromPool<BadFoodBall>},
    // Balls that open for a while when a clear reaches them, and must be hit again while open.
    {BallStyle::ChomperBall, "ChomperBall", &FromPool<ChomperBall>},
    {BallStyle::DragonEyes, "DragonEyesBall", &FromPool<DragonEyesBall>},
    // The gun ball that becomes a gun, and the ginger man's ginger ball.
    {BallStyle::GunBall, "GunBall", &FromPool<GunBall>},
    {BallStyle::GingerBall, "GingerBall", &FromPool<GingerBall>},
    // Machine parts and festive balls.
    {BallStyle::Machine, "MachineBall", &FromPool<MachineBall>},
    {BallStyle::BuldBall, "BuldBall", &FromPool<BuldBall>},
    // The magic hat and the cat box, the octopus and the ginger man, stockings, potions and egg
    // boxes.
    {BallStyle::MagicHatBall, "MagicHatBall", &FromPool<MagicHatBall>},
    {BallStyle::Peekaboo, "PeekabooBall", &FromPool<PeekabooBall>},
    {BallStyle::OctopusBall, "OctopusBall", &FromPool<OctopusBall>},
    {BallStyle::GingerManBall, "GingerManBall", &FromPool<GingerManBall>},
    {BallStyle::ChristmasBall, "ChristmasBall", &FromPool<ChristmasBall>},
    {BallStyle::BottleBall, "BottleBall", &FromPool<BottleBall>},
    {BallStyle::EggBox, "EggBoxBall", &FromPool<EggBoxBall>},
    // Layered balls and the collect balls of scene objects.
    {BallStyle::OnigiriBall, "OnigiriBall", &FromPool<OnigiriBall>},
    {BallStyle::PumpkinBall, "PumpkinBall", &FromPool<PumpkinBall>},
    {BallStyle::DriftBottle, "DriftBottleBall", &FromPool<DriftBottleBall>},
    {BallStyle::FlyKnife, "KnifeBall", &FromPool<KnifeBall>},
    {BallStyle::DartboardBall, "DartboardBall", &FromPool<DartboardBall>},
    {BallStyle::None, "NormalBall", &FromPool<NormalBall>},
});

struct Needs {
    BallStyle style;
    size_t count;
};
// Kinds whose saved or authored state spans several entries, all read together.
constexpr std::array<Needs, 7> kParams{{
    {BallStyle::Mole, 2},      // type, speed scale
    {BallStyle::Crystall, 4},  // both side colours and whether each side is cleared
    {BallStyle::BlindBox, 2},  // the surprise kind, its frame
    // The elite mole, as the mole adornment makes it.
    {BallStyle::DiglettEliteBall, 2},  // helmet, speed scale
    // Machine parts and festive balls.
    {BallStyle::Machine, 3},  // role, part index, auto
    // Stockings and egg boxes.
    {BallStyle::ChristmasBall, 3},  // the three flight colours
    {BallStyle::EggBox, 3},         // the three egg colours
}};
}  // namespace

const BallKindTable::Kind* BallKindTable::Find(BallStyle style) {
    for (const Kind& k : kKinds)
        if (k.style == style && style != BallStyle::None) return &k;
    return nullptr;
}

BaseBall* BallKindTable::Get(BallStyle style) {
    const Kind* k = Find(style);
    return k ? k->get() : ObjectPool<NormalBall>::Get();
}

const char* BallKindTable::ClassName(BallStyle style) {
    const Kind* k = Find(style);
    return k ? k->className : "NormalBall";
}

size_t BallKindTable::ParamsNeeded(BallStyle style) {
    for (const Needs& n : kParams)
        if (n.style == style) return n.count;
    return 0;
}
