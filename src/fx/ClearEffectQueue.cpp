/*
 * Holds back the feedback of cleared balls until it is due and then plays it. Schedule and
 * ScheduleEnergyFlight add entries to one shared list; Step runs in the Routines phase, takes out
 * the entries whose time has come and hands them to Play or FlyEnergy. Play and FlyEnergyBall can
 * also be called directly and do not use the list. Due times are in unscaled time, so a changed
 * time scale does not shift them.
 */
#include "fx/ClearEffectQueue.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/PlayerDataMgr.h"
#include "core/BallVo.h"
#include "core/EngineSystem.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/Utils.h"
#include "fx/EffectManager.h"
#include "fx/PopTextManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/EnergyElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIRoot.h"

namespace {
enum class Kind { Burst, Energy };
// One waiting item. Both kinds use due and position; player and popType are read only for Energy,
// the other fields only for Burst.
struct Entry {
    double due = 0;
    Kind kind = Kind::Burst;
    BallStyle style{};
    plat::Vector3 position;
    ClearType clearType{};
    ClearAudioType audioType{};
    int vibrateIndex = 0;
    int index = 0;
    int player = 0;
    int popType = 0;
};
// Never destroyed: the engine may still step it during static teardown.
std::vector<Entry>& Entries() {
    static auto* v = [] {
        auto* e = new std::vector<Entry>();
        e->reserve(256);
        return e;
    }();
    return *v;
}
// Separate from Entries so that playing an entry may schedule new ones without disturbing the loop
// in Step.
std::vector<Entry>& DueEntries() {
    static auto* v = [] {
        auto* e = new std::vector<Entry>();
        e->reserve(256);
        return e;
    }();
    return *v;
}
EngineSystem s_Step;
}  // namespace

void ClearEffectQueue::Schedule(int delayMs, BallStyle style, plat::Vector3 position, ClearType clearType,
                                ClearAudioType audioType, int vibrateIndex, int index) {
    s_Step.Ensure(plat::FramePhase::Routines, [] { Step(); });
    Entry e;
    // With 250 at time 10.0 the entry is due at 10.25. A delay of zero or less makes it due at the
    // next Step.
    e.due = plat::Time::unscaledTimeAsDouble() + delayMs / 1000.0;
    e.style = style;
    e.position = position;
    e.clearType = clearType;
    e.audioType = audioType;
    e.vibrateIndex = vibrateIndex;
    e.index = index;
    Entries().push_back(e);
}

void ClearEffectQueue::ScheduleEnergyFlight(int delayMs, int player, plat::Vector3 position, int popType) {
    s_Step.Ensure(plat::FramePhase::Routines, [] { Step(); });
    Entry e;
    e.due = plat::Time::unscaledTimeAsDouble() + delayMs / 1000.0;
    e.kind = Kind::Energy;
    e.position = position;
    e.player = player;
    e.popType = popType;
    Entries().push_back(e);
}

// Seconds for distance d. With a nonzero popType, 6 takes 0.4 and 30 is capped at 0.5. With
// popType 0 and pace 10, 6 takes 0.6 and 30 is capped at 1.0. A pace below 1 counts as 1, which
// rules out a division by zero.
float ClearEffectQueue::EnergyFlightTime(float d, int popType, int pace) {
    if (popType != 0) return std::min(d / 15.0f, 0.5f);
    return std::min(d / static_cast<float>(std::max(pace, 1)), 1.0f);
}

namespace {
void FlyEnergy(const Entry& e) {
    // The player's data is looked up when the entry falls due, not when it was scheduled, so the
    // state of the bar is the current one.
    if (!GameData::HasMyGameData() || e.player < 0 || e.player >= GameData::PlayerCount) return;
    GameData* data = GameData::PlayerData(e.player);
    EnergyElement* energy = data ? data->m_EnergyElement.get() : nullptr;
    if (!energy) return;
    UIRoot* root = UIRoot::Instance();
    // With a full bar or no interface nothing flies, but listeners still get the event that the
    // end of a flight would send.
    if (energy->IsFull() || !root) {
        TypeEventSystem::Send<EventType::EnergyChange>();
        return;
    }
    plat::Vector2 start = root->GameRootToUIRoot(e.position);
    if (e.popType == static_cast<int>(PopTextType::Push) ||
        e.popType == static_cast<int>(PopTextType::Space)) {
        // Push and gap-clear energy has a look of its own, which the game window flies.
        plat::Vector3 world{start.x, start.y, 0};
        // The start point is local to the interface, while the event carries a world position.
        // Without an effect root the local values are sent unchanged.
        if (plat::Transform* fx = root->EffectRoot()) world = fx->TransformPoint(world);
        TypeEventSystem::Send(
            EventType::GetPushOrSpaceEnergy{world, e.popType == static_cast<int>(PopTextType::Push) ? 0 : 1});
        return;
    }
    plat::Vector2 end = energy->energyCollectPoint;
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    int id = player && player->SDK_sub_state >= 1 ? 20027 : 10027;
    auto effect = EffectManager::Instance().Load(id, {}, false);
    BaseEffect* fx = effect.Get();
    // No effect to fly, so the event is sent now rather than on arrival.
    if (!fx) {
        TypeEventSystem::Send<EventType::EnergyChange>();
        return;
    }
    fx->SetPosition({start.x, start.y, 0});
    fx->Play();
    float dx = end.x - start.x, dy = end.y - start.y;
    // The pace only varies the look; a generator of its own keeps the level's draws untouched.
    static std::minstd_rand pace(20121);
    // The pace runs from 8 to 11, so a distance of 5 takes between about 0.45 and 0.63 seconds.
    float t = ClearEffectQueue::EnergyFlightTime(std::sqrt(dx * dx + dy * dy), e.popType,
                                                 8 + static_cast<int>(pace() % 4));
    // Replaces the deadline Play may have set, so the effect lasts for the flight. The last
    // argument reports the energy change when the tween ends.
    fx->MoveTo(EffectMoveStyle::Linear, {start.x, start.y, 0}, {end.x, end.y, 0}, t,
               [] { TypeEventSystem::Send<EventType::EnergyChange>(); });
}
}  // namespace

void ClearEffectQueue::FlyEnergyBall(int player, plat::Vector3 position, BallStyle style) {
    if (!GameData::HasMyGameData() || player < 0 || player >= GameData::PlayerCount) return;
    GameData* data = GameData::PlayerData(player);
    EnergyElement* energy = data ? data->m_EnergyElement.get() : nullptr;
    UIRoot* root = UIRoot::Instance();
    if (!energy || !root) return;
    // Loaded synchronously because the instance is sized and given its picture right below.
    auto effect = EffectManager::Instance().Load(kEnergyBallEffect, {}, false);
    BaseEffect* fx = effect.Get();
    plat::GameObject* go = fx ? fx->GameObject() : nullptr;
    if (!go) return;
    const plat::Vector2 start = root->GameRootToUIRoot(position);
    const plat::Vector2 end = energy->energyCollectPoint;
    fx->SetPosition({start.x, start.y, 0});
    // Drawn at the size the ball had in the level.
    float scale = 1;
    const plat::Camera* cam = plat::Camera::main();
    if (plat::RectTransform* r = root->ViewRootRect(); r && cam && cam->orthographicSize > 0)
        scale = r->rect().height * 0.5f / cam->orthographicSize;
    go->transform()->SetLocalScale({scale, scale, 1});
    if (plat::Transform* ball = go->transform()->Find("ball")) {
        // The callback at the end of a flight hides this child, so a reused instance needs it
        // switched on again.
        ball->gameObject()->SetActive(true);
        // Kept scratch: the flight starts inside a logic frame, which allocates nothing once warm.
        static std::string icon;
        static std::vector<plat::Image*> images;
        icon.assign("Assets/Arts/Textures/Single/TargetIcon/3_");
        icon += std::to_string(static_cast<int>(style));
        icon += ".png";
        images.clear();
        ball->gameObject()->GetComponentsInChildren<plat::Image>(images, true);
        for (plat::Image* img : images) {
            img->transform()->SetLocalEulerAngles({0, 0, 0});
            img->AssignSprite(icon);
        }
    }
    if (plat::Transform* trail = go->transform()->Find("effect")) trail->gameObject()->SetActive(true);
    // Play is not called for this effect, so it is activated here, and MoveTo below sets the
    // deadline that releases it.
    go->SetActive(true);
    const float dx = end.x - start.x, dy = end.y - start.y;
    // A distance of 1000 takes 0.5 seconds; 200 is raised to 0.4 and 3000 is cut to 0.9.
    const float t = std::clamp(std::sqrt(dx * dx + dy * dy) / 2000.0f, 0.4f, 0.9f);
    // A handle rather than the pointer, since the instance may be gone when the flight ends.
    plat::Handle<plat::GameObject> held = plat::MakeHandle(go);
    fx->MoveTo(EffectMoveStyle::Collect, {start.x, start.y, 0}, {end.x, end.y, 0}, t, [held] {
        if (plat::GameObject* g = held.Get())
            if (plat::Transform* ball = g->transform()->Find("ball")) ball->gameObject()->SetActive(false);
    });
}

void ClearEffectQueue::Play(BallStyle style, plat::Vector3 position, ClearType clearType,
                            ClearAudioType audioType, int vibrateIndex, int index) {
    EffectManager::Instance().PlayClearEffect(style, position);
    // Result clears use this one sound whatever the audioType is.
    if (clearType == ClearType::Result) {
        SoundManager::PlayAudioEffect("BrindoMatch", false, 0, 50);
    } else {
        switch (audioType) {
            case ClearAudioType::Sprite:
                SoundManager::PlayAudioEffect("BrindoMatch");
                break;
            case ClearAudioType::Rocket:
                SoundManager::PlayAudioEffect("RocketBlowup");
                break;
            case ClearAudioType::Normal:
                // Only the first ball of a run sounds, so a run of five is heard once.
                if (index == 0) SoundManager::PlayAudioEffect("BrindoMatch", false, 0, 50);
                break;
            case ClearAudioType::None:
                break;
        }
    }
    // Limits a run to its first three pulses: indices 0, 1 and 2 vibrate, 3 and above do not.
    if (vibrateIndex <= 2) Utils::Vibrate(1);
}

void ClearEffectQueue::Step() {
    auto& list = Entries();
    if (list.empty()) return;
    double now = plat::Time::unscaledTimeAsDouble();
    auto& due = DueEntries();
    due.clear();
    for (size_t i = 0; i < list.size();) {
        if (list[i].due <= now) {
            due.push_back(list[i]);
            // The last entry fills the gap, so i stays put to check it too. With A and C due in
            // [A, B, C], A is taken, C moves to the front and is taken, and B remains. Entries due
            // in the same frame may therefore play in a different order than they were scheduled.
            list[i] = list.back();
            list.pop_back();
        } else {
            ++i;
        }
    }
    for (const Entry& e : due) {
        if (e.kind == Kind::Energy)
            FlyEnergy(e);
        else
            Play(e.style, e.position, e.clearType, e.audioType, e.vibrateIndex, e.index);
    }
    due.clear();
}

size_t ClearEffectQueue::PendingCount() {
    return Entries().size();
}

// Waiting entries are dropped unplayed, and dropped energy flights send no event. Effects already
// flying belong to EffectManager and carry on.
void ClearEffectQueue::Clear() {
    Entries().clear();
}
