/*
 * Draws a reward by weight, credits it and shows the result on the shared wheel.
 * Global::turntableIndex picks the row of rewardsDict that the labels, the draw and the landing
 * all use, so it must not move between Spin and Landed; here it moves only in the last step of a
 * spin. Build must come before OnOpen, whose delay has to pass before the first spin. Winnings
 * gather in addRewards, which OnOpen empties and OnClick_Close hands to the opener.
 */
#include "progression/turntable/Turntable.h"

#include <algorithm>
#include <string>

#include "app/Global.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/TurntableConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EngineRandom.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "fx/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "progression/turntable/TurntablePanel.h"
#include "ui/RequestGuard.h"
#include "ui/TextGradient.h"
#include "ui/UIManager.h"

namespace {
// Label gradients of the four styles: top colour, bottom colour.
const plat::Color kStyleGradients[4][2] = {{{1, 0.98f, 0.9f, 1}, {1, 0.85f, 0.38f, 1}},
                                           {{1, 1, 1, 1}, {1, 1, 1, 1}},
                                           {{0.9386792f, 0.9956242f, 1, 1}, {0.740566f, 0.8737841f, 1, 1}},
                                           {{1, 1, 1, 1}, {1, 1, 1, 1}}};

// Clamps the index into the table: with 4 rows, -1 gives row 0 and 9 gives row 3. rows must not be
// empty, since size() - 1 would wrap.
size_t RowIndex(const std::vector<std::vector<Turntable::Reward>>& rows) {
    return std::min(static_cast<size_t>(std::max(Global::turntableIndex, 0)), rows.size() - 1);
}
}  // namespace

void Turntable::Build(plat::GameObject* root) {
    BindParts(root);
    freeSpinBtn = plat::MakeHandle(Find(root, "Content/Btns/free_btn"));
    videoSpinBtn = plat::MakeHandle(Find(root, "Content/Btns/video_btn"));
    assetBackgrounds.clear();
    changeEffects.clear();
    for (int i = 0; i < kSectors; ++i)
        assetBackgrounds.push_back(
            plat::MakeHandle(Find(root, ("Content/Wheel/Disc/bg_" + std::to_string(i)).c_str())));
    if (plat::GameObject* effects = Find(root, "Content/Effects"))
        for (int i = 0; i < effects->transform()->childCount(); ++i) {
            plat::GameObject* e = effects->transform()->GetChild(i)->gameObject();
            changeEffects.push_back(plat::MakeHandle(e));
            e->SetActive(false);
        }
    // Flap angle by disc angle within a sector. x falls from 35 to 20 because the disc's angle
    // falls as it turns, and the ends match the contact window given to the constructor.
    samplePoints = {{35, 0},  {34, 7},  {33, 14}, {32, 21}, {31, 27},    {30, 32},    {29, 37}, {28, 41},
                    {27, 44}, {26, 46}, {25, 48}, {24, 49}, {23, 49.5f}, {22, 49.5f}, {21, 48}, {20, 46}};
    // Needs the template and disc found by BindParts, and must precede UpdateRewardsUI, which
    // fills the containers made here.
    BuildSectors(kSectors);
    rewardsDict.clear();
    for (const TurntableConfigData& r : TurntableConfig::Instance().dataArray)
        rewardsDict.push_back(
            {Row(r.reward1), Row(r.reward2), Row(r.reward3), Row(r.reward4), Row(r.reward5), Row(r.reward6)});
    UpdateRewardsUI();
}

int Turntable::LabelStyle(int amount) {
    return amount == 3 ? 1 : amount == 5 ? 2 : amount == 7 ? 3 : 0;
}

void Turntable::UpdateRewardsUI() {
    if (rewardsDict.empty()) return;
    const std::vector<Reward>& row = rewardsDict[RowIndex(rewardsDict)];
    for (size_t i = 0; i < assetContainers.size() && i < row.size(); ++i) {
        AssetContainer* c = assetContainers[i].Get();
        if (!c) continue;
        c->Initialize(static_cast<AssetType>(row[i][0]), row[i][2]);
        const int style = LabelStyle(row[i][2]);
        TextGradient::Apply(c->gameObject(), kStyleGradients[style][0], kStyleGradients[style][1]);
        if (style != 0 && i < assetBackgrounds.size())
            if (plat::GameObject* bg = assetBackgrounds[i].Get())
                if (auto* img = bg->GetComponent<plat::Image>())
                    img->SetSprite("Assets/Arts/Textures/UI/Turntable/sector_" + std::to_string(style) +
                                   ".png");
    }
}

void Turntable::OnOpen(std::optional<QVOPSItem> item, std::function<void(const std::vector<int>&)> close) {
    qvOPSItem = std::move(item);
    addRewards.clear();
    closeFunc = std::move(close);
    UpdateBtnUI(qvOPSItem.has_value());
    StartOpen();
}

void Turntable::UpdateBtnUI(bool isFree) {
    if (plat::GameObject* b = freeSpinBtn.Get()) b->SetActive(isFree);
    if (plat::GameObject* b = videoSpinBtn.Get()) b->SetActive(!isFree);
}

void Turntable::OnClick_Spin() {
    Spin(false);
    // The click is reported also when the wheel was not ready.
    if (qvOPSItem) qvOPSItem->ActionClick();
}

void Turntable::OnClick_VideoSpin() {
    std::optional<QVOPSItem> video = QuvaneSDK::GetOPSItem("v_turntable");
    if (!video) return;
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "video"));
    if (!hold) return;
    // The video may end after the popup is gone, so the callback tests alive before it touches
    // this. The ticket is released first, whatever the result, so a failed video does not keep it
    // held.
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    video->ActionClick([this, alive, hold](bool ok) {
        hold->Release();
        if (ok && alive) Spin(true);
    });
}

// Walks the running sum of weights. For weights 10, 30 and 60, a draw of 9 gives sector 0, 10
// gives sector 1 and 40 gives sector 2; a sector of weight 0 has an empty range and is passed
// over.
int Turntable::PickSector(const std::vector<Reward>& row, int a) {
    int s = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        if (a >= s && a < s + row[i][3]) return static_cast<int>(i);
        s += row[i][3];
    }
    return 0;
}

// list holds flat triples. Adding (1, 0, 3) to {1, 0, 5} gives {1, 0, 8}, while (1, 1, 3) is
// appended as a second triple.
void Turntable::MergeReward(std::vector<int>& list, int type, int flag, int amount) {
    for (size_t i = 0; i + 2 < list.size(); i += 3)
        if (list[i] == type && list[i + 1] == flag) {
            list[i + 2] += amount;
            return;
        }
    list.insert(list.end(), {type, flag, amount});
}

int Turntable::Spin(bool) {
    // Refuses during the opening animation, during a running spin and without config rows, before
    // anything is drawn or credited.
    if (!canSpin || m_Spinning || rewardsDict.empty()) return -1;
    const std::vector<Reward>& row = rewardsDict[RowIndex(rewardsDict)];
    int total = 0;
    for (const Reward& r : row) total += std::max(0, r[3]);
    const int a = total > 0 ? EngineRandom::Range(0, total) : 0;
    const int i = PickSector(row, a);
    const Reward& r = row[static_cast<size_t>(i)];
    MergeReward(addRewards, r[0], r[1], r[2]);
    // Credited before the wheel turns: an app closed during the spin keeps the reward.
    Tool::AddRes({r[0], r[1], r[2]}, QVCResGetFrom::turntableRewards);
    StartSpin(i, 10);
    return i;
}

void Turntable::Landed() {
    SoundManager::PlayAudioEffect("SpinPrize");
    const int sector = m_Sector;
    if (sector < static_cast<int>(assetContainers.size()))
        if (AssetContainer* box = assetContainers[static_cast<size_t>(sector)].Get()) Pulse(box->transform());
    const Reward r = rewardsDict[RowIndex(rewardsDict)][static_cast<size_t>(sector)];
    // The buttons are out at this point and return at 1.6 s, so they come back with the video
    // button showing.
    FlyRewardLater(r, [this] { UpdateBtnUI(false); });
    EndSpinLater([this] {
        // The last row repeats: with 4 rows the index goes 0, 1, 2, 3 and stays at 3.
        if (Global::turntableIndex >= static_cast<int>(rewardsDict.size()) - 1) return;
        const size_t k = static_cast<size_t>(Global::turntableIndex);
        if (k < changeEffects.size())
            if (plat::GameObject* e = changeEffects[k].Get()) e->SetActive(true);
        Global::turntableIndex += 1;
        SoundManager::PlayAudioEffect("SpinShuffle");
        m_Timers.push_back(TimerManager::Instance().Delay(200, [this] { UpdateRewardsUI(); }));
    });
}

void Turntable::OnClick_Close() {
    if (m_Spinning) return;
    // Both are copied first because closing the panel may destroy this component; nothing after
    // CloseUI reads a member.
    std::vector<int> won = addRewards;
    auto close = closeFunc;
    UIManager::Instance().CloseUI<TurntablePanel>(false, true);
    if (close) close(won);
}
