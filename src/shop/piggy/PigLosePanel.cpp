/*
 * Holds the lost-pig animation still for one frame, then lets it run and closes the panel by a
 * timer, with no input needed. The two detached timers may outlive the panel, so each works
 * through a handle and does nothing once its target is gone.
 */
#include "shop/piggy/PigLosePanel.h"

#include "core/TimerManager.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "ui/UIManager.h"

void PigLosePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/PigLosePanel.prefab";
    m_IsCache = false;
    m_IsBackGroundHide = true;
    m_IsBackGroundClose = false;
}

void PigLosePanel::OnOpen() {
    // The panel still closes by its timer when the animator is missing.
    auto* an = GetComponent<plat::Animator>("pig_blackAn");
    if (an) an->speed = 0;
    SoundManager::PlayAudioEffect("PiggyLost");
    plat::Handle<plat::Animator> h = an ? plat::MakeHandle(an) : plat::Handle<plat::Animator>{};
    TimerManager::Instance()
        .DelayFrame(1,
                    [h] {
                        if (plat::Animator* a = h.Get()) a->speed = 1;
                    })
        .Detach();
    plat::Handle<PigLosePanel> self = plat::MakeHandle(this);
    TimerManager::Instance()
        .Delay(1500,
               [self] {
                   if (self) UIManager::Instance().CloseUI<PigLosePanel>();
               })
        .Detach();
}
