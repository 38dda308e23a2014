/*
 * Owns the effects and moves them between use, pool and deletion. Take supplies a pooled or new
 * effect, Load starts it, and the Play variants add position, parent and animation. A released
 * effect comes back through Cache or Retire. Retire only lists it, because it is called from
 * inside the effect's own Release; Sweep deletes it at the next Take. m_All holds the ownership,
 * and the other containers hold plain pointers into it.
 */
#include "fx/EffectManager.h"

#include <algorithm>

#include "app/configs/EffectsConfig.h"
#include "core/BallVo.h"
#include "core/EngineSystem.h"
#include "core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIRoot.h"

namespace {
EngineSystem s_Step;
}

EffectManager::EffectManager() {
    m_Timed.reserve(256);
    m_Due.reserve(256);
    s_Step.Ensure(plat::FramePhase::Routines, [] {
        // The step can run when no manager exists, and calling Instance() unchecked could create
        // one.
        if (EffectManager::HasInstance()) EffectManager::Instance().Tick();
    });
}

void EffectManager::ListTimed(BaseEffect* effect) {
    s_Step.Ensure(plat::FramePhase::Routines, [] {
        if (EffectManager::HasInstance()) EffectManager::Instance().Tick();
    });
    // One entry per effect is enough, because Tick reads the current m_LifeDue: a restarted timer
    // needs no second entry.
    if (std::find(m_Timed.begin(), m_Timed.end(), effect) == m_Timed.end()) m_Timed.push_back(effect);
}

void EffectManager::Tick() {
    double now = plat::Time::unscaledTimeAsDouble();
    m_Due.clear();
    for (size_t i = 0; i < m_Timed.size();) {
        BaseEffect* e = m_Timed[i];
        // The effect was released before its time. Release only resets the deadline, and the entry
        // is removed here.
        if (e->m_LifeDue < 0) {
            m_Timed[i] = m_Timed.back();
            m_Timed.pop_back();
        } else if (e->m_LifeDue <= now) {
            m_Due.push_back(e);
            m_Timed[i] = m_Timed.back();
            m_Timed.pop_back();
        } else {
            ++i;
        }
    }
    // Releasing may hand effects out again (a callback plays another): work on the copy.
    for (BaseEffect* e : m_Due) e->LifeTimerFired();
    m_Due.clear();
}

void EffectManager::Sweep() {
    if (m_Dead.empty()) return;
    for (BaseEffect* d : m_Dead) {
        // Removed from the timed list before the object is deleted, or Tick would read a dangling
        // pointer.
        std::erase(m_Timed, d);
        std::erase_if(m_All, [d](const std::unique_ptr<BaseEffect>& e) { return e.get() == d; });
    }
    m_Dead.clear();
}

BaseEffect* EffectManager::Take(int id) {
    Sweep();
    BaseEffect* e = nullptr;
    auto it = effectDict.find(id);
    while (!e && it != effectDict.end() && !it->second.empty()) {
        // The effect parked last is taken first.
        e = it->second.back();
        it->second.pop_back();
        // A pooled instance that went with a parent it was left under is gone: drop the effect.
        if (!e->GameObject()) {
            Retire(e);
            e = nullptr;
        }
    }
    if (!e) {
        // The table is asked only when the pool has nothing to give. An unknown id yields null,
        // which Load turns into an empty handle.
        if (!EffectsConfig::GetData(id)) return nullptr;
        m_All.push_back(std::make_unique<BaseEffect>(id));
        e = m_All.back().get();
    }
    e->m_Released = false;
    ++e->m_Use;
    return e;
}

EffectManager::EffectHandle EffectManager::Load(int id, LoadedCall callback, bool isAsync) {
    BaseEffect* e = Take(id);
    if (!e) return {};
    e->Load(isAsync);
    // Set after the load starts: if the instance is ready, the callback runs inside this call,
    // otherwise on completion.
    e->OnLoaded(std::move(callback));
    return plat::MakeHandle(e);
}

EffectManager::EffectHandle EffectManager::Load(int id, float angle, LoadedCall callback, bool isAsync) {
    BaseEffect* e = Take(id);
    if (!e) return {};
    e->Load(isAsync, angle);
    e->OnLoaded(std::move(callback), angle);
    return plat::MakeHandle(e);
}

EffectManager::EffectHandle EffectManager::Play(int id, plat::Vector3 position, LoadedCall callback,
                                                const char* name, bool isAsync) {
    EffectHandle h = Load(id, std::move(callback), isAsync);
    if (BaseEffect* e = h.Get()) {
        // With a ready instance the callback has already run, so a position it set is overwritten
        // here.
        e->SetPosition(position);
        e->Play(name ? name : BaseEffect::kDefaultAnimation);
    }
    return h;
}

EffectManager::EffectHandle EffectManager::Play(int id, plat::Vector3 position, float angle,
                                                LoadedCall callback, const char* name) {
    // Degrees to radians with the sign flipped: 90 becomes about -1.57.
    EffectHandle h = Load(id, angle * -0.017453292f, std::move(callback), true);
    if (BaseEffect* e = h.Get()) {
        e->SetPosition(position);
        e->Play(name ? name : BaseEffect::kDefaultAnimation);
    }
    return h;
}

EffectManager::EffectHandle EffectManager::Play(int id, plat::Transform* parent, plat::Vector3 position,
                                                bool isAsync) {
    EffectHandle h = Load(id, {}, isAsync);
    if (BaseEffect* e = h.Get()) {
        // Attached first, so that the position is local to the given parent. A null parent means
        // the effect's own root.
        e->SetParent(parent, false);
        e->SetPosition(position);
        e->Play();
    }
    return h;
}

EffectManager::EffectHandle EffectManager::PlayOnce(int id, plat::Vector3 position) {
    EffectHandle h = Play(id, position);
    if (BaseEffect* e = h.Get(); e && e->configData && e->configData->isLoop)
        e->StartLifeTimer(e->configData->length);
    return h;
}

EffectManager::EffectHandle EffectManager::PlayByWorldPos(int id, plat::Vector3 worldPos,
                                                          plat::Vector2 offsetPos, LoadedCall callback) {
    EffectHandle h = Load(id, std::move(callback), false);
    BaseEffect* e = h.Get();
    if (!e) return h;
    // Fallback when there is no UIRoot or its effect root has no RectTransform: the plain sum of
    // position and offset.
    plat::Vector2 local{worldPos.x + offsetPos.x, worldPos.y + offsetPos.y};
    if (UIRoot* root = UIRoot::Instance()) {
        plat::Vector2 screen = root->WorldToScreenPoint(worldPos);
        // The offset is added between the two conversions because it is in screen units.
        screen = {screen.x + offsetPos.x, screen.y + offsetPos.y};
        plat::Transform* er = root->EffectRoot();
        if (auto* rect = er ? er->gameObject()->GetComponent<plat::RectTransform>() : nullptr)
            local = root->ScreenPointToLocalPointInRectangle(*rect, screen);
    }
    e->SetPosition({local.x, local.y, 0});
    e->Play();
    return h;
}

int EffectManager::ClearEffectId(BallStyle ballStyle) {
    int s = static_cast<int>(ballStyle);
    // Style 3 gives 10003. Styles outside 0 to 6 give 0, which PlayClearEffect takes as nothing to
    // play.
    return s >= 0 && s <= 6 ? 10000 + s : 0;
}

void EffectManager::PlayClearEffect(BallStyle ballStyle, plat::Vector3 position) {
    if (int id = ClearEffectId(ballStyle)) Play(id, position);
}

bool EffectManager::Cache(BaseEffect* effect) {
    if (!effect) return false;
    auto& stack = effectDict[effect->id];
    // An effect parked twice would be handed to two users at once.
    if (std::find(stack.begin(), stack.end(), effect) != stack.end()) {
        Log::E("特效重复回收，id = ", effect->id);
        return false;
    }
    stack.push_back(effect);
    return true;
}

void EffectManager::Retire(BaseEffect* effect) {
    if (std::find(m_Dead.begin(), m_Dead.end(), effect) == m_Dead.end()) m_Dead.push_back(effect);
}

size_t EffectManager::PooledCount(int id) const {
    // Looked up with find, so that asking about an unused id adds no empty pool.
    auto it = effectDict.find(id);
    return it == effectDict.end() ? 0 : it->second.size();
}

void EffectManager::Clear() {
    effectDict.clear();
    m_Dead.clear();
    m_Timed.clear();
    m_Due.clear();
    // Destroying the effects clears their alive flags, so loads still pending give their instances
    // back on arrival.
    m_All.clear();
}
