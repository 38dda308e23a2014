/*
 * Hosts the crown exchange by attaching its working parts to the loaded prefab: a crown counter on
 * BigCrownPanel and a list panel on the root. The list is built once on awake, before the window
 * opens, and the window keeps only a handle to it. While listening, it answers a CrownNotWorth
 * event by shaking the counter.
 */
#include "shop/crowns/CrownCenterWindow.h"

#include <string>

#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shop/crowns/CrownAssetPanel.h"
#include "shop/crowns/CrownCenterPanel.h"
#include "shop/crowns/Item_CrownCenter.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

void CrownCenterWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/CrownCenterWindow.prefab";
    m_IsCache = false;
}

void CrownCenterWindow::OnAwake() {
    viewparts::OnClick(*this, "close_btn", [this] { OnClickClose(); });
    if (plat::GameObject* go = GetGameObject("BigCrownPanel"))
        if (!go->GetComponent<CrownAssetPanel>()) go->AddComponent<CrownAssetPanel>();
    Build();
}

void CrownCenterWindow::Build() {
    plat::GameObject* root = gameObject.Get();
    if (!root) return;
    auto* panel = root->GetComponent<CrownCenterPanel>();
    // A component already on the prefab is reused; otherwise one is added, so the prefab works
    // either way.
    if (!panel) panel = root->AddComponent<CrownCenterPanel>();
    auto node = [this](const char* path) {
        plat::GameObject* go = GetGameObject(path);
        return go ? go->handle() : plat::Handle<plat::GameObject>{};
    };
    // All three handles must be set before panel->Build, which does nothing if one of them is
    // empty.
    panel->verLayoutTrans = node("ScrollView/Viewport/Content");
    panel->twoCrownItemPrefab = node("TwoCrownItem");
    panel->linePrefab = node("Line");
    panel->Build();
    m_Panel = plat::MakeHandle(panel);
}

const std::vector<plat::Handle<Item_CrownCenter>>& CrownCenterWindow::items() const {
    // Gives callers a valid empty list to refer to when the panel does not exist; being static, it
    // outlives the call.
    static const std::vector<plat::Handle<Item_CrownCenter>> none;
    CrownCenterPanel* panel = m_Panel.Get();
    return panel ? panel->items : none;
}

void CrownCenterWindow::OnOpen() {
    Tool_Animation::PlayOpenPanelAnimation(
        GetGameObject("ScrollView") ? GetGameObject("ScrollView")->transform() : nullptr);
}

void CrownCenterWindow::AddListener() {
    Register<EventType::CrownNotWorth>(this, &CrownCenterWindow::OnCrownNotWorth);
}

void CrownCenterWindow::RemoveListener() {
    UnRegisterAll();
}

void CrownCenterWindow::OnCrownNotWorth(const EventType::CrownNotWorth&) {
    // Starts the shake from its beginning, so another event during a shake restarts it.
    if (auto* a = GetComponent<plat::Animator>("BigCrownPanel")) a->Play("RewardPannel_Shake", 0, 0);
}

void CrownCenterWindow::OnClickClose() {
    UIManager::Instance().CloseUI<CrownCenterWindow>(true, true);
}
