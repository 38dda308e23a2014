#include "level/balls/BallKindTable.h"

#include <array>

#include "core/ObjectPool.h"
#include "level/balls/NormalBall.h"
#include "level/balls/kinds/BombBall.h"
#include "level/balls/kinds/BoomerangBall.h"
#include "level/balls/kinds/BubbleBall.h"
#include "level/balls/kinds/CloudBall.h"
#include "level/balls/kinds/ColoursBall.h"
#include "level/balls/kinds/DartsBall.h"
#include "level/balls/kinds/EnergyBall.h"
#include "level/balls/kinds/GainBombBall.h"
#include "level/balls/kinds/GainRocketBall.h"
#include "level/balls/kinds/GhostBall.h"
#include "level/balls/kinds/GrassBall.h"
#include "level/balls/kinds/SandBall.h"
#include "level/balls/kinds/WhiteCloudBall.h"

namespace {
template <typename T>
BaseBall* FromPool() {
    return ObjectPool<T>::Get();
}

// TODO(BallKinds): the other special kinds (stones, food, covers' hosts, bosses' balls...) get
// their rows as their classes are built; until then they play as ordinary balls.
constexpr std::array<BallKindTable::Kind, 14> kKinds{{
    {BallStyle::Boomerang, "BoomerangBall", &FromPool<BoomerangBall>},
    {BallStyle::GainBomb, "GainBombBall", &FromPool<GainBombBall>},
    {BallStyle::GainRocket, "GainRocketBall", &FromPool<GainRocketBall>},
    {BallStyle::ColoursBall, "ColoursBall", &FromPool<ColoursBall>},
    {BallStyle::Energy, "EnergyBall", &FromPool<EnergyBall>},
    {BallStyle::Bomb, "BombBall", &FromPool<BombBall>},
    {BallStyle::DartsBall, "DartsBall", &FromPool<DartsBall>},
    {BallStyle::None, "NormalBall", &FromPool<NormalBall>},
    // Balls that give way to shots rather than to runs.
    {BallStyle::Sand, "SandBall", &FromPool<SandBall>},
    {BallStyle::Grass, "GrassBall", &FromPool<GrassBall>},
    {BallStyle::Bubble, "BubbleBall", &FromPool<BubbleBall>},
    {BallStyle::Cloud, "CloudBall", &FromPool<CloudBall>},
    {BallStyle::Ghost, "GhostBall", &FromPool<GhostBall>},
    {BallStyle::WhiteCloud, "WhiteCloudBall", &FromPool<WhiteCloudBall>},
}};

struct Needs {
    BallStyle style;
    size_t count;
};
// Kinds whose saved or authored state spans several entries, all read together.
constexpr std::array<Needs, 3> kParams{{
    {BallStyle::Mole, 2},      // type, speed scale
    {BallStyle::Crystall, 4},  // both side colours and whether each side is cleared
    {BallStyle::BlindBox, 2},  // the surprise kind, its frame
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
