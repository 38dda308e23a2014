#pragma once
// Skill instances by skill-table row: the class of the row's type, from that class's pool.
class BaseBossSkill;

class BossSkillFactory {
public:
    // Null, logged, for a missing row or a type without a class.
    static BaseBossSkill* Get(int skillId);
};
