/*
 * Runs one timed modifier from its configuration row: Init fills it, Update counts it down and
 * asks the container to remove it, and OnEnter and OnExit send matching start and stop events.
 * Finished buffs go back to a static pool shared by all levels.
 */
#include "level/elements/Buff.h"

#include <cmath>

#include "app/configs/BuffConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsTime.h"
#include "level/elements/BuffElement.h"

namespace {
constexpr int kStaticWoodBuff = 10005;
}

std::vector<std::unique_ptr<Buff>>& Buff::buffPool() {
    static std::vector<std::unique_ptr<Buff>> pool = [] {
        std::vector<std::unique_ptr<Buff>> v;
        v.reserve(8);
        return v;
    }();
    return pool;
}

std::unique_ptr<Buff> Buff::Get() {
    auto& pool = buffPool();
    if (pool.empty()) return std::make_unique<Buff>();
    auto b = std::move(pool.back());
    pool.pop_back();
    return b;
}

// Takes ownership; null is ignored. Fields are not reset here, so a reused buff holds its old
// values until Init succeeds.
void Buff::Release(std::unique_ptr<Buff> toRelease) {
    if (toRelease) buffPool().push_back(std::move(toRelease));
}

bool Buff::Init(GameData* playerData_, BuffElement* buffContainer_, int id_) {
    playerData = playerData_;
    buffContainer = buffContainer_;
    const BuffConfigData* row = BuffConfig::GetData(id_);
    if (!row) return false;
    id = id_;
    type = static_cast<BuffType>(row->type);
    depth = row->depth;
    value = row->value;
    duration = UtilsTime::MilliSecond2Frame(row->duration);
    return true;
}

void Buff::Update() {
    // With a duration of 3, three updates count down to 0 and the fourth removes the buff.
    if (duration < 1) {
        buffContainer->RemoveBuff(this, false);
        return;
    }
    --duration;
}

void Buff::OnEnter() {
    Log::I("<color=#ffff00>buff进入</color> id = ", id);
    if (id == kStaticWoodBuff) TypeEventSystem::Send(EventType::StaticWood{true});
    if (type == BuffType::ShootSpeed)
        TypeEventSystem::Send(EventType::PlayScreenEffect{ScreenEffectType::Snow});
}

// Mirrors OnEnter: each effect started there needs its stop here, under the same condition.
void Buff::OnExit() {
    Log::I("<color=#ffff00>buff退出</color> id = ", id);
    if (id == kStaticWoodBuff) TypeEventSystem::Send(EventType::StaticWood{false});
    if (type == BuffType::ShootSpeed)
        TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::Snow});
}
