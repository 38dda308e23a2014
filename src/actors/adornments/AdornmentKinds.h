#pragma once
// The adornment kinds the level element keeps in side lists and asks questions of.
// TODO(DiglettAdornment): the mole boss's skills, the pirate bucket's knives, drift ships and
// stone tablets come with those kinds; the state the level reads is here with neutral answers.
#include "actors/BaseAdornment.h"
#include "actors/adornments/SceneSnow.h"
#include "core/BallVo.h"
#include "level/scene/BearItem.h"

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
