/*
 * Fills the wheel from a config row, draws the winning sector by weight and pays out before the
 * wheel starts to turn. Build must come first, since it loads the rows that UpdateRewardsUI, Spin
 * and Landed read through index. Spin settles the result and hands the sector to the base wheel;
 * Landed merely presents it, so what the player receives doesn't depend on the animation.
 */
#include "progression/turntable/HomeTurntable.h"

#include <algorithm>

#include "app/QVCResGetFrom.h"
#include "app/configs/HomeTurntableConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progression/turntable/HomeTurntablePanel.h"
#include "progression/turntable/Turntable.h"
#include "ui/RequestGuard.h"
#include "ui/ResPanel.h"
#include "ui/TextGradient.h"
#include "ui/UIManager.h"

namespace {
// Either bar may be null, and is then skipped.
void HoldCounters(bool hold) {
    for (ResPanel* bar : {MainExplorePanel::MainCoinResPanel, MainExplorePanel::lifePanel})
        if (bar) bar->isUpdateUI = !hold;
}
}  // namespace

void HomeTurntable::Build(plat::GameObject* root) {
    BindParts(root);
    samplePoints = {{28, 0},  {27, 7},  {26, 14}, {25, 21}, {24, 27},    {23, 32},    {22, 37}, {21, 41},
                    {20, 44}, {19, 46}, {18, 48}, {17, 49}, {16, 49.5f}, {15, 49.5f}, {14, 48}, {13, 46}};
    BuildSectors(kSectors);
    // Emptied first, so building again doesn't append the same rows twice and shift what index
    // refers to.
    rewardsDict.clear();
    for (const HomeTurntableConfigData& r : HomeTurntableConfig::Instance().dataArray)
        rewardsDict.push_back({Row(r.reward1), Row(r.reward2), Row(r.reward3), Row(r.reward4), Row(r.reward5),
                               Row(r.reward6), Row(r.reward7), Row(r.reward8)});
    UpdateRewardsUI();
}

void HomeTurntable::UpdateRewardsUI() {
    // An index outside the loaded rows leaves the boxes unchanged. The loop below stops at the
    // shorter of boxes and rewards.
    if (index < 0 || index >= static_cast<int>(rewardsDict.size())) return;
    const std::vector<Reward>& row = rewardsDict[static_cast<size_t>(index)];
    for (size_t i = 0; i < assetContainers.size() && i < row.size(); ++i)
        if (AssetContainer* c = assetContainers[i].Get()) {
            c->Initialize(static_cast<AssetType>(row[i][0]), row[i][2]);
            TextGradient::Apply(c->gameObject(), {1, 0.98f, 0.9f, 1}, {1, 0.8478085f, 0.3443396f, 1});
        }
}

void HomeTurntable::OnOpen(std::optional<QVOPSItem> item) {
    qvOPSItem = std::move(item);
    // Wins are merged into this list spin by spin, so each opening begins with an empty one.
    addRewards.clear();
    StartOpen();
}

void HomeTurntable::OnClick_Spin() {
    Spin(false);
    if (qvOPSItem) qvOPSItem->ActionClick();
}

void HomeTurntable::OnClick_VideoSpin() {
    if (!qvOPSItem) return;
    // While a video is pending, a second tap gets no ticket and is dropped. The callback releases
    // the ticket before looking at the result, so a failed video can be tried again.
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "video"));
    if (!hold) return;
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    qvOPSItem->ActionClick([this, alive, hold](bool ok) {
        hold->Release();
        if (ok && alive) Spin(true);
    });
}

// Returns the winning sector, or -1 when no spin is allowed, one is already running or index has
// no row.
int HomeTurntable::Spin(bool) {
    if (!canSpin || m_Spinning || index < 0 || index >= static_cast<int>(rewardsDict.size())) return -1;
    const std::vector<Reward>& row = rewardsDict[static_cast<size_t>(index)];
    int total = 0;
    // Element 3 of a reward is its weight, and negative weights count as zero: 5, -2 and 3 total
    // 8. If the total is zero, no random number is drawn and PickSector gets 0.
    for (const Reward& r : row) total += std::max(0, r[3]);
    const int i = Turntable::PickSector(row, total > 0 ? EngineRandom::Range(0, total) : 0);
    const Reward& r = row[static_cast<size_t>(i)];
    Turntable::MergeReward(addRewards, r[0], r[1], r[2]);
    // The counters keep their old values while the win is credited; the flight lets them move.
    HoldCounters(true);
    // The hold covers just this call. By the time the wheel lands the counters accept updates
    // again, which the AssetChange event in Landed relies on.
    Tool::AddRes({r[0], r[1], r[2]}, QVCResGetFrom::turntableRewards);
    HoldCounters(false);
    StartSpin(i, 5);
    return i;
}

void HomeTurntable::Landed() {
    SoundManager::PlayAudioEffect("SpinPrize");
    const Reward r = rewardsDict[static_cast<size_t>(index)][static_cast<size_t>(m_Sector)];
    if (m_Sector < static_cast<int>(assetContainers.size()))
        if (AssetContainer* box = assetContainers[static_cast<size_t>(m_Sector)].Get()) {
            // The pulse goes to the first icon found, Res_0 and then Res_1, or to the whole box if
            // it has neither.
            plat::Transform* res = box->transform()->Find("Res_0");
            if (!res) res = box->transform()->Find("Res_1");
            if (!res) res = box->transform();
            Pulse(res);
        }
    FlyRewardLater(r, [type = r[0]] {
        // The held counters catch up with the win now.
        EventType::AssetChange e;
        e.type = static_cast<AssetType>(type);
        TypeEventSystem::Send(e);
    });
    EndSpinLater({});
}

void HomeTurntable::OnClick_Close() {
    // The wheel can't be closed in mid-spin, so Landed still gets to show the reward already
    // credited.
    if (m_Spinning) return;
    UIManager::Instance().CloseUI<HomeTurntablePanel>(true, true);
}
