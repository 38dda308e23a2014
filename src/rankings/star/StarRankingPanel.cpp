/*
 * Forwards the panel's open, close and close-click calls to a StarRanking component on the
 * "Content" object, held in a handle that OnAwake fills. While the handle yields null these calls
 * skip the list.
 */
#include "rankings/star/StarRankingPanel.h"

#include "platform/engine/GameObject.h"
#include "rankings/star/StarRanking.h"
#include "ui/Tool_Animation.h"

void StarRankingPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/StarRankingPanel.prefab";
    m_IsCache = false;
}

void StarRankingPanel::OnAwake() {
    if (plat::GameObject* content = GetGameObject("Content")) {
        // Reuses a component already on the object, so it never gets a second one.
        auto* l = content->GetComponent<StarRanking>();
        m_List = plat::MakeHandle(l ? l : content->AddComponent<StarRanking>());
    }
}

void StarRankingPanel::OnOpen() {
    if (StarRanking* l = m_List.Get()) l->OnOpen();
    if (plat::GameObject* content = GetGameObject("Content"))
        Tool_Animation::PlayOpenPanelAnimation(content->transform());
}

void StarRankingPanel::OnClose() {
    if (StarRanking* l = m_List.Get()) l->OnClose();
}

void StarRankingPanel::OnClickClose() {
    if (StarRanking* l = m_List.Get()) l->OnClick_Close();
}
