/*
 * Builds the cups of a level from its configuration and turns pointer presses into selecting and
 * pouring. Update converts the press to a world point, OnTap finds the cup under it, and OnTapCup
 * decides what happens from the one selection held in selectCup. OnValidate must create the pools
 * before InitializGameUI, which takes its cups from them.
 */
#include "devtools/sortball/SortBall_Game.h"

#include <cmath>

#include "app/G.h"
#include "devtools/sortball/SortBall_Ball.h"
#include "devtools/sortball/SortBall_Cup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Input.h"

void SortBall_Game::OnValidate() {
    if (!hasLevelConfig) return;
    // The ball pool is shared through G because the cups take their balls from it themselves.
    if (!G::ballPool) G::ballPool = std::make_unique<GameObjectPool>(ballPrefab, "SortBall_Ball");
    if (!cupPool) cupPool = std::make_unique<GameObjectPool>(cupPrefab, "SortBall_Cup");
    InitializGameUI();
}

void SortBall_Game::InitializGameUI() {
    // A returned cup keeps its balls until its next Initializ hands them back.
    for (auto& h : cups)
        if (SortBall_Cup* c = h.Get()) cupPool->Push(c);
    cups.clear();
    for (const SortBall_CupConfig& cfg : levelConfig.cupConfigs) {
        SortBall_Cup* cup = cupPool->Pop<SortBall_Cup>(transform());
        if (!cup) continue;
        cups.push_back(plat::MakeHandle(cup));
        cup->transform()->SetAsLastSibling();
        cup->Initializ(cfg.balls);
    }
    const int n = static_cast<int>(cups.size());
    // Rows hold four cups, and each is centred by its own count m. Nine cups give three rows at y
    // 550, 0 and -550; full rows use x -300, -100, 100 and 300, and the last cup stands at x 0.
    const int rows = static_cast<int>(std::ceil(static_cast<float>(n) * 0.25f));
    const float top = static_cast<float>(rows - 1) * 550.0f * 0.5f;
    for (int i = 0; i < n; ++i) {
        const int r = i / 4, j = i % 4;
        const int m = r < rows - 1 ? 4 : n - r * 4;
        const float x = static_cast<float>(j) * 200.0f - static_cast<float>(m - 1) * 200.0f * 0.5f;
        if (SortBall_Cup* c = cups[static_cast<size_t>(i)].Get())
            c->transform()->SetPosition({x, top - static_cast<float>(r) * 550.0f, 0});
    }
    // The old selection could name a cup that now belongs to the new level.
    selectCup = {};
}

void SortBall_Game::Update(float) {
    if (!plat::Input::GetMouseButtonDown(0)) return;
    plat::Camera* cam = plat::Camera::main();
    if (!cam) return;
    const plat::Vector2 m = plat::Input::mousePosition();
    const plat::Vector3 w = cam->ScreenToWorldPoint({m.x, m.y, 0});
    OnTap({w.x, w.y});
}

void SortBall_Game::OnTap(plat::Vector2 worldPoint) {
    plat::Collider2D* hit = plat::Physics2D::OverlapPoint(worldPoint);
    if (!hit) return;
    OnTapCup(hit->gameObject()->GetComponent<SortBall_Cup>());
}

void SortBall_Game::OnTapCup(SortBall_Cup* cup) {
    if (!cup) return;
    SortBall_Cup* selected = selectCup.Get();
    if (cup == selected) {
        cup->Unselected();
        selectCup = {};
    } else if (!selected) {
        cup->Selected();
        selectCup = plat::MakeHandle(cup);
    } else if (selected->PourBall(*cup)) {
        // The lifted ball has flown to the other cup, so nothing needs lowering.
        selectCup = {};
    } else {
        // A refused pour moves the selection to the tapped cup instead.
        cup->Selected();
        selected->Unselected();
        selectCup = plat::MakeHandle(cup);
    }
}
