/*
 * Frames each race's ranking list in a full-screen panel and reports the analytics topic on the
 * way in and out. OnInit takes the template from the RaceBinding, OnAwake creates the list on the
 * Content node, and opening, closing and close taps are then passed on to that list. The Miner
 * panel overrides these three steps to send its topics at other moments.
 */
#include "rankings/races/RaceRankingPanels.h"

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "rankings/races/RaceBinding.h"
#include "ui/Tool_Animation.h"

namespace {
// One string shared by all the ranking panels, created on first use.
std::string& Topic() {
    static std::string t;
    return t;
}
std::string LeavingTopic() {
    return LevelManager::HasNewLevel() ? "main" : "lvTopic_endless";
}
}  // namespace

const std::string& RaceRankingPanelBase::LastTopic() {
    return Topic();
}

void RaceRankingPanelBase::SetTopic(const std::string& topic) {
    Topic() = topic;
    plat::PublisherSdk::Track("analytics_topic", {{"topic", topic}});
}

void RaceRankingPanelBase::OnInit() {
    m_AssetAddress = RaceBinding::Of(m_Kind).panelAddress;
    m_IsCache = true;
    m_IsHidden = true;
}

void RaceRankingPanelBase::OnAwake() {
    // Without a Content node the handle stays empty, and the later steps skip the list.
    if (plat::GameObject* content = GetGameObject("Content")) m_List = plat::MakeHandle(MakeList(content));
}

void RaceRankingPanelBase::OnOpen() {
    SetTopic(RaceBinding::Of(m_Kind).topic);
    if (EventRankingList* l = m_List.Get()) l->OnOpen();
    if (plat::GameObject* content = GetGameObject("Content"))
        Tool_Animation::PlayOpenPanelAnimation(content->transform());
}

void RaceRankingPanelBase::OnClose() {
    if (EventRankingList* l = m_List.Get()) l->OnClose();
    SetTopic(LeavingTopic());
}

void RaceRankingPanelBase::OnClickClose() {
    // The topic is not touched here; the base panel sends the leaving topic from OnClose.
    if (EventRankingList* l = m_List.Get()) l->OnClick_Close();
}

void MinerRankingPanel::OnOpen() {
    if (EventRankingList* l = m_List.Get()) l->OnOpen();
    SetTopic(RaceBinding::Of(m_Kind).topic);
    if (plat::GameObject* content = GetGameObject("Content"))
        Tool_Animation::PlayOpenPanelAnimation(content->transform());
}

void MinerRankingPanel::OnClose() {
    // Replaces the base version without calling it, so no leaving topic is sent from here.
    if (EventRankingList* l = m_List.Get()) l->OnClose();
}

void MinerRankingPanel::OnClickClose() {
    SetTopic(LeavingTopic());
    if (EventRankingList* l = m_List.Get()) l->OnClick_Close();
}
