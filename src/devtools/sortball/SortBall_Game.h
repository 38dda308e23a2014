#pragma once
// The sort-the-balls prototype: cups of coloured balls; a tap lifts a cup's top ball, a tap on
// another cup pours it there. It only runs in its own developer scene and has no win check.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/GameObjectPool.h"
#include "devtools/sortball/SortBall_LevelConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
struct Vector2;
}  // namespace plat
class SortBall_Cup;
class SortBall_Ball;

class SortBall_Game final : public plat::ComponentT<SortBall_Game> {
public:
    SortBall_Game() = default;
    SortBall_Game(const SortBall_Game& o) : plat::ComponentT<SortBall_Game>(o), levelConfig(o.levelConfig) {}

    SortBall_LevelConfig levelConfig;
    bool hasLevelConfig = false;
    // The ball and cup templates.
    std::shared_ptr<const nlohmann::json> ballPrefab;
    std::shared_ptr<const nlohmann::json> cupPrefab;
    std::unique_ptr<GameObjectPool> cupPool;
    std::vector<plat::Handle<SortBall_Cup>> cups;
    plat::Handle<SortBall_Cup> selectCup;

    void Awake() override { WantUpdate(true); }
    // The settings were edited while playing: builds the pools when missing, then the level.
    void OnValidate();
    void InitializGameUI();
    void Update(float) override;
    // A tap at a world point (the per-frame pointer check calls it).
    void OnTap(plat::Vector2 worldPoint);
    void OnTapCup(SortBall_Cup* cup);
};
