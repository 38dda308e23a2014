#include "progression/turntable/Turntable.h"

#include <cmath>
#include <string>

#include "app/Global.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/TurntableConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EngineRandom.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/Utils.h"
#include "core/VornObject.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/turntable/TurntablePanel.h"
#include "ui/CanvasMask.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr float kPi = 3.14159265f;
// Label colours of the four styles (the gradients' lower colour).
const plat::Color kStyleColours[4] = {
    {1, 0.85f, 0.38f, 1}, {1, 1, 1, 1}, {0.740566f, 0.8737841f, 1, 1}, {1, 1, 1, 1}};

plat::GameObject* Find(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

Turntable::Reward Row(const std::vector<int>& r) {
    Turntable::Reward out{0, 0, 0, 0};
    for (size_t i = 0; i < 4 && i < r.size(); ++i) out[i] = r[i];
    return out;
}

void SetTextColour(plat::GameObject* go, plat::Color c) {
    if (!go) return;
    if (auto* t = go->GetComponent<plat::Text>()) t->SetColor(c);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        SetTextColour(go->transform()->GetChild(i)->gameObject(), c);
}
}  // namespace

void Turntable::Build(plat::GameObject* root) {
    auto tr = [root](const char* path) {
        plat::GameObject* g = Find(root, path);
        return MakeTransformHandle(g ? g->transform() : nullptr);
    };
    turntableRTrans = tr("Content/Wheel/Disc");
    bobRTrans = tr("Content/Wheel/Bob");
    flyAssetParent = MakeTransformHandle(root ? root->transform() : nullptr);
    assetContainerPrefab = plat::MakeHandle(Find(root, "Content/Wheel/Disc/SectorTemplate"));
    freeSpinBtn = plat::MakeHandle(Find(root, "Content/Btns/free_btn"));
    videoSpinBtn = plat::MakeHandle(Find(root, "Content/Btns/video_btn"));
    flyAssetPrefab = plat::MakeHandle(Find(root, "Content/FlyAsset"));
    if (plat::GameObject* b = Find(root, "Content/Btns"))
        btnsAnimator = plat::MakeHandle(b->GetComponent<plat::Animator>());
    if (plat::GameObject* w = Find(root, "Content/Wheel"))
        Ranimation = plat::MakeHandle(w->GetComponent<plat::Animator>());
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
    samplePoints = {{35, 0},  {34, 7},  {33, 14}, {32, 21}, {31, 27},    {30, 32},    {29, 37}, {28, 41},
                    {27, 44}, {26, 46}, {25, 48}, {24, 49}, {23, 49.5f}, {22, 49.5f}, {21, 48}, {20, 46}};
    assetContainers.clear();
    plat::GameObject* tpl = assetContainerPrefab.Get();
    for (int i = 0; i < kSectors && tpl; ++i) {
        const float th = static_cast<float>(i * 60);
        plat::GameObject* cell = plat::GameObject::Instantiate(*tpl, turntableRTrans.Get());
        cell->SetActive(true);
        cell->SetName("Sector_" + std::to_string(i));
        if (auto* r = cell->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition({250 * std::sin(th * kPi / 180), 250 * std::cos(th * kPi / 180)});
        cell->transform()->SetLocalEulerAngles({0, 0, -th});
        plat::GameObject* box = Find(cell, "AssetContainer");
        if (!box) box = cell;
        auto* c = box->GetComponent<AssetContainer>();
        if (!c) c = box->AddComponent<AssetContainer>();
        assetContainers.push_back(plat::MakeHandle(c));
    }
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
    const size_t index =
        std::min(static_cast<size_t>(std::max(Global::turntableIndex, 0)), rewardsDict.size() - 1);
    const std::vector<Reward>& row = rewardsDict[index];
    for (size_t i = 0; i < assetContainers.size() && i < row.size(); ++i) {
        AssetContainer* c = assetContainers[i].Get();
        if (!c) continue;
        c->Initialize(static_cast<AssetType>(row[i][0]), row[i][2]);
        const int style = LabelStyle(row[i][2]);
        SetTextColour(c->gameObject(), kStyleColours[style]);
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
    SoundManager::PlayAudioEffect("SpinOpen");
    UpdateBtnUI(qvOPSItem.has_value());
    canSpin = false;
    if (plat::Animator* a = Ranimation.Get()) {
        a->SetEnabled(true);
        a->Play("SpinOpen", 0, 0);
    }
    m_Timers.push_back(TimerManager::Instance().Delay(1100, [this] {
        canSpin = true;
        if (plat::Animator* a = Ranimation.Get()) a->SetEnabled(false);
    }));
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
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    video->ActionClick([this, alive](bool ok) {
        if (ok && alive) Spin(true);
    });
}

int Turntable::PickSector(const std::vector<Reward>& row, int a) {
    int s = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        if (a >= s && a < s + row[i][3]) return static_cast<int>(i);
        s += row[i][3];
    }
    return 0;
}

void Turntable::MergeReward(std::vector<int>& list, int type, int flag, int amount) {
    for (size_t i = 0; i + 2 < list.size(); i += 3)
        if (list[i] == type && list[i + 1] == flag) {
            list[i + 2] += amount;
            return;
        }
    list.insert(list.end(), {type, flag, amount});
}

int Turntable::Spin(bool) {
    if (!canSpin || m_Spinning || rewardsDict.empty()) return -1;
    const size_t index =
        std::min(static_cast<size_t>(std::max(Global::turntableIndex, 0)), rewardsDict.size() - 1);
    const std::vector<Reward>& row = rewardsDict[index];
    int total = 0;
    for (const Reward& r : row) total += std::max(0, r[3]);
    const int a = total > 0 ? EngineRandom::Range(0, total) : 0;
    const int i = PickSector(row, a);
    const Reward& r = row[static_cast<size_t>(i)];
    MergeReward(addRewards, r[0], r[1], r[2]);
    // Credited before the wheel turns: an app closed during the spin keeps the reward.
    Tool::AddRes({r[0], r[1], r[2]}, QVCResGetFrom::turntableRewards);
    m_Sector = i;
    m_Spinning = true;
    motion.Start(static_cast<float>(i * 60 + EngineRandom::Range(-10, 10)));
    return i;
}

float Turntable::DiscAngle() const {
    plat::Transform* t = turntableRTrans.Get();
    return t ? WheelMotion::Normalise(t->localEulerAngles().z) : 0;
}

void Turntable::Update(float dt) {
    switch (motion.Update(dt, turntableRTrans.Get())) {
        case WheelMotion::Step::Started:
            if (plat::Animator* b = btnsAnimator.Get()) b->Play("Btns_common_out", 0, 0);
            UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
            break;
        case WheelMotion::Step::Landed:
            Landed();
            break;
        default:
            break;
    }
    if (motion.UpdateFlap(dt, turntableRTrans.Get(), bobRTrans.Get(), 60, 20, 35, samplePoints)) {
        SoundManager::PlayAudioEffect("SpinRotate");
        Utils::Vibrate(1);
    }
}

void Turntable::Landed() {
    SoundManager::PlayAudioEffect("SpinPrize");
    const int sector = m_Sector;
    AssetContainer* box = sector < static_cast<int>(assetContainers.size())
                              ? assetContainers[static_cast<size_t>(sector)].Get()
                              : nullptr;
    if (box) {
        plat::Transform* t = box->transform();
        plat::Sequence::Create()
            .Append(plat::Tween::Scale(t, 1.2f, 0.2f).SetEase(plat::Ease::OutSine))
            .Append(plat::Tween::Scale(t, 1.0f, 0.2f).SetEase(plat::Ease::InSine))
            .SetTarget(t);
    }
    const size_t index =
        std::min(static_cast<size_t>(std::max(Global::turntableIndex, 0)), rewardsDict.size() - 1);
    const Reward r = rewardsDict[index][static_cast<size_t>(sector)];
    m_Timers.push_back(TimerManager::Instance().Delay(600, [this, r] {
        if (plat::GameObject* tpl = flyAssetPrefab.Get()) {
            plat::GameObject* fly = plat::GameObject::Instantiate(*tpl, flyAssetParent.Get());
            fly->SetActive(true);
            if (plat::Transform* c = fly->transform()->Find("AssetContainer")) {
                auto* box = c->gameObject()->GetComponent<AssetContainer>();
                if (!box) box = c->gameObject()->AddComponent<AssetContainer>();
                box->Initialize(static_cast<AssetType>(r[0]), r[2]);
            }
            // The flying reward rises and fades away by itself.
            plat::Tween::LocalMoveY(fly->transform(), fly->transform()->localPosition().y + 400, 1.0f)
                .OnComplete([h = fly->handle()] {
                    if (plat::GameObject* g = h.Get()) plat::GameObject::Destroy(g);
                });
        }
        UpdateBtnUI(false);
    }));
    m_Timers.push_back(TimerManager::Instance().Delay(1600, [this] {
        if (plat::Animator* b = btnsAnimator.Get()) b->Play("Btns_common", 0, 0);
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
        m_Spinning = false;
        if (Global::turntableIndex >= static_cast<int>(rewardsDict.size()) - 1) return;
        const size_t k = static_cast<size_t>(Global::turntableIndex);
        if (k < changeEffects.size())
            if (plat::GameObject* e = changeEffects[k].Get()) e->SetActive(true);
        Global::turntableIndex += 1;
        SoundManager::PlayAudioEffect("SpinShuffle");
        m_Timers.push_back(TimerManager::Instance().Delay(200, [this] { UpdateRewardsUI(); }));
    }));
}

void Turntable::OnClick_Close() {
    if (m_Spinning) return;
    std::vector<int> won = addRewards;
    auto close = closeFunc;
    UIManager::Instance().CloseUI<TurntablePanel>(false, true);
    if (close) close(won);
}

void Turntable::OnDestroy() {
    if (m_Spinning) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    m_Timers.clear();
}
