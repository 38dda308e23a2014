#pragma once
// The adornment kinds the level element keeps in side lists and asks questions of.
// TODO(BearItem): the scene behaviour of the bear tricks comes with that kind; the state the
// level reads is here with a neutral answer. The mole boss, the pirate barrel, the drift ship
// and the stone tablet have their own classes.
#include "actors/BaseAdornment.h"
#include "actors/adornments/SceneSnow.h"
#include "core/BallVo.h"
#include "level/scene/DiglettAdornment.h"
#include "level/scene/SceneDriftShip.h"
#include "level/scene/ScenePirateBucket.h"
#include "level/scene/SceneStele.h"

class BearItem final : public BaseAdornment {
public:
    BearItem() : BaseAdornment("BearItem") {}
    // Balls of the style the bear still wants.
    int CollectBallCount(BallStyle /*style*/) const { return 0; }
    // Whether the bear still needs balls given the counts on the tracks.
    bool TargetBall() const { return false; }
};
