#include "hud/RewardPannel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "core/LanguageText.h"
#include "core/Log.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

namespace {
std::string CountText(int type, int timed, int count) {
    if (timed == 1) return std::to_string(std::max(1, count / 60)) + "m";
    if (type == static_cast<int>(AssetType::Coin)) return std::to_string(count);
    return viewparts::CountX(count);
}
}  // namespace

void RewardPannel::Open(const std::vector<int>& rewards, RewardPannelData::E_RewardType type,
                        QVCResGetFrom reason, std::function<void()> onComplete) {
    // The opener books the rewards in its completion: it runs once, and at once when the panel
    // cannot be shown, so no reward is lost with a missing view.
    auto once = std::make_shared<bool>(false);
    auto complete = [once, onComplete = std::move(onComplete)] {
        if (*once) return;
        *once = true;
        if (onComplete) onComplete();
    };
    auto view = UIManager::Instance().OpenUI<RewardPannel>(
        std::make_shared<RewardPannelData>(rewards, complete, type, reason));
    if (!view || !view->GetGameObjectRaw()) {
        Log::E("奖励面板无法打开，直接发放奖励");
        complete();
    }
}

std::string RewardPannel::HeadlineSkin(RewardPannelData::E_RewardType type) {
    const bool english = LanguageText::CurrentLanguage() == LangUageEnum::EN;
    switch (type) {
        case RewardPannelData::E_RewardType::Rewards:
            return LanguageText::GetSpinName("Rewards");
        case RewardPannelData::E_RewardType::Purchase:
            return english ? "PurchaseSuccess_en" : "";
        case RewardPannelData::E_RewardType::ReturnReward:
            return LanguageText::GetSpinName("Welcomeback");
        case RewardPannelData::E_RewardType::BrindoPass:
            return "BrindoPass_en";
    }
    return "";
}

int RewardPannel::GroupFor(int n) {
    return std::clamp(n, 1, kMaxGroup);
}

void RewardPannel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RewardPannel.prefab";
    m_IsCache = false;
    m_IsOpenAudio = false;
    m_IsCloseAudio = false;
    m_IsBackGroundClose = false;
}

void RewardPannel::OnAwake() {
    m_HasOpenAnim = true;
    viewparts::OnClick(*this, "background", [this] { OnClick_Close(); });
}

void RewardPannel::OnOpen() {
    auto* data = dynamic_cast<RewardPannelData*>(m_OpenArgs.get());
    m_Rewards = data ? data->rewards : std::vector<int>{};
    SoundManager::PlayAudioEffect("DigTreasure");
    const auto type = data ? data->rewardType : RewardPannelData::E_RewardType::Rewards;
    const std::string skin = HeadlineSkin(type);
    viewparts::SetActive(*this, "Spine", !skin.empty());
    viewparts::SetText(*this, "Spine/Text", skin);
    viewparts::SetActive(*this, "Title_tx", type == RewardPannelData::E_RewardType::BrindoPass);
    const int n = static_cast<int>(m_Rewards.size() / 3);
    if (n > kMaxGroup) Log::E("奖励数量超过展示上限：", n, "，只展示前 ", kMaxGroup, " 个");
    const int shown = std::min(n, kMaxGroup);
    for (int g = 1; g <= kMaxGroup; ++g)
        viewparts::SetActive(*this, "rewardProps/props_" + std::to_string(g), g == shown);
    for (int i = 0; i < shown; ++i) {
        const int t = m_Rewards[static_cast<size_t>(3 * i)],
                  timed = m_Rewards[static_cast<size_t>(3 * i + 1)],
                  count = m_Rewards[static_cast<size_t>(3 * i + 2)];
        const std::string item = "rewardProps/props_" + std::to_string(shown) + "/item_" + std::to_string(i);
        if (auto* img = GetComponent<plat::Image>(item))
            img->SetSprite("Assets/Arts/AssetContainer/Icons/" + std::to_string(t) + ".png");
        viewparts::SetText(*this, item + "/num_text", CountText(t, timed, count));
        viewparts::SetText(*this, item + "/name_text", std::to_string(t));
    }
}

void RewardPannel::OnClick_Close() {
    SoundManager::PlayAudioEffect("Claim");
    if (MainExplorePanel::MainCoinResPanel) MainExplorePanel::MainCoinResPanel->isUpdateUI = false;
    int chips = 0;
    std::vector<int> others;
    for (size_t i = 0; i + 2 < m_Rewards.size(); i += 3) {
        if (m_Rewards[i] == static_cast<int>(AssetType::TowerChip)) {
            chips += m_Rewards[i + 2];
            continue;
        }
        others.insert(others.end(), {m_Rewards[i], m_Rewards[i + 1], m_Rewards[i + 2]});
    }
    auto* data = dynamic_cast<RewardPannelData*>(m_OpenArgs.get());
    std::function<void()> complete = data ? data->completeFunc : nullptr;
    if (chips >= 1) {
        // TODO(IssueTowerCardPanel): the shooter-card panel takes the chips (count `chips`) and
        // flies the other rewards home when it closes; until it exists they fly home at once.
        Log::I("炮台碎片：", chips);
    }
    Tool_Animation::PlayGetPropAnimation(others, nullptr);
    UIManager::Instance().CloseUI<RewardPannel>();
    if (complete) complete();
    if (MainExplorePanel::MainCoinResPanel) MainExplorePanel::MainCoinResPanel->isUpdateUI = true;
}
