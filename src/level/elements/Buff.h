#pragma once
// One timed modifier of a level, by configuration id; pooled. Its duration counts logic frames.
#include <memory>
#include <vector>

#include "core/EventEnums.h"

class GameData;
class BuffElement;

class Buff {
public:
    // A buff from the pool, or a new one when the pool is empty.
    static std::unique_ptr<Buff> Get();
    static void Release(std::unique_ptr<Buff> toRelease);
    static size_t PooledCount() { return buffPool().size(); }

    // Reads the configuration row of id; false (logged by the table) when there is none.
    bool Init(GameData* playerData, BuffElement* buffContainer, int id);
    // One logic frame: removes itself once its duration has run out, else counts down.
    void Update();
    void OnEnter();
    void OnStay() {}
    void OnExit();

    int Id() const { return id; }

    GameData* playerData = nullptr;
    BuffElement* buffContainer = nullptr;
    int id = 0;
    BuffType type = BuffType::BallSpeed;
    int depth = 0;
    int duration = 0;
    int value = 0;

private:
    static std::vector<std::unique_ptr<Buff>>& buffPool();
};
