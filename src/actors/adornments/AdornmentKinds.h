#pragma once
// The adornment kinds the level element keeps in side lists and asks questions of.
// TODO(BearItem): the scene behaviour of the bear tricks, the mole boss's skills, the pirate
// bucket's knives, drift ships and stone tablets comes with those kinds; the state the level
// reads is here with neutral answers.
#include "actors/BaseAdornment.h"
#include "actors/adornments/SceneSnow.h"
#include "core/BallVo.h"

class BearItem final : public BaseAdornment {
public:
    BearItem() : BaseAdornment("BearItem") {}
    // Balls of the style the bear still wants.
    int CollectBallCount(BallStyle /*style*/) const { return 0; }
    // Whether the bear still needs balls given the counts on the tracks.
    bool TargetBall() const { return false; }
};

class DiglettAdornment final : public BaseAdornment {
public:
    DiglettAdornment() : BaseAdornment("DiglettAdornment") {}
    void UpdateSkill(int skillId, bool /*isFirst*/) { this->skillId = skillId; }
    int skillId = 0;
};

class ScenePirateBucket final : public BaseAdornment {
public:
    ScenePirateBucket() : BaseAdornment("ScenePirateBucket") {}
    bool IsContinue(int /*knivesOnTracks*/) const { return false; }
};

class SceneDriftShip final : public BaseAdornment {
public:
    SceneDriftShip() : BaseAdornment("SceneDriftShip") {}
    bool isFly = false;
};

class SceneStele final : public BaseAdornment {
public:
    SceneStele() : BaseAdornment("SceneStele") {}
    bool StyleIsNeed(BallStyle /*style*/) const { return false; }
};
