#include "progression/turntable/HomeTurntable.h"

#include <cmath>
#include <string>

#include "app/QVCResGetFrom.h"
#include "app/configs/HomeTurntableConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "core/Utils.h"
#include "core/VornObject.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/turntable/HomeTurntablePanel.h"
#include "progression/turntable/Turntable.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr float kPi = 3.14159265f;

plat::GameObject* Find(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

HomeTurntable::Reward Row(const std::vector<int>& r) {
    HomeTurntable::Reward out{0, 0, 0, 0};
    for (size_t i = 0; i < 4 && i < r.size(); ++i) out[i] = r[i];
    return out;
}

void SetTextColour(plat::GameObject* go, plat::Color c) {
    if (!go) return;
    if (auto* t = go->GetComponent<plat::Text>()) t->SetColor(c);
    for (int i = 0; i < go->transform()->childCount(); ++i)
        SetTextColour(go->transform()->GetChild(i)->gameObject(), c);
}

void HoldCounters(bool hold) {
    for (ResPanel* bar : {MainExplorePanel::MainCoinResPanel, MainExplorePanel::lifePanel})
        if (bar) bar->isUpdateUI = !hold;
}
}  // namespace

void HomeTurntable::Build(plat::GameObject* root) {
    auto tr = [root](const char* path) {
        plat::GameObject* g = Find(root, path);
        return MakeTransformHandle(g ? g->transform() : nullptr);
    };
    turntableRTrans = tr("Content/Wheel/Disc");
    bobRTrans = tr("Content/Wheel/Bob");
    flyAssetParent = MakeTransformHandle(root ? root->transform() : nullptr);
    assetContainerPrefab = plat::MakeHandle(Find(root, "Content/Wheel/Disc/SectorTemplate"));
    flyAssetPrefab = plat::MakeHandle(Find(root, "Content/FlyAsset"));
    if (plat::GameObject* b = Find(root, "Content/Btns"))
        btnsAnimator = plat::MakeHandle(b->GetComponent<plat::Animator>());
    if (plat::GameObject* w = Find(root, "Content/Wheel"))
        Ranimation = plat::MakeHandle(w->GetComponent<plat::Animator>());
    samplePoints = {{28, 0},  {27, 7},  {26, 14}, {25, 21}, {24, 27},    {23, 32},    {22, 37}, {21, 41},
                    {20, 44}, {19, 46}, {18, 48}, {17, 49}, {16, 49.5f}, {15, 49.5f}, {14, 48}, {13, 46}};
    assetContainers.clear();
    plat::GameObject* tpl = assetContainerPrefab.Get();
    for (int i = 0; i < kSectors && tpl; ++i) {
        const float th = static_cast<float>(i * 45);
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
    for (const HomeTurntableConfigData& r : HomeTurntableConfig::Instance().dataArray)
        rewardsDict.push_back({Row(r.reward1), Row(r.reward2), Row(r.reward3), Row(r.reward4), Row(r.reward5),
                               Row(r.reward6), Row(r.reward7), Row(r.reward8)});
    UpdateRewardsUI();
}

void HomeTurntable::UpdateRewardsUI() {
    if (index < 0 || index >= static_cast<int>(rewardsDict.size())) return;
    const std::vector<Reward>& row = rewardsDict[static_cast<size_t>(index)];
    for (size_t i = 0; i < assetContainers.size() && i < row.size(); ++i)
        if (AssetContainer* c = assetContainers[i].Get()) {
            c->Initialize(static_cast<AssetType>(row[i][0]), row[i][2]);
            SetTextColour(c->gameObject(), {1, 0.8478085f, 0.3443396f, 1});
        }
}

void HomeTurntable::OnOpen(std::optional<QVOPSItem> item) {
    canSpin = false;
    if (plat::Animator* a = Ranimation.Get()) {
        a->SetEnabled(true);
        a->Play("SpinOpen", 0, 0);
    }
    qvOPSItem = std::move(item);
    addRewards.clear();
    SoundManager::PlayAudioEffect("SpinOpen");
    m_Timers.push_back(TimerManager::Instance().Delay(1100, [this] {
        canSpin = true;
        if (plat::Animator* a = Ranimation.Get()) a->SetEnabled(false);
    }));
}

void HomeTurntable::OnClick_Spin() {
    Spin(false);
    if (qvOPSItem) qvOPSItem->ActionClick();
}

void HomeTurntable::OnClick_VideoSpin() {
    if (!qvOPSItem) return;
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    qvOPSItem->ActionClick([this, alive](bool ok) {
        if (ok && alive) Spin(true);
    });
}

int HomeTurntable::Spin(bool) {
    if (!canSpin || m_Spinning || index < 0 || index >= static_cast<int>(rewardsDict.size())) return -1;
    const std::vector<Reward>& row = rewardsDict[static_cast<size_t>(index)];
    std::vector<Turntable::Reward> weights(row.begin(), row.end());
    int total = 0;
    for (const Reward& r : row) total += std::max(0, r[3]);
    const int i = Turntable::PickSector(weights, total > 0 ? EngineRandom::Range(0, total) : 0);
    const Reward& r = row[static_cast<size_t>(i)];
    Turntable::MergeReward(addRewards, r[0], r[1], r[2]);
    // The counters keep their old values while the win is credited; the flight lets them move.
    HoldCounters(true);
    Tool::AddRes({r[0], r[1], r[2]}, QVCResGetFrom::turntableRewards);
    HoldCounters(false);
    m_Sector = i;
    m_Spinning = true;
    motion.Start(static_cast<float>(i * 45 + EngineRandom::Range(-5, 5)));
    return i;
}

float HomeTurntable::DiscAngle() const {
    plat::Transform* t = turntableRTrans.Get();
    return t ? WheelMotion::Normalise(t->localEulerAngles().z) : 0;
}

void HomeTurntable::Update(float dt) {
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
    if (motion.UpdateFlap(dt, turntableRTrans.Get(), bobRTrans.Get(), 45, 13, 28, samplePoints)) {
        SoundManager::PlayAudioEffect("SpinRotate");
        Utils::Vibrate(1);
    }
}

void HomeTurntable::Landed() {
    SoundManager::PlayAudioEffect("SpinPrize");
    const Reward r = rewardsDict[static_cast<size_t>(index)][static_cast<size_t>(m_Sector)];
    if (m_Sector < static_cast<int>(assetContainers.size()))
        if (AssetContainer* box = assetContainers[static_cast<size_t>(m_Sector)].Get()) {
            plat::Transform* res = box->transform()->Find("Res_0");
            if (!res) res = box->transform()->Find("Res_1");
            if (!res) res = box->transform();
            plat::Sequence::Create()
                .Append(plat::Tween::Scale(res, 1.2f, 0.2f).SetEase(plat::Ease::OutSine))
                .Append(plat::Tween::Scale(res, 1.0f, 0.2f).SetEase(plat::Ease::InSine))
                .SetTarget(res);
        }
    m_Timers.push_back(TimerManager::Instance().Delay(600, [this, r] {
        if (plat::GameObject* tpl = flyAssetPrefab.Get()) {
            plat::GameObject* fly = plat::GameObject::Instantiate(*tpl, flyAssetParent.Get());
            fly->SetActive(true);
            if (plat::Transform* c = fly->transform()->Find("AssetContainer")) {
                auto* box = c->gameObject()->GetComponent<AssetContainer>();
                if (!box) box = c->gameObject()->AddComponent<AssetContainer>();
                box->Initialize(static_cast<AssetType>(r[0]), r[2]);
            }
            plat::Tween::LocalMoveY(fly->transform(), fly->transform()->localPosition().y + 400, 1.0f)
                .OnComplete([h = fly->handle()] {
                    if (plat::GameObject* g = h.Get()) plat::GameObject::Destroy(g);
                });
        }
        // The held counters catch up with the win now.
        EventType::AssetChange e;
        e.type = static_cast<AssetType>(r[0]);
        TypeEventSystem::Send(e);
    }));
    m_Timers.push_back(TimerManager::Instance().Delay(1600, [this] {
        if (plat::Animator* b = btnsAnimator.Get()) b->Play("Btns_common", 0, 0);
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
        m_Spinning = false;
    }));
}

void HomeTurntable::OnClick_Close() {
    if (m_Spinning) return;
    UIManager::Instance().CloseUI<HomeTurntablePanel>(true, true);
}

void HomeTurntable::OnDestroy() {
    if (m_Spinning) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    m_Timers.clear();
}
