#include "devtools/AutoPlayer.h"

#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "shooter/Tower.h"

namespace devtools {
namespace {
int g_System = -1;
int g_LastShotFrame = -1000000;
int g_Shots = 0;
bool g_ResetHooked = false;

plat::Vector2 ToScreen(plat::Vector3 world) {
    if (plat::Camera* cam = plat::Camera::main()) return cam->WorldToScreenPoint(world);
    return world;
}
}  // namespace

void AutoPlayer::Install() {
    if (g_System >= 0) return;
    g_LastShotFrame = -1000000;
    g_Shots = 0;
    g_System = plat::Engine::AddSystem(plat::FramePhase::Input, [] { Step(); });
    if (!g_ResetHooked) {
        g_ResetHooked = true;
        plat::Engine::OnReset([] { g_System = -1; });
    }
}

void AutoPlayer::Uninstall() {
    if (g_System >= 0) plat::Engine::RemoveSystem(g_System);
    g_System = -1;
}

bool AutoPlayer::IsInstalled() {
    return g_System >= 0;
}

int AutoPlayer::Shots() {
    return g_Shots;
}

bool AutoPlayer::Step() {
    if (GameController::g_CurLogicFrame - g_LastShotFrame < kShotInterval) return false;
    if (!GameData::HasMyGameData() || !GameController::IsCanShoot()) return false;
    GameData* data = GameData::MyGameData();
    Tower* tower = data->MyTower();
    BaseBall* ready = tower ? tower->ReadyBall() : nullptr;
    if (!ready || !data->m_BallElement) return false;

    // The front-most ball of the ready ball's colour; else the front-most ball that can be hit.
    BaseBall* match = nullptr;
    BaseBall* any = nullptr;
    BallStyle want = ready->ClearStyle();
    data->m_BallElement->AccessAllBalls([&](BaseBall* ball, int) {
        if (!ball->IsCanCollision() || ball->isMask) return false;
        if (!any || ball->progress > any->progress) any = ball;
        if (ball->ClearStyle() == want && (!match || ball->progress > match->progress)) match = ball;
        return false;
    });
    BaseBall* target = match ? match : any;
    if (!target) return false;

    plat::Vector3 world = target->m_LogicPosition;
    if (plat::Transform* root = data->BallRoot()) world = root->position() + world;
    GameController::TowerRotate(ToScreen(world));
    GameController::TowerShoot();
    g_LastShotFrame = GameController::g_CurLogicFrame;
    ++g_Shots;
    return true;
}

}  // namespace devtools
