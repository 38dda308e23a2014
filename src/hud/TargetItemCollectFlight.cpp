// The collect flights of the target counter: a cleared ball or piece that a collect target
// counts flies from where it was cleared into its slot, and the slot's number goes down as it
// lands. Styles with a flight of their own lower the count when they leave and show it when
// they land, only ever downwards. A flight still in the air when the counter is filled for the
// next level is dropped: its effect goes back to the pool and it never counts there.
#include <algorithm>
#include <string>
#include <vector>

#include "app/AssetPreload.h"
#include "app/Sprite.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/FlyTargetAnimation.h"
#include "hud/TargetItem.h"
#include "level/GameData.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/SmallComponents.h"
#include "ui/QVAdaptation.h"
#include "ui/UIRoot.h"

using plat::GameObject;

namespace {
constexpr int kSharedFlight = 10048;

struct OwnFlight {
    int flightClass;
    int effect;
    const char* child;  // the animated child that is shown and reset on landing
    const char* animation;
    int waitMs;
    const char* sound;
};
// The styles with a flight of their own (the bear waits as long as its box opens).
constexpr OwnFlight kOwnFlights[] = {
    {100, 10130, "effect_CupidTarget", "animation", 900, "TargetCollect"},
    {101, 10135, "effect_ButterflyTarget_out", "xiaochu", 900, "TargetCollect"},
    {102, 10144, "effect_citie_out", "animation", 1391, "TargetCollect"},
    {103, 10145, "bianselong", "animation", 1000, "TargetCollect2"},
    {104, 10174, nullptr, nullptr, -1, "TargetCollect2"},
    {105, 10375, "effect_CupidTarget", "animation", 900, "TargetCollect"},
    {106, 10578, "effect_CupidTarget", "fly", 500, "TargetCollect"},
    {107, 10619, "model", "cat_get", 0, "TargetCollect2"},
};
const OwnFlight* FindOwn(int flightClass) {
    for (const OwnFlight& f : kOwnFlights)
        if (f.flightClass == flightClass) return &f;
    return nullptr;
}

ResultElement* Result() {
    GameData* d = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    return d ? d->m_ResultElement.get() : nullptr;
}

void PlayScale(plat::Transform* t) {
    if (auto* a = t ? t->gameObject()->GetComponent<plat::Animator>() : nullptr)
        if (a->HasState("scale")) a->Play("scale", 0, 0);
}

// Interface units per level unit, so the picture flies at the size the ball was drawn.
float UiPerGameUnit() {
    UIRoot* ui = UIRoot::Ensure();
    plat::Camera* cam = plat::Camera::main();
    plat::RectTransform* r = ui ? ui->ViewRootRect() : nullptr;
    if (!r || !cam || cam->orthographicSize <= 0) return 1;
    return r->rect().height * 0.5f / cam->orthographicSize;
}

// The paths are built by appending into a kept string: a flight then needs no new memory.
void TargetIcon(std::string& out, int a) {
    out.assign("Assets/Arts/Textures/Single/TargetIcon/");
    out += std::to_string(a);
}
void TargetIcon(std::string& out, int a, int b) {
    TargetIcon(out, a);
    out += '_';
    out += std::to_string(b);
}

// The picture a shared flight shows for a style that has no per-colour frames.
void SharedSprite(std::string& out, BallStyle style, int clear, int spriteIndex) {
    const int s = static_cast<int>(style);
    switch (style) {
        case BallStyle::Sky:
        case BallStyle::ChristmasBox:
            TargetIcon(out, s, clear);
            break;
        case BallStyle::Machine:
            if (clear != s)
                TargetIcon(out, s, clear);
            else
                TargetIcon(out, 3, s);
            break;
        case BallStyle::GunBall:
            out.assign("Assets/Arts/Textures/Scene/Ball/gun_00/00");
            out += std::to_string(spriteIndex);
            out += ".png";
            return;
        case BallStyle::GemDiscolour:
            TargetIcon(out, 3, s);
            out += '_';
            out += std::to_string(clear);
            break;
        case BallStyle::Stele:
            out.assign("Assets/Arts/Textures/Scene/Adornment/1023_");
            out += std::to_string(clear);
            out += "_H.png";
            return;
        case BallStyle::Pirate:
            TargetIcon(out, 3, s);
            out += "_1";
            break;
        case BallStyle::DinosaurEgg:
            TargetIcon(out, s);
            break;
        default:
            TargetIcon(out, 3, s);
            break;
    }
    out += ".png";
}

float SharedScale(BallStyle style) {
    switch (style) {
        case BallStyle::Shell:
            return 0.65f;
        case BallStyle::DinosaurEgg:
            return 0.8f;
        case BallStyle::SceneSnow:
        case BallStyle::Stele:
            return 1.5f;
        case BallStyle::Pirate:
            return 1.2f;
        default:
            return 1;
    }
}

void ResetSkeleton(GameObject* root, const char* child) {
    plat::Transform* t = root && child ? root->transform()->Find(child) : nullptr;
    if (!t) return;
    t->gameObject()->SetActive(false);
    if (auto* sk = t->gameObject()->GetComponent<plat::SkeletonAnimation>()) {
        sk->Evaluate(0);
        sk->state().ClearTracks();
    }
}

// The dragon eyes on their way to the panel. The timer and merge callbacks carry only a slot's
// index (small enough to be stored in the callback itself), so a flight allocates nothing once
// the list has grown to the number in the air at once.
struct EyeFlight {
    enum class Phase { Free, Waiting, Merging } phase = Phase::Free;
    plat::Handle<BaseEffect> effect;
    plat::Handle<FlyTargetAnimation> fly;
    plat::Handle<GameObject> to;
};
std::vector<EyeFlight>& EyeFlights() {
    static std::vector<EyeFlight> flights = [] {
        std::vector<EyeFlight> v;
        v.reserve(16);
        return v;
    }();
    return flights;
}
// A free slot; one left merging by an animation that is gone (its callback went with it) is
// free again. A waiting one always hears from its timer.
size_t TakeEyeFlight() {
    auto& flights = EyeFlights();
    for (size_t i = 0; i < flights.size(); ++i) {
        EyeFlight& f = flights[i];
        if (f.phase == EyeFlight::Phase::Free || (f.phase == EyeFlight::Phase::Merging && !f.fly.Get()))
            return i;
    }
    flights.emplace_back();
    return flights.size() - 1;
}
void EndEyeFlight(size_t slot) {
    EyeFlight& f = EyeFlights()[slot];
    if (BaseEffect* done = f.effect.Get()) {
        ResetSkeleton(done->GameObject(), "effect_CupidTarget");
        done->Release();
    }
    f = EyeFlight{};
}
}  // namespace

void TargetItem::SetFlyAnimation(FlyTargetAnimation* fly) {
    flyAnimation = plat::MakeHandle(fly);
}

int TargetItem::FlightsPending() const {
    return static_cast<int>(std::count_if(m_Landings.begin(), m_Landings.end(), [this](const Landing& l) {
        return l.used && l.generation == m_Generation;
    }));
}

int TargetItem::NewLanding() {
    for (size_t i = 0; i < m_Landings.size(); ++i)
        if (!m_Landings[i].used) {
            m_Landings[i] = Landing{};
            m_Landings[i].used = true;
            return static_cast<int>(i);
        }
    if (m_Landings.capacity() == 0) {
        m_Landings.reserve(32);
        m_FlightImages.reserve(8);
        m_FlightSprite.reserve(96);
    }
    m_Landings.emplace_back();
    m_Landings.back().used = true;
    return static_cast<int>(m_Landings.size() - 1);
}

plat::Transform* TargetItem::SlotAnimatorTrans(int slot) const {
    GameObject* s = Child(3, ("slot_" + std::to_string(slot)).c_str());
    return s ? s->transform() : nullptr;
}

void TargetItem::ShowSlotCount(int slot, int count) {
    plat::Transform* s = SlotAnimatorTrans(slot);
    plat::Transform* num = s ? s->Find("num") : nullptr;
    auto* t = num ? num->gameObject()->GetComponent<plat::Text>() : nullptr;
    // A done target keeps its empty text; an anger target never shows a number.
    if (!t || t->text().empty()) return;
    t->SetText(count < 1 ? "" : std::to_string(count));
}

void TargetItem::DropFlights() {
    for (Landing& l : m_Landings) {
        if (!l.used) continue;
        l.wait.Release();
        if (BaseEffect* fx = l.effect.Get()) {
            if (plat::Transform* t = fx->Transform()) FlyTargetAnimation::Cancel(t);
            fx->Release();
        }
        l = Landing{};
    }
    ++m_Generation;
}

void TargetItem::CollectFlight(const EventType::TargetValueChange& e, int slot) {
    const BallStyle style = static_cast<BallStyle>(e.subType);
    const int flightClass = UtilsCore::IsFlyTarget(style);
    if (flightClass == 0 || flightClass == 2 || !flyAnimation.Get()) {
        // Counted at once, without a picture.
        collectCounts[slot] = std::max(collectCounts[slot] - 1, 0);
        ShowSlotCount(slot, collectCounts[slot]);
        PlayScale(SlotAnimatorTrans(slot));
        return;
    }
    UIRoot* ui = UIRoot::Ensure();
    plat::Vector2 start = ui ? ui->GameRootToUIRoot({e.position.x, e.position.y, 0}) : e.position;

    const int index = NewLanding();
    Landing& l = m_Landings[index];
    l.generation = m_Generation;
    l.slot = slot;
    l.style = e.subType;
    l.flightClass = flightClass;
    const float u = UiPerGameUnit();

    if (flightClass == 1) {
        l.effect = EffectManager::Instance().Load(kSharedFlight, {}, false);
        BaseEffect* fx = l.effect.Get();
        GameObject* go = fx ? fx->GameObject() : nullptr;
        if (!go) {
            // No picture to fly: count it now rather than never.
            m_Landings[index] = Landing{};
            collectCounts[slot] = std::max(collectCounts[slot] - 1, 0);
            ShowSlotCount(slot, collectCounts[slot]);
            return;
        }
        go->SetActive(false);
        if (auto* sh = go->GetComponentInChildren<MyShadow>(true))
            sh->SetScaleRate(style == BallStyle::Shell ? 0.8f : 1);
        if (style == BallStyle::DinosaurEgg) start.y += 6;
        int waitMs = style == BallStyle::SceneSnow ? 1000 : style == BallStyle::DinosaurEgg ? 1010 : 0;
        // The picture is dressed now; the egg and the snowman show after their wait.
        DressShared(index, e, start);
        const float s = u * SharedScale(style);
        go->transform()->SetLocalScale({s, s, 1});
        if (waitMs > 0)
            l.wait = TimerManager::Instance().Delay(waitMs, [this, index] { FlyAfterWait(index); });
        else
            FlyAfterWait(index);
        return;
    }

    const OwnFlight* own = FindOwn(flightClass);
    l.effect = EffectManager::Instance().Load(own ? own->effect : kSharedFlight, {}, false);
    BaseEffect* fx = l.effect.Get();
    GameObject* go = fx ? fx->GameObject() : nullptr;
    collectCounts[slot] = std::max(collectCounts[slot] - 1, 0);
    l.landingCount = collectCounts[slot];
    if (!go) {
        m_Landings[index] = Landing{};
        ShowSlotCount(slot, collectCounts[slot]);
        return;
    }
    if (own && own->child)
        if (plat::Transform* c = go->transform()->Find(own->child)) {
            c->gameObject()->SetActive(true);
            if (auto* sk = c->gameObject()->GetComponent<plat::SkeletonAnimation>())
                if (sk->HasAnimation(own->animation))
                    sk->state().SetAnimation(0, own->animation, flightClass == 106);
        }
    if (style == BallStyle::DesertStone) SoundManager::PlayAudioEffect("Chameleon");
    // The bear's box stays closed (hidden) until its wait ends.
    go->SetActive(style != BallStyle::Bear);
    const float s = u * (style == BallStyle::Bear ? 1.2f : 1);
    go->transform()->SetLocalScale({s, s, 1});
    go->transform()->SetLocalPosition({start.x, start.y, 0});
    int waitMs = own ? own->waitMs : 0;
    if (waitMs < 0) {
        ResultElement* r = Result();
        waitMs = static_cast<int>(((r ? r->ResultWaitedTime : 0) - 0.02f) * 1000);
    }
    l.wait = TimerManager::Instance().Delay(std::max(waitMs, 0), [this, index] { FlyAfterWait(index); });
}

void TargetItem::DressShared(int index, const EventType::TargetValueChange& e, plat::Vector2 start) {
    Landing& l = m_Landings[index];
    GameObject* go = l.effect.Get() ? l.effect.Get()->GameObject() : nullptr;
    if (!go) return;
    go->transform()->SetLocalPosition({start.x, start.y, 0});
    const BallStyle style = static_cast<BallStyle>(e.subType);
    std::vector<plat::Image*>& images = m_FlightImages;
    images.clear();
    go->GetComponentsInChildren<plat::Image>(images, true);
    for (plat::Image* img : images) {
        if (img->gameObject()->GetComponent<MyShadow>()) continue;  // the shadow keeps its own picture
        if (UtilsCore::HasMultipleTexture(style)) {
            const auto& frames = AssetPreload::GetBallSkin(e.subType, e.extraType);
            if (!frames.empty()) {
                const SpriteRef& f = frames[static_cast<size_t>(std::max(e.spriteIndex, 0)) % frames.size()];
                if (f) {
                    // One frame of the ball's sheet, as the chain drew it.
                    std::string& path = m_FlightSprite;
                    path.assign(f->path);
                    if (f->frameCount > 1) {
                        path += '#';
                        path += std::to_string(f->frameIndex);
                    }
                    if (img->sprite() != path) img->AssignSprite(path);
                }
            }
            img->transform()->SetLocalEulerAngles({0, 0, e.rotation});
            if (auto* r = img->rectTransform()) r->SetSizeDelta({82, 82});
        } else {
            img->transform()->SetLocalEulerAngles({0, 0, 0});
            SharedSprite(m_FlightSprite, style, e.extraType, e.spriteIndex);
            if (img->sprite() != m_FlightSprite) img->AssignSprite(m_FlightSprite);
        }
    }
}

void TargetItem::FlyAfterWait(int index) {
    if (index < 0 || index >= static_cast<int>(m_Landings.size()) || !m_Landings[index].used) return;
    Landing& l = m_Landings[index];
    BaseEffect* fx = l.effect.Get();
    FlyTargetAnimation* fly = flyAnimation.Get();
    GameObject* go = fx ? fx->GameObject() : nullptr;
    if (!fly || !go) {
        // The counter's flight component is gone: the picture goes back, nothing is counted.
        if (fx) fx->Release();
        l = Landing{};
        return;
    }
    go->SetActive(true);
    plat::Transform* target = SlotAnimatorTrans(l.slot);
    if (l.style == static_cast<int>(BallStyle::Fish))
        target = m_Root.Get() ? m_Root.Get()->transform() : target;
    fly->MergeMove(go->transform(), target, [this, index] { FlyLanding(index); });
}

void TargetItem::FlyLanding(int index) {
    if (index < 0 || index >= static_cast<int>(m_Landings.size()) || !m_Landings[index].used) return;
    Landing& l = m_Landings[index];
    BaseEffect* fx = l.effect.Get();
    if (l.generation != m_Generation) {
        // A flight of an earlier level: it never counts here.
        if (fx) fx->Release();
        l = Landing{};
        return;
    }
    const int slot = l.slot;
    const BallStyle style = static_cast<BallStyle>(l.style);
    if (l.flightClass == 1) {
        collectCounts[slot] = std::max(collectCounts[slot] - 1, 0);
        SoundManager::PlayAudioEffect(style == BallStyle::GoldBall ? "CollectGold"
                                      : style == BallStyle::Praise ? "TargetCollect03"
                                                                   : "TargetCollect");
        ShowSlotCount(slot, collectCounts[slot]);
    } else {
        // Only ever downwards, whatever order the flights of one slot land in.
        plat::Transform* s = SlotAnimatorTrans(slot);
        plat::Transform* num = s ? s->Find("num") : nullptr;
        auto* t = num ? num->gameObject()->GetComponent<plat::Text>() : nullptr;
        if (t && !t->text().empty()) {
            const int shown = std::atoi(t->text().c_str());
            if (l.landingCount < shown) t->SetText(l.landingCount < 1 ? "" : std::to_string(l.landingCount));
        }
        const OwnFlight* own = FindOwn(l.flightClass);
        SoundManager::PlayAudioEffect(own ? own->sound : "TargetCollect");
        if (own && own->child && own->animation) ResetSkeleton(fx ? fx->GameObject() : nullptr, own->child);
    }
    if (fx) fx->Release();
    l = Landing{};
    PlayScale(SlotAnimatorTrans(slot));
}

void TargetItem::SetFlyTargetOut(plat::Transform* t) {
    flyTargetOutTrans = t ? t->gameObject()->handle() : plat::Handle<plat::GameObject>{};
}

const char* TargetItem::EyeSkin(int clearStyle) {
    static const char* const kSkins[] = {"orange", "yellow", "blue", "red", "green", "purple"};
    return clearStyle >= 0 && clearStyle < 6 ? kSkins[clearStyle] : "";
}

bool TargetItem::FlyDragonEye(const EventType::BallFlyTarget& e, FlyTargetAnimation* fly, plat::Transform* target) {
    if (e.ballStyle != BallStyle::DragonEyes || !fly || !target) return false;
    UIRoot* ui = UIRoot::Ensure();
    plat::Vector2 start = ui ? ui->GameRootToUIRoot({e.position.x, e.position.y, 0}) : e.position;
    start.y += QV_Adaptation::GetOffsetYByBanner();
    // The burst plays in the level, where the eye was cleared.
    EffectManager::Instance().Play(10579, {e.position.x, e.position.y, 0});
    plat::Handle<BaseEffect> effect = EffectManager::Instance().Load(10578, {}, false);
    BaseEffect* fx = effect.Get();
    GameObject* go = fx ? fx->GameObject() : nullptr;
    if (!go) return false;
    if (plat::Transform* c = go->transform()->Find("effect_CupidTarget")) {
        c->gameObject()->SetActive(true);
        if (auto* sk = c->gameObject()->GetComponent<plat::SkeletonAnimation>()) {
            const char* skin = EyeSkin(static_cast<int>(e.clearStyle));
            if (*skin) sk->initialSkinName = skin;
            sk->Initialize(true);
            if (sk->HasAnimation("fly")) sk->state().SetAnimation(0, "fly", true);
        }
    }
    go->SetActive(true);
    const float u = UiPerGameUnit();
    go->transform()->SetLocalScale({u, u, 1});
    go->transform()->SetLocalPosition({start.x, start.y, 0});
    const size_t slot = TakeEyeFlight();
    EyeFlight& flight = EyeFlights()[slot];
    flight.phase = EyeFlight::Phase::Waiting;
    flight.effect = effect;
    flight.fly = plat::MakeHandle(fly);
    flight.to = target->gameObject()->handle();
    TimerManager::Instance()
        .Delay(500,
               [slot] {
                   EyeFlight& f = EyeFlights()[slot];
                   BaseEffect* fx = f.effect.Get();
                   GameObject* g = fx ? fx->GameObject() : nullptr;
                   FlyTargetAnimation* a = f.fly.Get();
                   GameObject* to = f.to.Get();
                   if (!g) {
                       f = EyeFlight{};
                       return;
                   }
                   if (!a || !to) {
                       EndEyeFlight(slot);
                       return;
                   }
                   f.phase = EyeFlight::Phase::Merging;
                   a->Merge(g->transform(), to->transform(), [slot] { EndEyeFlight(slot); });
               })
        .Detach();
    return true;
}

void TargetItem::BallFlyTargetTrans(const EventType::BallFlyTarget& e) {
    plat::Transform* target = flyTargetOutTrans.Get() ? flyTargetOutTrans.Get()->transform() : nullptr;
    if (!target && m_Root.Get()) target = m_Root.Get()->transform();
    FlyDragonEye(e, flyAnimation.Get(), target);
}
