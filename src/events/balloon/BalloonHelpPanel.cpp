/*
 * Shows a help page whose close button does nothing until the timer started by OnOpen has fired.
 */
#include "events/balloon/BalloonHelpPanel.h"

#include "core/TimerManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"

void BalloonHelpPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/BalloonHelpPanel.prefab";
    m_HasOpenAnim = true;
}

void BalloonHelpPanel::OnAwake() {
    if (auto* b = GetComponent<plat::Button>("GameObject/ViewRoot/Button"))
        b->onClick().AddListener([this] { OnClickClose(); });
}

void BalloonHelpPanel::OnOpen() {
    // Cleared again on each open, so a page shown a second time also waits the full 2000 ms before
    // OnClickClose works.
    canClose = false;
    // Without this animator state the page still opens, just without its entrance.
    if (auto* a = GetComponent<plat::Animator>("GameObject"); a && a->HasState("HowToGetTreasureMap_In"))
        a->Play("HowToGetTreasureMap_In", 0, 0);
    if (auto* s = GetComponent<plat::SkeletonAnimation>("GameObject/ViewRoot/GameObject"))
        s->state().SetAnimation(0, "Idle", false);
    m_CloseTimer = TimerManager::Instance().Delay(2000, [this] { canClose = true; });
}

void BalloonHelpPanel::OnClickClose() {
    if (!canClose) return;
    UIManager::Instance().CloseUI<BalloonHelpPanel>();
}
