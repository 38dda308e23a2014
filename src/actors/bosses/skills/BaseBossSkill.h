#pragma once
// A boss's skill: a plain object, one per skill row of a boss, taken from its class's pool when
// the boss is set up and handed back when it is released. The boss casts it (OnEnter) and steps
// it on every logic frame after its own state; Reset interrupts what a cast left running.
#include "app/configs/BossSkillConfig.h"

class GameData;
class BaseBoss;
class SkillArgs;
enum class SkillObjectType : int;

enum class BossSkillType : int {
    Twining = 0,
    SandStorm = 1,
    SnowStorm = 2,
    Silent = 3,
    ShootInk = 4,
    Mole = 5,
    Fire = 6,
    Wind = 7,
    TowerGW = 8,
    CowGun = 9,
    ChefArrange = 10,
    Acrobatics = 11
};

class BaseBossSkill {
public:
    virtual ~BaseBossSkill() = default;

    // Stores the owner and the row of `id`, then runs the class's own set-up.
    void InitData(GameData* playerData, BaseBoss* boss, int id);
    // The cast.
    virtual void OnEnter() = 0;
    virtual void EarlyUpdateLogic() {}
    virtual void UpdateLogic() {}
    virtual void LateUpdateLogic() {}
    virtual void OnExit() {}
    // Stops what the skill has running (buffs, effects, sounds); the skill can be cast again.
    virtual void Reset() {}
    // Reset, then back to the class's pool.
    virtual void Release() = 0;

    // The row's buff on the level, when the row names one.
    void ExertBuff();
    // Takes off the level's buff whose type number is the skill's type, when the row names a buff.
    void RemoveBuff();

    GameData* playerData = nullptr;
    BaseBoss* owner = nullptr;
    int id = 0;
    BossSkillConfigData skillConfig;

protected:
    // Reads the row's values into the class's fields.
    virtual void InitData() {}
    // Where the boss throws from: its logic position, 40 units against its facing.
    plat::Vector3 ThrowPoint() const;
    // Makes a skill object of the level; none (logged by the level) for a kind without a class.
    void MakeSkillObject(SkillObjectType kind, const SkillArgs& args) const;
};
