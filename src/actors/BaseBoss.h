#pragma once
// Base of the level's bosses.
// TODO(BaseBoss): the scene object, the monster classes by style, their skills, hurt and died
// states and the hit test come with the bosses; this keeps what the level asks of a boss, set up
// from the level file and the boss table, so boss levels load and can be queried.
#include <string>

#include "level/LevelInfo.h"
#include "platform/engine/Math.h"

class GameData;

class BaseBoss {
public:
    explicit BaseBoss(std::string className_) : className(std::move(className_)) {}
    virtual ~BaseBoss() = default;
    BaseBoss(const BaseBoss&) = delete;
    BaseBoss& operator=(const BaseBoss&) = delete;

    virtual void InitData(GameData* playerData, const BossInfo& info);
    virtual void UpdateLogic() {}
    virtual void LateUpdateLogic() {}
    virtual void UpdateRenderPosition(float /*interpolation*/) {}
    // Lowers hp; at 0 the boss is dead. Returns the hp left.
    int Hurt(int damage);
    // One hit of a blast or a flight: one hit point less and the hurt event.
    // TODO(BaseBoss): the hurt state and its animation come with the bosses.
    void Hit();
    // Back to its pool.
    virtual void Release();

    const std::string& ClassName() const { return className; }

    GameData* m_PlayerData = nullptr;
    int style = 0;
    int id = 0;
    int hp = 0;
    int maxHp = 0;
    bool isDied = false;
    plat::Vector3 logicPosition{};

private:
    friend class BossFactory;
    std::string className;
    bool m_Live = false;
};
