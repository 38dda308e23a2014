/*
 * Shows the rewards of the milestone just passed and hands them over when the panel is closed.
 * OnOpen loads the rewards as a flat list of triples (type, timed flag, amount) and fills one slot
 * per triple; closing walks the same list to count chips, launch the flights and grant the
 * resources. The slot handles and the reward list are shared between these steps, so both must
 * stay in the same order. The home counters are held still while the rewards are handed over.
 */
#include "hud/MilepostPannel.h"

#include <algorithm>
#include <string>

#include "app/AssetType.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/MilepostRewardConfig.h"
#include "core/LanguageText.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainWindow.h"
#include "hud/IssueTowerCardPanel.h"
#include "hud/ViewParts.h"
#include "level/LevelManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/Res_0.h"
#include "ui/Res_1.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// Stops or restarts the updates of the coin and life bars. Switching on also refreshes them, so
// they catch up with amounts that changed while they were held. Either bar may be null and is then
// skipped.
void Counters(bool on) {
    for (ResPanel* bar : {MainExplorePanel::MainCoinResPanel, MainExplorePanel::lifePanel})
        if (bar) {
            bar->isUpdateUI = on;
            if (on) bar->RefreshUI();
        }
}
}  // namespace

std::vector<int> MilepostPannel::RewardsFor(int id) {
    if (const MilepostRewardConfigData* row = MilepostRewardConfig::GetData(id)) return row->rewards;
    // Ids without a row of their own share the last row; an empty table gives an empty list, and
    // the panel then opens with no slot filled.
    const auto& rows = MilepostRewardConfig::Instance().dataArray;
    return rows.empty() ? std::vector<int>() : rows.back().rewards;
}

std::string MilepostPannel::BannerSkin() {
    const LangUageEnum lang = LanguageText::CurrentLanguage();
    if (lang == LangUageEnum::CN || lang == LangUageEnum::TC) return "milepost_cn_cntr";
    return LanguageText::GetSpinName("Victory");
}

void MilepostPannel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/MilepostPannel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = false;
    m_IsOpenAudio = false;
    m_IsCloseAudio = false;
}

void MilepostPannel::OnAwake() {
    viewparts::OnClick(*this, "background", [this] { OnClickClose(); });
}

void MilepostPannel::OnOpen() {
    propRTrans.clear();
    towerChipRes_0 = {};
    m_Claimed = false;
    SoundManager::PlayAudioEffect("Milestone");
    // The current level is one past the last passed one, so level 101 gives milestone 100.
    const int id = LevelManager::CurrentPlusPassLevel() - 1;
    rewards = RewardsFor(id);
    viewparts::SetText(*this, "Content/text",
                       UtilsString::LanguageText(Language_Key::Milestone_RewardDesc, id));
    viewparts::SetText(*this, "Content/milepost/milepost_titles/tx_num", std::to_string(id));
    // The skin is chosen before Initialize(true), which rebuilds the skeleton with it. The
    // starting animation is cleared so that the rebuild starts nothing by itself; "animation" is
    // then set explicitly and plays once, without looping.
    if (auto* banner = GetComponent<plat::SkeletonAnimation>("Content/Spine")) {
        const std::string skin = BannerSkin();
        banner->AddSkin(skin);
        banner->initialSkinName = skin;
        banner->startingAnimation.clear();
        banner->Initialize(true);
        banner->Evaluate(0);
        banner->state().SetAnimation(0, "animation", false);
    }
    // Three numbers make one reward, so a list of 6 gives n = 2 and shows props_2. The clamp keeps
    // the group within 1 to 4: an empty list shows props_1 with nothing filled in, and five
    // rewards show props_4 with the first four.
    const int n = static_cast<int>(rewards.size() / 3);
    const int group = std::clamp(n, 1, kMaxGroup);
    for (int g = 1; g <= kMaxGroup; ++g)
        viewparts::SetActive(*this, "Content/rewardProps/props_" + std::to_string(g), g == group);
    for (int k = 0; k < n && k < group; ++k) {
        plat::GameObject* slot = GetGameObject("Content/rewardProps/props_" + std::to_string(group) +
                                               "/slot_" + std::to_string(k));
        if (!slot) continue;
        propRTrans.push_back(slot->handle());
        const int type = rewards[static_cast<size_t>(k) * 3];
        // A flag of 1 selects the Res_1 view, any other value Res_0. The other view is hidden, so
        // a slot shows just one of the two.
        const bool timed = rewards[static_cast<size_t>(k) * 3 + 1] == 1;
        const int amount = rewards[static_cast<size_t>(k) * 3 + 2];
        plat::Transform* r0 = slot->transform()->Find("Res_0");
        plat::Transform* r1 = slot->transform()->Find("Res_1");
        if (r0) r0->gameObject()->SetActive(!timed);
        if (r1) r1->gameObject()->SetActive(timed);
        if (!timed && r0) {
            // Uses the component the slot already carries and adds one only if it is absent, so a
            // slot does not end up with two.
            auto* res = r0->gameObject()->GetComponent<Res_0>();
            (res ? res : r0->gameObject()->AddComponent<Res_0>())->InitData(type, amount);
            if (type == static_cast<int>(AssetType::TowerChip)) towerChipRes_0 = r0->gameObject()->handle();
        } else if (timed && r1) {
            auto* res = r1->gameObject()->GetComponent<Res_1>();
            (res ? res : r1->gameObject()->AddComponent<Res_1>())->InitData(type, amount);
        }
    }
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    // Runs on after the panel is gone: the mask must come off whatever happens to it.
    TimerManager::Instance()
        .Delay(3000, [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false); })
        .Detach();
}

void MilepostPannel::OnClickClose() {
    // The milestone is granted once, however often the close is tapped.
    if (m_Claimed) return;
    m_Claimed = true;
    SoundManager::PlayAudioEffect("Claim");
    int chips = 0;
    // Adds up the amounts of the chip triples: chip amounts of 2 and 1 with another reward between
    // them give 3. The bound i + 2 leaves out an incomplete triple at the end.
    for (size_t i = 0; i + 2 < rewards.size(); i += 3)
        if (rewards[i] == static_cast<int>(AssetType::TowerChip)) chips += rewards[i + 2];
    // Held before the grant below, so that the bars do not follow each change; the call at the end
    // refreshes them.
    Counters(false);
    // Has to run before the panel closes, because it copies the panel's own slots.
    PlayGetPropAnimation();
    // The chips are drawn and booked as fragments by the card panel.
    if (chips >= 1)
        UIManager::Instance().OpenUI<IssueTowerCardPanel>(
            std::make_shared<IssueTowerCardPanelData>(nullptr, chips, QVCResGetFrom::mileStone, nullptr));
    UIManager::Instance().CloseUI<MilepostPannel>(false, true);
    Tool::AddRes(rewards, QVCResGetFrom::mileStone);
    // Stores the current level, not the milestone number shown: 101 for milestone 100.
    PlayerDataMgr::Instance()->milepostLevelCount = LevelManager::CurrentPlusPassLevel();
    Counters(true);
}

void MilepostPannel::PlayGetPropAnimation() {
    MainWindow* w = MainWindow::Instance();
    MainExplorePanel* page = MainExplorePanel::Instance();
    // Flights need the main window with selecId 1 and the explore page to hold the copies.
    // Otherwise nothing flies and the bars go live at once; the rewards are still granted by the
    // caller.
    if (!w || w->selecId != 1 || !page) {
        Counters(true);
        return;
    }
    for (size_t k = 0; k < propRTrans.size(); ++k) {
        plat::GameObject* slot = propRTrans[k].Get();
        // Slot k belongs to the triple starting at k * 3, so slot 2 reads entries 6 to 8. A slot
        // that is gone or has no full triple is skipped.
        if (!slot || k * 3 + 2 >= rewards.size()) continue;
        if (rewards[k * 3] == static_cast<int>(AssetType::TowerChip)) continue;
        // The copy hangs under the explore page, not under this panel, so it can go on flying
        // after the panel closes. It takes over the slot's position to start where the player saw
        // the reward.
        plat::GameObject* copy = plat::GameObject::Instantiate(*slot, page->transform());
        copy->transform()->SetPosition(slot->transform()->position());
        Tool_Animation::PlayGetPropAnimation(copy->transform(), static_cast<AssetType>(rewards[k * 3]),
                                             rewards[k * 3 + 2], nullptr, copy->transform());
    }
}
