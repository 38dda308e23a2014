#include "level/balls/BallKindTable.h"

#include <array>

#include "core/ObjectPool.h"
#include "level/balls/NormalBall.h"
#include "level/balls/kinds/BlindBoxBall.h"
#include "level/balls/kinds/BombBall.h"
#include "level/balls/kinds/BoomerangBall.h"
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

namespace {
template <typename T>
BaseBall* FromPool() {
    return ObjectPool<T>::Get();
}

// TODO(BallKinds): the other special kinds (stones, food, covers' hosts, bosses' balls...) get
// their rows as their classes are built; until then they play as ordinary balls.
constexpr std::array<BallKindTable::Kind, 21> kKinds{{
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
    {BallStyle::None, "NormalBall", &FromPool<NormalBall>},
}};

struct Needs {
    BallStyle style;
    size_t count;
};
// Kinds whose saved or authored state spans several entries, all read together.
constexpr std::array<Needs, 4> kParams{{
    {BallStyle::Mole, 2},      // type, speed scale
    {BallStyle::Crystall, 4},  // both side colours and whether each side is cleared
    {BallStyle::BlindBox, 2},  // the surprise kind, its frame
    // The elite mole, as the mole adornment makes it.
    {BallStyle::DiglettEliteBall, 2},  // helmet, speed scale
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
