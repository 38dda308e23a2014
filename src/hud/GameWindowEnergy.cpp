#include "hud/GameWindowEnergy.h"

#include <cstdint>

#include "app/PlayerDataMgr.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "fx/EffectManager.h"
#include "fx/EnergySphereAniamtion.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/EnergyElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "shooter/Tower.h"
#include "ui/UIRoot.h"

namespace {
plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
plat::Handle<plat::GameObject> ChildHandle(plat::GameObject* root, const char* path) {
    plat::GameObject* go = Child(root, path);
    return go ? go->handle() : plat::Handle<plat::GameObject>{};
}
void SetActive(const plat::Handle<plat::GameObject>& h, bool on) {
    if (plat::GameObject* go = h.Get()) go->SetActive(on);
}
bool Shown(const plat::Handle<plat::GameObject>& h) {
    plat::GameObject* go = h.Get();
    return go && go->activeSelf();
}
EnergyElement* Energy() {
    return GameData::HasMyGameData() ? GameData::MyGameData()->m_EnergyElement.get() : nullptr;
}
bool PlainShooter() {
    Tower* tower = GameData::HasMyGameData() ? GameData::MyGameData()->MyTower() : nullptr;
    return tower && tower->BodyState() == TowerBodyState::Tower;
}
}  // namespace

float GameWindowEnergy::FillLevel(int energy, int full) {
    if (full < 1) full = 200;
    const int64_t tenths = static_cast<int64_t>(energy) * 10 / full;
    return static_cast<float>(tenths < 0 ? 0 : tenths > 10 ? 10 : tenths) / 10.0f;
}

void GameWindowEnergy::OnAwake() {
    plat::GameObject* root = gameObject.Get();
    if (!root) return;
    lockGo = ChildHandle(root, "lock");
    unlockGo = ChildHandle(root, "unlock");
    nengliangTrans = ChildHandle(root, "unlock/bottle/effect_nengliangqiu_man");
    upEffectTrans = ChildHandle(root, "unlock/bottle/bar_img/waterWave/nengliang");
    redPoint = ChildHandle(root, "unlock/count");
    hand = ChildHandle(root, "Hand");
    sphere = ChildHandle(root, "EnergySphereAniamtion");
    if (plat::GameObject* w = Child(root, "unlock/bottle/bar_img/waterWave"))
        waterWaveSpineRTrans = plat::MakeHandle(w->GetComponent<plat::RectTransform>());
    if (plat::GameObject* l = Child(root, "unlock/bottle/LaunchPoint"))
        launchPointRTrans = plat::MakeHandle(l->GetComponent<plat::RectTransform>());
    energyBottleAnimator = plat::MakeHandle(root->GetComponent<plat::Animator>());
    if (plat::GameObject* s = sphere.Get()) {
        auto* a = s->GetComponent<EnergySphereAniamtion>();
        if (!a) a = s->AddComponent<EnergySphereAniamtion>();
        energySphereAniamtion = plat::MakeHandle(a);
        s->SetActive(false);
    }
}

void GameWindowEnergy::OnOpen() {
    m_OnChange =
        TypeEventSystem::Register<EventType::EnergyChange>(this, &GameWindowEnergy::EnergyChangeCallback);
    m_OnFull = TypeEventSystem::Register<EventType::EnergyFull>(this, &GameWindowEnergy::EnergyFullCallback);
    m_OnClear =
        TypeEventSystem::Register<EventType::EnergyClear>(this, &GameWindowEnergy::EnergyClearCallback);
    m_OnLaunch =
        TypeEventSystem::Register<EventType::EnergyLaunch>(this, &GameWindowEnergy::EnergyLaunchCallback);
    m_OnHand = TypeEventSystem::Register<EventType::GameHideHand>(this, &GameWindowEnergy::HideHande);
    RefreshData();
}

void GameWindowEnergy::OnClose() {
    m_OnChange.Dispose();
    m_OnFull.Dispose();
    m_OnClear.Dispose();
    m_OnLaunch.Dispose();
    m_OnHand.Dispose();
    SetActive(nengliangTrans, false);
    SetActive(upEffectTrans, true);
    m_Tail.Release();
}

void GameWindowEnergy::RefreshData() {
    EnergyElement* e = Energy();
    const bool locked = !e || !e->IsUnlock();
    SetActive(lockGo, locked);
    SetActive(unlockGo, !locked);
    // TODO(SkeletonGraphic): the liquid's skin, "golden" for subscribers, else "purple".
    RefreshEnergy(false);
}

bool GameWindowEnergy::IsFull() const {
    EnergyElement* e = Energy();
    if (!e) return false;
    if (!Shown(redPoint) && !EnergyElement::AutoLaunchOn()) return false;
    return FillLevel(e->energy, e->energyFullValue) >= 1;
}

void GameWindowEnergy::SetWater(float y) {
    if (plat::RectTransform* w = waterWaveSpineRTrans.Get())
        w->SetAnchoredPosition({w->anchoredPosition().x, y});
}

float GameWindowEnergy::WaterY() const {
    plat::RectTransform* w = waterWaveSpineRTrans.Get();
    return w ? w->anchoredPosition().y : 0;
}

bool GameWindowEnergy::GlowShown() const {
    return Shown(nengliangTrans);
}
bool GameWindowEnergy::BadgeShown() const {
    return Shown(redPoint);
}
bool GameWindowEnergy::Locked() const {
    return Shown(lockGo);
}

void GameWindowEnergy::RefreshEnergy(bool isAnim) {
    EnergyElement* e = Energy();
    if (!e) return;
    const float level = FillLevel(e->energy, e->energyFullValue);
    const bool full = level >= 1;
    // The level core launches a full bottle itself; the bottle only shows the full state.
    if (full && !GlowShown() && PlainShooter()) {
        SoundManager::PlayAudioEffect("PowerFull");
        if (plat::GameObject* go = gameObject.Get())
            EffectManager::Instance().Play(10028, go->transform()->position() + plat::Vector3{0, 50, 0});
        GuideManager* g = GuideManager::Instance();
        if (!(g && g->isGuiding))
            if (plat::Animator* a = energyBottleAnimator.Get()) {
                a->SetInteger("State", 2);
                if (a->HasState("PingziFull")) a->Play("PingziFull", 0, 0);
            }
        SetActive(nengliangTrans, true);
        SetActive(upEffectTrans, false);
    }
    SetActive(redPoint, full);
    const float y = GetWaterWaveHeight(level);
    if (!isAnim) {
        SetWater(y);
        return;
    }
    m_Tail.Release();
    // A 0.2 s rise with an out-cubic ease.
    const float from = WaterY();
    m_Tail = TimerManager::Instance().ValueChange(0, 1, 200, {}, [this, from, y](float f) {
        const float k = 1 - (1 - f) * (1 - f) * (1 - f);
        SetWater(from + (y - from) * k);
    });
}

void GameWindowEnergy::EnergyFullCallback(const EventType::EnergyFull&) {
    // The pause panel closed, perhaps with automatic launch switched on: the level core decides.
    if (EnergyElement* e = Energy()) e->SetEnergy(e->energy);
}

void GameWindowEnergy::EnergyClearAnim() {
    SetActive(nengliangTrans, false);
    if (plat::Animator* a = energyBottleAnimator.Get()) a->SetInteger("State", 0);
}

void GameWindowEnergy::HideHande(const EventType::GameHideHand&) {
    SetActive(hand, false);
}

void GameWindowEnergy::OnClickEnergy() {
    EnergyElement* e = Energy();
    if (!e || !e->IsUnlock() || !IsFull()) return;
    EnergyElement::LaunchByTap();
}

void GameWindowEnergy::LoadBomb() {
    ++m_Launches;
    SetActive(hand, false);
    SetActive(redPoint, false);
    // TODO(SkeletonGraphic): the launcher plays "open", then "close" and "idle".
    SoundManager::PlayAudioEffect("PowerShoot");
    m_Tail = TimerManager::Instance().Delay(200, [this] {
        PlayEnergyTail();
        const float from = WaterY();
        const float to = bottleHeightByWaterWave;
        m_Tail = TimerManager::Instance().ValueChange(
            0, 1, 200, {}, [this, from, to](float f) { SetWater(from + (to - from) * f); });
        SetActive(upEffectTrans, true);
    });
}

void GameWindowEnergy::PlayEnergyTail() {
    plat::GameObject* s = sphere.Get();
    EnergySphereAniamtion* anim = energySphereAniamtion.Get();
    plat::RectTransform* launch = launchPointRTrans.Get();
    plat::GameObject* root = gameObject.Get();
    Tower* tower = GameData::HasMyGameData() ? GameData::MyGameData()->MyTower() : nullptr;
    if (!s || !anim || !launch || !root || !tower || !tower->GetTransform()) return;
    // The sphere flies in the bottle's own space: from the launch point to the shooter's point
    // of the screen.
    const plat::Vector3 start = launch->transform()->position() - root->transform()->position();
    plat::Vector3 end = start;
    if (UIRoot* ui = UIRoot::Instance()) {
        const plat::Vector2 p = ui->WorldToUIPoint(tower->GetTransform()->position());
        const plat::Vector3 bottle = root->transform()->position();
        plat::Vector3 effect{};
        if (plat::Transform* fx = ui->EffectRoot()) effect = fx->position();
        end = {p.x + effect.x - bottle.x, p.y + effect.y - bottle.y, 0};
    }
    s->SetActive(true);
    s->transform()->SetLocalPosition(start);
    anim->t = EnergyElement::kSphereFlightSeconds;
    auto sphereHandle = s->handle();
    m_Flight = plat::Routines::Start(root, anim->IE_ParabolaMove(s->transform(), end, [sphereHandle] {
        if (plat::GameObject* go = sphereHandle.Get()) {
            EffectManager::Instance().Play(10500, go->transform()->position());
            go->SetActive(false);
        }
    }));
}
