/*
 * Plain numbered lists that classify what an event reports; a payload sent without a value carries
 * the entry numbered 0.
 */
#pragma once
// Enumerations carried by event payloads. The numbers are the game's own and must not change.

enum class OpeningStage : int {
    Camera = 0,
    UI = 1,
    PropBombEffect = 2,
    PropBomb = 3,
    PropLandmine = 4,
    BossIn = 5,
    Dialogue = 6,
    Push = 7,
    TowerAnim = 8,
    Over = 9
};

enum class FailType : int { None = 0, NoStep = 1, ToEnd = 2, BadFood = 3, CycloneNinja = 4 };

enum class ClearType : int {
    Normal = 0,
    Combo = 1,
    Prop = 2,
    Space = 3,
    Stone = 4,
    Result = 5,
    Cupid = 6,
    Machine = 7,
    MachineMerge = 8,
    Gold = 9,
    AceClear = 10,
    Crown = 11,
    BuldBall = 12,
    Impact = 13
};

// Not interchangeable with ClearType: Normal and Combo agree, but Space is 2 here and 3 there, and
// Result is 7 against 5.
enum class ScoreType : int {
    Normal = 0,
    Combo = 1,
    Space = 2,
    Dis = 3,
    Step = 4,
    Push = 5,
    BossHurt = 6,
    Result = 7
};

enum class BuffType : int {
    BallSpeed = 0,
    Silent = 1,
    ShootSpeed = 2,
    BallSpeedInfinite = 3,
    BeeBuff = 4,
    fireBuff = 5,
    Reverse = 6,
    BallSpeedPriority = 7,
    BossShootSpeed = 8,
    BossReverse = 9,
    BossSilent = 10
};

// All is -1, so a default payload names NearDeath and not every effect.
enum class ScreenEffectType : int { All = -1, NearDeath = 0, Snow = 1, Energy = 2, Static = 3 };

// There is no 3.
enum class SkillType : int { PaintBucket = 0, ColorBomb = 1, Hammer = 2, Drill = 4 };

enum class AssetStatus : int { LifeUnlimied = 0, LifeNextTime = 1, MagnifierNextTime = 2 };
