/*
 * Opens the help panel with its picture animation rewound to the start, and switches on the glow
 * effect 1400 ms later by timer.
 */
#include "progression/pass/HowToGetTreasureMap.h"

#include "core/TimerManager.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIManager.h"

void HowToGetTreasureMap::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/HowToGetTreasureMap.prefab";
    m_IsCache = false;
}

void HowToGetTreasureMap::OnAwake() {
    viewparts::OnClick(*this, "ViewRoot/Btn_Close", [this] { OnClickClose(); });
}

void HowToGetTreasureMap::OnOpen() {
    auto* group = GetComponent<plat::CanvasGroup>("ViewRoot");
    // Kept transparent while the animator and the skeleton are set to their first poses, so no
    // leftover frame shows.
    if (group) group->alpha = 0;
    if (auto* a = GetComponent<plat::Animator>()) a->Play("HowToGetTreasureMap_In", -1, 0);
    if (plat::GameObject* root = GetGameObject("ViewRoot"))
        if (auto* s = root->GetComponentInChildren<plat::SkeletonAnimation>())
            s->state().SetAnimation(2, "Idle", false);
    if (group) group->alpha = 1;
    viewparts::SetActive(*this, "ViewRoot/effect_daoju_faguang", false);
    // The panel isn't cached and can be closed within the 1400 ms, so the timer holds a handle and
    // looks the glow up again instead of keeping pointers.
    plat::Handle<plat::GameObject> self = plat::MakeHandle(GetGameObjectRaw());
    m_Glow = TimerManager::Instance().Delay(1400, [self] {
        plat::GameObject* go = self.Get();
        if (!go) return;
        if (plat::Transform* glow = go->transform()->Find("ViewRoot/effect_daoju_faguang"))
            glow->gameObject()->SetActive(true);
    });
}

void HowToGetTreasureMap::OnClickClose() {
    UIManager::Instance().CloseUI<HowToGetTreasureMap>(false, true);
}
