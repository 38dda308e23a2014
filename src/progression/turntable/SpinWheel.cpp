/*
 * Runs one wheel from opening to the end of a spin, leaving the draw and the rewards to a
 * subclass. The subclass calls BindParts, then BuildSectors, then StartOpen; StartSpin sets a
 * target and Update feeds WheelMotion each frame until it reports the stop, which calls Landed.
 * FlyRewardLater and EndSpinLater, called from there, finish the spin 0.6 s and 1.6 s later.
 * m_Spinning spans all of this, and the Animation mask is up from the frame after the start until
 * the end.
 */
#include "progression/turntable/SpinWheel.h"

#include <cmath>
#include <string>

#include "app/widgets/AssetContainer.h"
#include "core/EngineRandom.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "core/VornObject.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CanvasMask.h"
#include "ui/UIRoot.h"

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

plat::GameObject* SpinWheel::Find(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Missing trailing numbers stay 0, so {5, 0, 20} becomes {5, 0, 20, 0}, a reward of weight 0.
SpinWheel::Reward SpinWheel::Row(const std::vector<int>& r) {
    Reward out{0, 0, 0, 0};
    for (size_t i = 0; i < 4 && i < r.size(); ++i) out[i] = r[i];
    return out;
}

void SpinWheel::BindParts(plat::GameObject* root) {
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
}

void SpinWheel::BuildSectors(int count) {
    assetContainers.clear();
    plat::GameObject* tpl = assetContainerPrefab.Get();
    for (int i = 0; i < count && tpl; ++i) {
        const float th = static_cast<float>(i) * m_SectorAngle;
        plat::GameObject* cell = plat::GameObject::Instantiate(*tpl, turntableRTrans.Get());
        cell->SetActive(true);
        cell->SetName("Sector_" + std::to_string(i));
        // Sector 0 sits straight above the centre and the others follow clockwise at radius 250.
        // With 60-degree sectors, sector 1 lands at about (216.5, 125) turned by -60, so a disc
        // angle of +60 brings it upright to the top. StartSpin relies on this relation.
        if (auto* r = cell->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition({250 * std::sin(th * kPi / 180), 250 * std::cos(th * kPi / 180)});
        cell->transform()->SetLocalEulerAngles({0, 0, -th});
        plat::GameObject* box = Find(cell, "AssetContainer");
        if (!box) box = cell;
        auto* c = box->GetComponent<AssetContainer>();
        if (!c) c = box->AddComponent<AssetContainer>();
        assetContainers.push_back(plat::MakeHandle(c));
    }
}

void SpinWheel::StartOpen() {
    SoundManager::PlayAudioEffect("SpinOpen");
    canSpin = false;
    if (plat::Animator* a = Ranimation.Get()) {
        a->SetEnabled(true);
        a->Play("SpinOpen", 0, 0);
    }
    // The animator sits on the disc's parent, so it is switched off just as spins open and the
    // disc's angle is then left to the code. The callback captures this, hence its handle stays in
    // m_Timers, which OnDestroy clears.
    m_Timers.push_back(TimerManager::Instance().Delay(1100, [this] {
        canSpin = true;
        if (plat::Animator* a = Ranimation.Get()) a->SetEnabled(false);
    }));
}

// With 60-degree sectors, i = 2 and jitter = 10, the target is within 10 degrees of 120, well
// inside the sector's half-width of 30.
void SpinWheel::StartSpin(int i, int jitter) {
    m_Sector = i;
    m_Spinning = true;
    motion.Start(static_cast<float>(i) * m_SectorAngle +
                 static_cast<float>(EngineRandom::Range(-jitter, jitter)));
}

float SpinWheel::DiscAngle() const {
    plat::Transform* t = turntableRTrans.Get();
    return t ? WheelMotion::Normalise(t->localEulerAngles().z) : 0;
}

void SpinWheel::Update(float dt) {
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
    // Runs after the motion step to use the angle just written, and also while the wheel is idle,
    // so the flap can settle after a stop.
    if (motion.UpdateFlap(dt, turntableRTrans.Get(), bobRTrans.Get(), m_SectorAngle, m_FlapLo, m_FlapHi,
                          samplePoints)) {
        SoundManager::PlayAudioEffect("SpinRotate");
        Utils::Vibrate(1);
    }
}

void SpinWheel::Pulse(plat::Transform* t) {
    plat::Sequence::Create()
        .Append(plat::Tween::Scale(t, 1.2f, 0.2f).SetEase(plat::Ease::OutSine))
        .Append(plat::Tween::Scale(t, 1.0f, 0.2f).SetEase(plat::Ease::InSine))
        .SetTarget(t);
}

void SpinWheel::FlyRewardLater(const Reward& r, std::function<void()> then) {
    m_Timers.push_back(TimerManager::Instance().Delay(600, [this, r, then = std::move(then)] {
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
        // Called as the flight starts, not when its one-second tween ends, and also when there is
        // no template to clone.
        if (then) then();
    }));
}

void SpinWheel::EndSpinLater(std::function<void()> then) {
    m_Timers.push_back(TimerManager::Instance().Delay(1600, [this, then = std::move(then)] {
        if (plat::Animator* b = btnsAnimator.Get()) b->Play("Btns_common", 0, 0);
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
        // Cleared before the callback runs, so that code already sees a wheel that is not
        // spinning.
        m_Spinning = false;
        if (then) then();
    }));
}

void SpinWheel::OnDestroy() {
    // The timer that lifts the mask is dropped below, so a wheel destroyed mid-spin has to lift it
    // here or the mask would stay up.
    if (m_Spinning) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    m_Timers.clear();
}
