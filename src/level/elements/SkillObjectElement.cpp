/*
 * Turns a skill-object kind into a pooled object and drives the registered ones for as long as the
 * level runs. Create takes an object from GetSkillObject, starts it and puts it in skillObjects,
 * and Remove takes it out again. The logic, late logic, interpolation, render and game-over passes
 * all go through Walk, which tolerates a list that changes under it. Beside the list runs a count
 * of the flights that clear balls by touch, and Create, Remove and Release must change the two
 * together.
 */
#include "level/elements/SkillObjectElement.h"

#include <algorithm>

#include "core/EventType.h"
#include "core/Log.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "shooter/skills/BadFoodFly.h"
#include "shooter/skills/BallFly.h"
#include "shooter/skills/BeeFly.h"
#include "shooter/skills/BoomerangFly.h"
#include "shooter/skills/BossGunBulletFly.h"
#include "shooter/skills/BottleBallFly.h"
#include "shooter/skills/CobwebFly.h"
#include "shooter/skills/ColorFly.h"
#include "shooter/skills/ColorsSkill.h"
#include "shooter/skills/DiamondsFly.h"
#include "shooter/skills/DriftBottleFly.h"
#include "shooter/skills/DrillSkill.h"
#include "shooter/skills/EggBallFly.h"
#include "shooter/skills/FireFly.h"
#include "shooter/skills/FlowerSeed.h"
#include "shooter/skills/FoodFly.h"
#include "shooter/skills/GW0Fly.h"
#include "shooter/skills/GW1Fly.h"
#include "shooter/skills/GW2Fly.h"
#include "shooter/skills/GhostFly.h"
#include "shooter/skills/GingerMagicFly.h"
#include "shooter/skills/GrantFly.h"
#include "shooter/skills/GunBulletFly.h"
#include "shooter/skills/GunSkill.h"
#include "shooter/skills/Ink.h"
#include "shooter/skills/JokerBallFly.h"
#include "shooter/skills/KnifeFly.h"
#include "shooter/skills/Lava.h"
#include "shooter/skills/LightningBolt.h"
#include "shooter/skills/OctopusInk.h"
#include "shooter/skills/ReverseFly.h"
#include "shooter/skills/ReverseSkill.h"
#include "shooter/skills/Rocket.h"
#include "shooter/skills/RocketFly.h"
#include "shooter/skills/RocketProp.h"
#include "shooter/skills/SandStorm.h"
#include "shooter/skills/SceneButterFly.h"
#include "shooter/skills/SnowFly.h"
#include "shooter/skills/SnowStorm.h"
#include "shooter/skills/SocksFly.h"
#include "shooter/skills/SpotOutFly.h"
#include "shooter/skills/SpriteFly.h"
#include "shooter/skills/Vine.h"
#include "shooter/skills/VineSpriteFly.h"

// Subscribes to the game-over event for this element; the registration is held in m_Events.
SkillObjectElement::SkillObjectElement(GameData* playerData_) : BaseElement(playerData_) {
    // Room for 64 objects up front. The list may still grow past that in the middle of a walk and
    // move its storage, so no iterator or reference into it may be held across a call to an
    // object.
    skillObjects.reserve(64);
    m_Events.Add(TypeEventSystem::Register<EventType::GameOver>(this, &SkillObjectElement::GameOverCallback));
}

// Picks the pool by kind and hangs the object under the level's root, but neither starts nor
// registers it: an object taken directly from here gets no logic or render steps until it goes
// through Create. A new kind needs a case here and its class's include above.
SkillObject* SkillObjectElement::GetSkillObject(SkillObjectType type) {
    SkillObject* obj = nullptr;
    switch (type) {
        case SkillObjectType::RocketFly:
            obj = ObjectPool<RocketFly>::Get();
            break;
        case SkillObjectType::BoomerangFly:
            obj = ObjectPool<BoomerangFly>::Get();
            break;
        case SkillObjectType::ColorsSkill:
            obj = ObjectPool<ColorsSkill>::Get();
            break;
        case SkillObjectType::ColorFly:
            obj = ObjectPool<ColorFly>::Get();
            break;
        case SkillObjectType::BallFly:
            obj = ObjectPool<BallFly>::Get();
            break;
        case SkillObjectType::DiamondsFly:
            obj = ObjectPool<DiamondsFly>::Get();
            break;
        case SkillObjectType::EggFly:
            obj = ObjectPool<EggBallFly>::Get();
            break;
        case SkillObjectType::BadFoodFly:
            obj = ObjectPool<BadFoodFly>::Get();
            break;
        case SkillObjectType::Drill:
            obj = ObjectPool<DrillSkill>::Get();
            break;
        // Three rocket kinds have separate classes: RocketFly, RocketProp for this kind, and
        // Rocket. Of these, RocketFly alone enters the ball-clearing count.
        case SkillObjectType::RocketPropFly:
            obj = ObjectPool<RocketProp>::Get();
            break;
        // The flights the spirit balls release.
        case SkillObjectType::SpriteFly:
            obj = ObjectPool<SpriteFly>::Get();
            break;
        case SkillObjectType::BeeFly:
            obj = ObjectPool<BeeFly>::Get();
            break;
        // The reverse ball's flame and the two flames it sets circling the shooter.
        case SkillObjectType::ReverseSkill:
            obj = ObjectPool<ReverseSkill>::Get();
            break;
        case SkillObjectType::ReverseFly:
            obj = ObjectPool<ReverseFly>::Get();
            break;
        case SkillObjectType::VineSpriteFly:
            obj = ObjectPool<VineSpriteFly>::Get();
            break;
        case SkillObjectType::LightningBolt:
            obj = ObjectPool<LightningBolt>::Get();
            break;
        // Flights the ball covers send: a spreading web, a butterfly's next hop.
        case SkillObjectType::CobwebFly:
            obj = ObjectPool<CobwebFly>::Get();
            break;
        case SkillObjectType::Butterfly:
            obj = ObjectPool<SceneButterFly>::Get();
            break;
        case SkillObjectType::SnowFly:
            obj = ObjectPool<SnowFly>::Get();
            break;
        // Flights that change one chain ball.
        case SkillObjectType::GingerMagicFly:
            obj = ObjectPool<GingerMagicFly>::Get();
            break;
        case SkillObjectType::BottleFly:
            obj = ObjectPool<BottleBallFly>::Get();
            break;
        case SkillObjectType::FlowerSeed:
            obj = ObjectPool<FlowerSeed>::Get();
            break;
        // Flights that throw a new ball into a chain.
        case SkillObjectType::FoodFly:
            obj = ObjectPool<FoodFly>::Get();
            break;
        // The gun a launched gun ball becomes, and its bullets.
        case SkillObjectType::GunSkill:
            obj = ObjectPool<GunSkill>::Get();
            break;
        case SkillObjectType::GunBulletFly:
            obj = ObjectPool<GunBulletFly>::Get();
            break;
        // The boss attacks on the chains: storms and vines.
        case SkillObjectType::SandStorm:
            obj = ObjectPool<SandStorm>::Get();
            break;
        case SkillObjectType::SnowStorm:
            obj = ObjectPool<SnowStorm>::Get();
            break;
        case SkillObjectType::Vine:
            obj = ObjectPool<Vine>::Get();
            break;
        // The sequenced boss skills' missiles, bullet and thrown balls, and the oven's food.
        case SkillObjectType::TowerGW:
            obj = ObjectPool<GW0Fly>::Get();
            break;
        case SkillObjectType::TowerGW1:
            obj = ObjectPool<GW1Fly>::Get();
            break;
        case SkillObjectType::TowerGW2:
            obj = ObjectPool<GW2Fly>::Get();
            break;
        case SkillObjectType::BossBulletFly:
            obj = ObjectPool<BossGunBulletFly>::Get();
            break;
        case SkillObjectType::JokerBallFly:
            obj = ObjectPool<JokerBallFly>::Get();
            break;
        // The octopus ball's ink blot.
        case SkillObjectType::OctopusInk:
            obj = ObjectPool<OctopusInk>::Get();
            break;
        // The stocking's flights bringing candy-wrapped balls.
        case SkillObjectType::SocksFly:
            obj = ObjectPool<SocksFly>::Get();
            break;
        // The track-side pot's thrown balls.
        case SkillObjectType::SpotOutFly:
            obj = ObjectPool<SpotOutFly>::Get();
            break;
        // The fire boss's fires circling the shooter.
        case SkillObjectType::FireFly:
            obj = ObjectPool<FireFly>::Get();
            break;
        // Flights no level object sends: a granted ball, a homing rocket, a ghost.
        case SkillObjectType::GrantFly:
            obj = ObjectPool<GrantFly>::Get();
            break;
        case SkillObjectType::Rocket:
            obj = ObjectPool<Rocket>::Get();
            break;
        case SkillObjectType::GhostFly:
            obj = ObjectPool<GhostFly>::Get();
            break;
        // The drift bottles flying to their ship.
        case SkillObjectType::DriftBallFly:
            obj = ObjectPool<DriftBottleFly>::Get();
            break;
        // The boss's lava ball at the shooter, its ink blots, and the knives flying into the barrel.
        case SkillObjectType::Lava:
            obj = ObjectPool<Lava>::Get();
            break;
        case SkillObjectType::Ink:
            obj = ObjectPool<Ink>::Get();
            break;
        case SkillObjectType::KnifeFly:
            obj = ObjectPool<KnifeFly>::Get();
            break;
        default:
            // A number no kind has (or the laser, which has no object of its own).
            Log::E("没有这种技能物体：", static_cast<int>(type));
            // Leaves before the parenting below; Create hands the null on to its caller, who must
            // be ready for it.
            return nullptr;
    }
    // Without level data the object is still returned, just not attached to a root.
    if (obj && playerData) obj->SetParent(playerData->SkillObjectRoot(), false);
    return obj;
}

// Null means the kind has no class. A non-null result may still be an object that has already
// ended, so a caller that keeps the pointer has to look at m_IsKilled first.
SkillObject* SkillObjectElement::Create(SkillObjectType type, const SkillArgs& args) {
    SkillObject* obj = GetSkillObject(type);
    if (!obj) return nullptr;
    // Starting comes before registering, so anything created inside InitData stands earlier in the
    // list than this object, and a Remove call made by the object while it starts finds nothing
    // and changes nothing.
    obj->InitData(playerData, type, args);
    // An object that ended during its start must stay out of the list; otherwise the next pass
    // would step a dead object, and the flight count would include it.
    if (obj->m_IsKilled) return obj;
    skillObjects.push_back(obj);
    // Counted by the object's own type field, the same field Remove reads, so the count stays
    // balanced as long as the type does not change while the object is registered.
    if (ClearsBallsItTouches(obj->type)) ++m_BallClearingFlights;
    return obj;
}

// Takes the object out of the list and the count; it does not end or release it. The search is
// linear, and the remaining objects keep their order.
void SkillObjectElement::Remove(SkillObject* skillObject) {
    auto it = std::find(skillObjects.begin(), skillObjects.end(), skillObject);
    // An object that was never registered, or has already been removed, is ignored. This also
    // keeps the flight count from being lowered twice for one object.
    if (it == skillObjects.end()) return;
    // Read before the erase, while the iterator is still valid.
    if (ClearsBallsItTouches((*it)->type)) --m_BallClearingFlights;
    skillObjects.erase(it);
}

// Uses an index and not iterators because f may remove or create objects. New ones are appended
// behind the current position, so they are first visited in the next pass.
template <typename F>
void SkillObjectElement::Walk(F&& f) {
    for (size_t i = skillObjects.size(); i > 0;) {
        // Brings the position back inside a list that shrank during the last call. With five
        // objects, if the one at index 3 removes itself and the one at 4, the size is 3, i stays
        // 3, and index 2 is next.
        i = std::min(i, skillObjects.size());
        // The last call may have emptied the list; without this check the decrement would wrap the
        // unsigned index around.
        if (i == 0) break;
        --i;
        f(skillObjects[i]);
    }
}

// Releases the objects through Walk, so they may call Remove on themselves while it runs.
void SkillObjectElement::Release() {
    Walk([](SkillObject* o) { o->Release(); });
    // Drops whatever entries did not take themselves out, and the count is set to zero to match
    // the empty list.
    skillObjects.clear();
    m_BallClearingFlights = 0;
}

// The first of the two logic passes. It completes for the whole list before LateUpdateLogic is
// called, so late steps see the others already moved if the caller keeps that order.
void SkillObjectElement::UpdateLogic() {
    Walk([](SkillObject* o) {
        // Must come before the object's step: afterwards the position from before this frame's
        // move would be lost.
        o->RecordLastPos();
        o->UpdateLogic();
    });
}

void SkillObjectElement::LateUpdateLogic() {
    Walk([](SkillObject* o) { o->LateUpdateLogic(); });
}

// Passes the same interpolation factor to every object; no logic state of this element changes
// here.
void SkillObjectElement::UpdateRenderPosition(float interpolation) {
    Walk([interpolation](SkillObject* o) { o->UpdateRenderPosition(interpolation); });
}

void SkillObjectElement::RenderUpdate() {
    Walk([](SkillObject* o) { o->UpdateRender(); });
}

// Hands the result to the live objects. They may end themselves in response, which is why this
// goes through Walk and not a plain loop.
void SkillObjectElement::GameOverCallback(const EventType::GameOver& e) {
    Walk([&e](SkillObject* o) { o->GameOver(e.result); });
}

// Scans the whole list on each call. For the two ball-clearing kinds together,
// BallClearingFlightCount gives the answer without a scan.
int SkillObjectElement::HasSkillObjectCount(SkillObjectType type) const {
    int n = 0;
    for (const SkillObject* o : skillObjects)
        if (o->type == type) ++n;
    return n;
}
