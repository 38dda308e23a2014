#pragma once
// The adornment kinds the level element keeps in side lists and asks questions of.
#include "actors/BaseAdornment.h"
#include "actors/adornments/SceneSnow.h"
#include "core/BallVo.h"
#include "level/scene/BearItem.h"
#include "level/scene/DiglettAdornment.h"
#include "level/scene/SceneDriftShip.h"
#include "level/scene/ScenePirateBucket.h"
#include "level/scene/SceneStele.h"
