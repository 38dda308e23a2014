/*
 * Turns the level's energy into what the bottle shows, and keeps no energy value of its own.
 * Events registered in OnOpen lead to RefreshEnergy, EnergyClearAnim or LoadBomb, which switch
 * objects on and off and arm timers; a ticker component on the bottle's object then calls Tick,
 * which moves the liquid and the sphere. A launch runs as a chain: LoadBomb starts a short wait,
 * Tick ends it with PlayEnergyTail, and the flight that follows ends in a burst. A negative timer
 * means that its step is idle. Child objects are looked up by path in OnAwake and held as handles,
 * so a part absent from the prefab is skipped.
 */
#include "hud/GameWindowEnergy.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/PlayerDataMgr.h"
#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/EnergySphereAniamtion.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/EnergyElement.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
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
// Null while no level data exists, so callers have to check it before reading the energy.
EnergyElement* Energy() {
    return GameData::HasMyGameData() ? GameData::MyGameData()->m_EnergyElement.get() : nullptr;
}
bool PlainShooter() {
    Tower* tower = GameData::HasMyGameData() ? GameData::MyGameData()->MyTower() : nullptr;
    return tower && tower->BodyState() == TowerBodyState::Tower;
}
// Gives the item, which is not a component itself, a call for each engine frame. The owner is a
// plain pointer, so it has to be cleared before the item is gone.
class BottleTicker final : public plat::ComponentT<BottleTicker> {
public:
    GameWindowEnergy* owner = nullptr;
    void Awake() override { WantUpdate(true); }
    void Update(float dt) override {
        if (owner) owner->Tick(dt);
    }
};
}  // namespace

float GameWindowEnergy::FillLevel(int energy, int full) {
    // A level without a usable full value counts as 200, which also keeps the division below from
    // dividing by zero.
    if (full < 1) full = 200;
    // Widened to 64 bits so that the product cannot overflow, then truncated: 199 of 200 gives
    // 1990 / 200 = 9, shown as 0.9, and the bottle reads full at 200 and not before.
    const int64_t tenths = static_cast<int64_t>(energy) * 10 / full;
    // Clamped to 0..10 tenths, so overfilled energy still gives exactly 1 and the liquid stays
    // between its two heights.
    return static_cast<float>(tenths < 0 ? 0 : tenths > 10 ? 10 : tenths) / 10.0f;
}

GameWindowEnergy::~GameWindowEnergy() {
    // The bottle's object may outlive this item until the end of the frame.
    if (auto* t = static_cast<BottleTicker*>(m_Ticker.Get())) t->owner = nullptr;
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
    if (plat::GameObject* w = Child(root, "unlock/bottle/bar_img/waterWave")) {
        waterWaveSpineRTrans = plat::MakeHandle(w->GetComponent<plat::RectTransform>());
        waterspine = plat::MakeHandle(w->GetComponent<plat::SkeletonAnimation>());
    }
    if (plat::GameObject* l = Child(root, "unlock/bottle/spine"))
        spine = plat::MakeHandle(l->GetComponent<plat::SkeletonAnimation>());
    if (plat::GameObject* l = Child(root, "unlock/bottle/LaunchPoint"))
        launchPointRTrans = plat::MakeHandle(l->GetComponent<plat::RectTransform>());
    energyBottleAnimator = plat::MakeHandle(root->GetComponent<plat::Animator>());
    // An object that already carries a ticker keeps it and gets a new owner; a second ticker would
    // step the timers twice a frame.
    auto* ticker = root->GetComponent<BottleTicker>();
    if (!ticker) ticker = root->AddComponent<BottleTicker>();
    ticker->owner = this;
    m_Ticker = plat::MakeHandle(static_cast<plat::Component*>(ticker));
    if (plat::GameObject* s = sphere.Get()) {
        auto* a = s->GetComponent<EnergySphereAniamtion>();
        if (!a) a = s->AddComponent<EnergySphereAniamtion>();
        energySphereAniamtion = plat::MakeHandle(a);
        // The sphere stays hidden until PlayEnergyTail starts a flight.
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
    // Changes made while the window was closed were not heard, so the whole state is read again
    // here.
    RefreshData();
}

void GameWindowEnergy::OnClose() {
    m_OnChange.Dispose();
    m_OnFull.Dispose();
    m_OnClear.Dispose();
    m_OnLaunch.Dispose();
    m_OnHand.Dispose();
    // RefreshEnergy plays the full show only while the glow is off, so switching it off here lets
    // a bottle that is still full announce itself on the next open.
    SetActive(nengliangTrans, false);
    SetActive(upEffectTrans, true);
    m_WaterTime = -1;
    m_TailIn = -1;
}

// Without level data the bottle shows as locked. The liquid is placed at once, without a move.
void GameWindowEnergy::RefreshData() {
    EnergyElement* e = Energy();
    const bool locked = !e || !e->IsUnlock();
    SetActive(lockGo, locked);
    SetActive(unlockGo, !locked);
    if (plat::SkeletonAnimation* w = waterspine.Get()) {
        const char* skin = LiquidSkin();
        // The skin name has to be set before Initialize, which rebuilds the skeleton with it.
        w->initialSkinName = skin;
        w->Initialize(true);
        // The liquid's picture stands in for its skin's art.
        if (auto* img = w->gameObject()->GetComponent<plat::Image>())
            img->SetColor(std::string_view(skin) == "golden" ? plat::Color(1, 0.78f, 0.25f, 1)
                                                             : plat::Color(0.6f, 0.35f, 0.95f, 1));
    }
    RefreshEnergy(false);
}

const char* GameWindowEnergy::LiquidSkin() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    return player && player->SDK_sub_state > 0 ? "golden" : "purple";
}

bool GameWindowEnergy::IsFull() const {
    EnergyElement* e = Energy();
    if (!e) return false;
    // LoadBomb hides the badge, so with automatic launch off a second tap is refused until a
    // refresh shows the badge again, even if the energy still reads full.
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

// Brings glow, badge and liquid in line with the energy. The glow doubles as the memory that the
// full show has played: it runs once, and again only after EnergyClearAnim or OnClose has switched
// the glow off. While the shooter is in another body state the show is put off to a later refresh,
// but the badge and the liquid follow at once.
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
        // During a guide the bottle's own animation is left out; the sound, the effect and the
        // glow still come.
        if (!(g && g->isGuiding))
            if (plat::Animator* a = energyBottleAnimator.Get()) {
                a->SetInteger("State", 2);
                if (a->HasState("PingziFull")) a->Play("PingziFull", 0, 0);
            }
        SetActive(nengliangTrans, true);
        SetActive(upEffectTrans, false);
    }
    SetActive(redPoint, full);
    // Level 0.5 gives -365 + 0.5 * 209 = -260.5.
    const float y = GetWaterWaveHeight(level);
    if (!isAnim) {
        // A move still running would overwrite the height on the next tick, so it is cancelled
        // first.
        m_WaterTime = -1;
        SetWater(y);
        return;
    }
    MoveWater(y, 0.2f, true);
}

// Starts from the present height, so a move that replaces an unfinished one goes on without a
// jump. Setting the time to 0 is what arms it in Tick.
void GameWindowEnergy::MoveWater(float to, float seconds, bool easeOutCubic) {
    m_WaterFrom = WaterY();
    m_WaterTo = to;
    m_WaterTime = 0;
    m_WaterLength = seconds;
    m_WaterEase = easeOutCubic;
}

// Steps three independent timers. Their order matters: a sphere released by the wait already moves
// in the same call, while the liquid's fall begins with the next one.
void GameWindowEnergy::Tick(float dt) {
    if (m_WaterTime >= 0) {
        m_WaterTime += dt;
        // Capped at 1 so that the last step lands exactly on the target height; a move of no
        // length finishes at once instead of dividing by zero.
        const float f = m_WaterLength > 0 ? std::min(m_WaterTime / m_WaterLength, 1.0f) : 1.0f;
        // The eased move is quick at first and slow at the end: halfway through the time, 1 - 0.5
        // * 0.5 * 0.5 = 0.875 of the way is done.
        const float k = m_WaterEase ? 1 - (1 - f) * (1 - f) * (1 - f) : f;
        SetWater(m_WaterFrom + (m_WaterTo - m_WaterFrom) * k);
        if (f >= 1) m_WaterTime = -1;
    }
    if (m_TailIn >= 0) {
        m_TailIn -= dt;
        // The expired wait is left negative, which is also its idle value, so this block runs once
        // for a launch. The liquid drops even when PlayEnergyTail finds no shooter to fly to.
        if (m_TailIn < 0) {
            PlayEnergyTail();
            MoveWater(bottleHeightByWaterWave, 0.2f, false);
            SetActive(upEffectTrans, true);
        }
    }
    if (m_FlightTime >= 0) {
        EnergySphereAniamtion* anim = energySphereAniamtion.Get();
        plat::GameObject* s = sphere.Get();
        if (!anim || !s) {
            m_FlightTime = -1;
            return;
        }
        // Held at the flight's length, so a long frame cannot carry the sphere past its end point.
        m_FlightTime = std::min(m_FlightTime + dt, anim->t);
        s->transform()->SetLocalPosition(anim->PointAt(m_FlightFrom, m_FlightTo, m_FlightTime));
        const float k = anim->ScaleAt(m_FlightTime);
        s->transform()->SetLocalScale({k, k, k});
        if (m_FlightTime >= anim->t) {
            m_FlightTime = -1;
            // Played before the sphere is hidden, at the place it has just reached.
            EffectManager::Instance().Play(10500, s->transform()->position());
            s->SetActive(false);
        }
    }
}

void GameWindowEnergy::EnergyFullCallback(const EventType::EnergyFull&) {
    // The pause panel closed, perhaps with automatic launch switched on: the level core decides.
    if (EnergyElement* e = Energy()) e->SetEnergy(e->energy);
}

// Ends the full state only. The liquid and the rising effect are reset in Tick, when the launch
// wait runs out.
void GameWindowEnergy::EnergyClearAnim() {
    SetActive(nengliangTrans, false);
    if (plat::Animator* a = energyBottleAnimator.Get()) a->SetInteger("State", 0);
}

void GameWindowEnergy::HideHande(const EventType::GameHideHand&) {
    SetActive(hand, false);
}

// Only passes the tap on. The launch show starts from the EnergyLaunch event, in LoadBomb.
void GameWindowEnergy::OnClickEnergy() {
    EnergyElement* e = Energy();
    if (!e || !e->IsUnlock() || !IsFull()) return;
    EnergyElement::LaunchByTap();
}

void GameWindowEnergy::LoadBomb() {
    ++m_Launches;
    SetActive(hand, false);
    SetActive(redPoint, false);
    if (plat::SkeletonAnimation* l = spine.Get()) {
        // Rebuilding the skeleton drops whatever an earlier launch left playing or queued, so the
        // bottle opens from its first frame.
        l->Initialize(true);
        l->state().SetAnimation(0, "open", false);
        l->state().AddAnimation(0, "close", false, 0);
        l->state().AddAnimation(0, "idle", false, 0);
    }
    SoundManager::PlayAudioEffect("PowerShoot");
    // A launch during the wait starts the wait again, so the two release one sphere.
    m_TailIn = 0.2f;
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
    m_FlightFrom = launch->transform()->position() - root->transform()->position();
    // Without a UI root the flight starts and ends at the launch point.
    m_FlightTo = m_FlightFrom;
    if (UIRoot* ui = UIRoot::Instance()) {
        const plat::Vector2 p = ui->WorldToUIPoint(tower->GetTransform()->position());
        const plat::Vector3 bottle = root->transform()->position();
        plat::Vector3 effect{};
        if (plat::Transform* fx = ui->EffectRoot()) effect = fx->position();
        // The shooter's point is taken relative to the effect root, so that root's position is
        // added and the bottle's removed: 100 + 360 - 60 gives a local x of 400.
        m_FlightTo = {p.x + effect.x - bottle.x, p.y + effect.y - bottle.y, 0};
    }
    s->SetActive(true);
    s->transform()->SetLocalPosition(m_FlightFrom);
    // Set before the flight is armed, since Tick measures the flight against it.
    anim->t = EnergyElement::kSphereFlightSeconds;
    m_FlightTime = 0;
}
