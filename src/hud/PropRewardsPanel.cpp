/*
 * Draws the winning slot as soon as the panel opens; the spin after that is only a show that runs
 * until it stands on that slot. OnOpen resets the view and starts a delay, StartSpin begins the
 * stepping, and Step re-arms one shared timer until Land books the prize and lets taps through.
 * The strip moves by scale alone: one slot has its own size and the rest are scaled to zero.
 */
#include "hud/PropRewardsPanel.h"

#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/UtilsMath.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "level/elements/BeforeElement.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"

namespace {
constexpr int kStepMs = 150;
std::string SlotPath(int i) {
    return "Content/prop/prop_" + std::to_string(i);
}
}  // namespace

std::vector<int> PropRewardsPanel::Weights(const std::vector<int>& configured, bool hasLandmine,
                                           bool hasThreeBombs) {
    std::vector<int> w = configured;
    if (w.size() != kSlots) {
        Log::E("失败道具权重应有 6 个值，实际 ", static_cast<int>(w.size()), " 个：按等权抽取");
        // This comes before the booster checks, so the fallback honours them too: with both
        // boosters picked it ends as 0, 0, 1, 1, 1, 1.
        w.assign(kSlots, 1);
    }
    if (hasLandmine) w[0] = 0;
    if (hasThreeBombs) w[1] = 0;
    return w;
}

// Walks the same condition as Step, so change the two together. Slot 2 first fits at k = 13, since
// Index(14) is 2, and gives 14; slot 0 gives the minimum of 12 and slot 5 the maximum of 17.
int PropRewardsPanel::StepsToLand(int slot) {
    int k = 0;
    while (!(k > 10 && Index(k + 1) == Index(slot))) ++k;
    return k + 1;
}

void PropRewardsPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/PropRewardsPanel.prefab";
    m_HasOpenAnim = false;
    m_HasCloseAnim = false;
    m_IsCache = false;
    m_IsBackGroundClose = true;
}

void PropRewardsPanel::OnAwake() {
    for (int i = 0; i < kSlots; ++i) {
        plat::GameObject* go = GetGameObject(SlotPath(i));
        // The size has to be read before the slot is zeroed, as ShowSlot restores it from here. A
        // missing slot still adds an entry, so position i keeps belonging to slot i.
        scales.push_back(go ? go->transform()->localScale() : plat::Vector3{1, 1, 1});
        if (go && i > 0) go->transform()->SetLocalScale({0, 0, 0});
    }
    viewparts::OnClick(*this, "background", [this] { OnClickClose(); });
}

void PropRewardsPanel::OnOpen() {
    m_AnimIsEnd = false;
    viewparts::SetActive(*this, "Content/out_effect", false);
    viewparts::SetActive(*this, "Content/bg_effect", false);
    viewparts::SetActive(*this, "Content/tips_text", false);
    auto* data = dynamic_cast<PropRewardsPanelData*>(m_OpenArgs.get());
    callback = data ? data->callback : nullptr;
    const float size = data ? data->startSize : 1;
    if (auto* strip = GetComponent<plat::RectTransform>("Content/prop")) {
        strip->SetAnchoredPosition({0, 0});
        strip->transform()->SetLocalScale({size, size, 1});
    }
    const auto* row = GlobalConfig::GetData(Global_Key::GameLosePropWeight);
    BeforeElement* before = data ? data->beforeElement : nullptr;
    auto weights = Weights(row ? row->value_int_array : std::vector<int>{},
                           before && before->ContainsOffSite(1), before && before->ContainsOffSite(2));
    selectPropIndex = UtilsMath::RandomArray(weights);
    m_Step = 0;
    // With a start point the strip grows to full size first.
    const bool grow = data && (data->startPos.x != 0 || data->startPos.y != 0);
    m_Timer = TimerManager::Instance().Delay(grow ? 600 : 100, [this] { StartSpin(); });
}

void PropRewardsPanel::OnClose() {
    m_Timer = {};
}

void PropRewardsPanel::StartSpin() {
    if (auto* strip = GetComponent<plat::RectTransform>("Content/prop"))
        strip->transform()->SetLocalScale({1, 1, 1});
    Step();
}

void PropRewardsPanel::ShowSlot(int k) {
    for (int i = 0; i < kSlots; ++i)
        if (plat::GameObject* go = GetGameObject(SlotPath(i)))
            go->transform()->SetLocalScale(i == Index(k) ? scales[static_cast<size_t>(i)]
                                                         : plat::Vector3{0, 0, 0});
}

void PropRewardsPanel::Step() {
    SoundManager::PlayAudioEffect("Scroll");
    ShowSlot(m_Step + 1);
    m_Timer = TimerManager::Instance().Delay(kStepMs, [this] {
        // m_Step is raised only after this test, so Index(m_Step + 1) is the slot now on show. For
        // slot 2 the match is the fourteenth step, about 2.1 s after the spin began.
        if (m_Step > 10 && Index(m_Step + 1) == selectPropIndex) {
            Land();
            return;
        }
        ++m_Step;
        Step();
    });
}

void PropRewardsPanel::Land() {
    m_AnimIsEnd = true;
    viewparts::SetActive(*this, "Content/tips_text", true);
    viewparts::SetActive(*this, "Content/out_effect", true);
    viewparts::SetActive(*this, "Content/bg_effect", true);
    SoundManager::PlayAudioEffect("CollectDaily");
    const auto type = static_cast<AssetType>(21 + selectPropIndex);
    // Only slots 0 and 1 (types 21 and 22) are added to the assets here; the other four are left
    // to the callback.
    if (selectPropIndex == 0 || selectPropIndex == 1)
        AssetDataMgr::GetAssetData(type).Add(1, QVCResGetFrom::video);
    Log::I("获得: ", static_cast<int>(type));
}

void PropRewardsPanel::OnClickClose() {
    if (!m_AnimIsEnd) return;
    // Copied out first, because the panel isn't cached and its members may be gone once CloseUI
    // returns.
    auto cb = callback;
    const int slot = selectPropIndex;
    UIManager::Instance().CloseUI<PropRewardsPanel>();
    if (cb && slot >= 0) cb(slot);
}
