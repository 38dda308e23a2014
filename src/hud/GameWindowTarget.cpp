/*
 * Shows the level's targets in a TargetItem bound to targetRoot. OnOpen fills it while the root is
 * transparent, and GameShowTarget then turns it opaque through ShowRoot. OnClose drops the
 * registration and disables the item, mirroring OnOpen.
 */
#include "hud/GameWindowTarget.h"

#include "core/EventType.h"
#include "level/LevelManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

void GameWindowTarget::OnAwake() {
    plat::GameObject* go = gameObject.Get();
    plat::Transform* root = go ? go->transform()->Find("targetRoot") : nullptr;
    if (!root) return;
    targetItem.Bind(root->gameObject());
    canvasGroup = plat::MakeHandle(root->gameObject()->GetComponent<plat::CanvasGroup>());
}

void GameWindowTarget::OnOpen() {
    m_OnShow = TypeEventSystem::Register<EventType::GameShowTarget>(this, &GameWindowTarget::ShowTarget);
    targetItem.OnEnable();
    HideRoot();
    if (LevelInfo* level = LevelManager::Instance().playingLevelConfig)
        targetItem.InitData(level->levelTargetInfos, false);
}

void GameWindowTarget::OnClose() {
    m_OnShow.Dispose();
    targetItem.OnDisable();
}

void GameWindowTarget::ShowRoot() {
    if (plat::CanvasGroup* g = canvasGroup.Get()) g->alpha = 1;
}

void GameWindowTarget::HideRoot() {
    // Alpha hides the row while its object stays active, so targetItem can be filled in unseen.
    if (plat::CanvasGroup* g = canvasGroup.Get()) g->alpha = 0;
}

bool GameWindowTarget::RootVisible() const {
    plat::CanvasGroup* g = canvasGroup.Get();
    return g && g->alpha > 0;
}
