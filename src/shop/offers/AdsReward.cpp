/*
 * Shows the rewards of one offer item and hands them out after its click action succeeds. OnOpen
 * parses the item into m_RewardDict and fills the cells; OnClick_Get runs the action, closes this
 * popup and passes the rewards to the reward panel, together with the callback that calls Grant.
 * The "balloon_free" variant takes the same path with another button face, an extra ad call and
 * its own grant reason.
 */
#include "shop/offers/AdsReward.h"

#include <algorithm>
#include <iterator>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "hud/RewardPannel.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shop/OperateTool.h"
#include "ui/RequestGuard.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kCells[] = {"Content/RewardsContent/HorLayout/AssetContainer1",
                                  "Content/RewardsContent/HorLayout/AssetContainer2"};
}

bool AdsReward::IsDuration(AssetType type, int count) {
    if (type == AssetType::Coin || type == AssetType::GainBallClip) return false;
    // The bound is exclusive: 100 of such a kind is added as pieces, 101 as unlimited time. The
    // cells, the reward panel's data and Grant all ask this method, so what is shown and what is
    // given agree.
    return count > 100;
}

void AdsReward::Grant(const std::vector<std::pair<AssetType, int>>& rewards, QVCResGetFrom reason) {
    for (const auto& [type, count] : rewards) {
        AssetData& asset = AssetDataMgr::GetAssetData(type);
        if (IsDuration(type, count))
            asset.AddUnlimitedTime(count, reason);
        else
            asset.Add(count, reason);
    }
}

void AdsReward::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/AdsReward.prefab";
    m_IsCache = true;
    m_HasOpenAnim = false;
    m_IsBackGroundClose = false;
}

void AdsReward::OnAwake() {
    viewparts::OnClick(*this, "Content/Btn_Close", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/Btn_Get", [this] { OnClick_Get(); });
}

void AdsReward::OnOpen() {
    // Starts the opening animation from its first frame on each opening.
    if (auto* an = GetComponent<plat::Animator>("")) an->Play("in", -1, 0);
    auto data = std::dynamic_pointer_cast<AdsRewardData>(m_OpenArgs);
    // The panel is cached, so an earlier opening may have left its item, rewards and visible
    // cells. They are cleared before the data check; opened without data, the popup is empty and
    // Get does nothing.
    qvopsItem.reset();
    m_RewardDict.clear();
    for (const char* c : kCells) viewparts::SetActive(*this, c, false);
    if (!data) return;
    qvopsItem = data->qVOPSItem;
    qvopsItem->ActionShow();
    isFree = qvopsItem->GetInfo("UI", "") == "balloon_free";
    // Without the video picture beside it the text is centred; with the picture it moves 11 units
    // to the right.
    if (auto* r = GetComponent<plat::RectTransform>("Content/Btn_Get/start_text (2)"))
        r->SetAnchoredPosition({isFree ? 0.0f : 11.0f, 2});
    viewparts::SetActive(*this, "Content/Btn_Get/ads_img", !isFree);
    viewparts::SetActive(*this, "Content/adsbg_img", !isFree);
    size_t i = 0;
    for (const auto& [key, text] : qvopsItem->GetItems()) {
        // i counts filled cells, not entries read. If the first of three entries cannot be parsed,
        // the other two still fill both cells; a third good entry is logged and dropped.
        if (i >= std::size(kCells)) {
            Log::E("AdsReward: ", qvopsItem->ID, " has more than two rewards; ", key, " is left out");
            break;
        }
        int count = 0;
        if (!OperateTool::ParseCount(text, count)) {
            Log::E("促销数据解析失败 ", key, "=", text);
            continue;
        }
        const AssetType type = OperateTool::ConversionAssetType(key);
        auto it = std::find_if(m_RewardDict.begin(), m_RewardDict.end(),
                               [type](const auto& e) { return e.first == type; });
        if (it != m_RewardDict.end())
            it->second = count;
        else
            m_RewardDict.emplace_back(type, count);
        if (plat::GameObject* cell = GetGameObject(kCells[i])) {
            auto* slot = cell->GetComponent<AssetContainer>();
            if (!slot) slot = cell->AddComponent<AssetContainer>();
            slot->Initialize(type, IsDuration(type, count), count);
            cell->SetActive(true);
        }
        ++i;
    }
}

void AdsReward::OnClick_Get() {
    if (!qvopsItem) return;
    // The ticket blocks a second tap on Get while the action is still running.
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "get"));
    if (!hold) return;
    plat::Handle<AdsReward> self = plat::MakeHandle(this);
    qvopsItem->ActionClick([self, hold](bool ok) {
        hold->Release();
        AdsReward* p = self.Get();
        // On failure the popup stays open with its rewards untouched, and since the ticket is
        // already released the player can tap Get again.
        if (!ok || !p) return;
        std::vector<int> triples;
        // The reward panel takes a flat list of three numbers per reward: type, duration flag,
        // count. 500 coins become {type, 0, 500}.
        for (const auto& [type, count] : p->m_RewardDict)
            triples.insert(triples.end(), {static_cast<int>(type), IsDuration(type, count) ? 1 : 0, count});
        const bool free = p->isFree;
        // Both values are copied before CloseUI, since the panel must not be relied on afterwards.
        // The grant runs later still and works from its own copy of the list.
        const auto owed = p->m_RewardDict;
        UIManager::Instance().CloseUI(p);
        if (free) QuvaneSDK::AdNgsShow(std::string(QVCName(QVCOPSNode::n_freeResource)));
        const QVCResGetFrom reason = free ? QVCResGetFrom::balloonFree : QVCResGetFrom::video;
        RewardPannel::Open(triples, RewardPannelData::E_RewardType::Rewards, reason,
                           [owed, reason] { Grant(owed, reason); });
        TypeEventSystem::Send(EventType::BuyHydrogenBalloons{});
    });
}

void AdsReward::OnClickClose() {
    UIManager::Instance().CloseUI(this);
}
