/*
 * Carries one effect from load to release. SetParent, SetPosition, SetRotation, Play, MoveTo and
 * Hide store their request first and touch the instance only if it exists, so LoadCompleted can
 * replay the stored values through the same methods. Play and MoveTo share one deadline,
 * m_LifeDue, which EffectManager's tick compares with unscaled time before it calls
 * LifeTimerFired. Release ends the use and passes the effect to EffectManager, either to the pool
 * or to the list of effects to delete.
 */
#include "fx/BaseEffect.h"

#include <cmath>

#include "app/AssetLoader.h"
#include "app/configs/EffectsConfig.h"
#include "core/Log.h"
#include "core/VornObject.h"
#include "fx/EffectManager.h"
#include "fx/UVMove.h"
#include "level/GameRoot.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "ui/UIRoot.h"
#include "ui/UtilsTween.h"

// With no row for the id, configData stays null: Load then does nothing, and IsCache and IsScene
// report false.
BaseEffect::BaseEffect(int effectId) : id(effectId), m_Alive(std::make_shared<bool>(true)) {
    if (const EffectsConfigData* row = EffectsConfig::GetData(effectId)) {
        m_Row = std::make_shared<const EffectsConfigData>(*row);
        configData = m_Row.get();
    }
    particleSystems.reserve(4);
}

BaseEffect::~BaseEffect() {
    *m_Alive = false;
}

bool BaseEffect::IsCache() const {
    return configData && configData->isCache;
}

bool BaseEffect::IsScene() const {
    return configData && configData->isScene;
}

plat::Transform* BaseEffect::Transform() const {
    plat::GameObject* go = gameObject.Get();
    return go ? go->transform() : nullptr;
}

// Null while the GameRoot or UIRoot singleton is absent. An effect without a row counts as an
// interface effect here.
plat::Transform* BaseEffect::Root() const {
    if (IsScene()) {
        GameRoot* root = GameRoot::Instance();
        return root ? root->EffectRoot.Get() : nullptr;
    }
    UIRoot* ui = UIRoot::Instance();
    return ui ? ui->EffectRoot() : nullptr;
}

void BaseEffect::Load(bool isAsync) {
    if (gameObject || m_Loading || !configData) return;
    // Set before the request, so that a completion running inside InstantiateAsync still has the
    // last word and clears it.
    m_Loading = true;
    // The effect can be destroyed while its load is pending, for example by EffectManager::Clear.
    // The callback therefore tests this flag before it touches the effect, and gives an instance
    // that arrives too late back to AssetLoader.
    std::weak_ptr<bool> alive = m_Alive;
    AssetLoader::InstantiateAsync(
        configData->path,
        [this, alive](plat::GameObject* obj) {
            auto a = alive.lock();
            if (!a || !*a) {
                if (obj) AssetLoader::ReleaseInstance(obj);
                return;
            }
            LoadCompleted(obj, std::nullopt);
        },
        nullptr, worldPositionStays, isAsync);
}

void BaseEffect::Load(bool isAsync, float angle) {
    if (gameObject || m_Loading || !configData) return;
    m_Loading = true;
    std::weak_ptr<bool> alive = m_Alive;
    AssetLoader::InstantiateAsync(
        configData->path,
        [this, alive, angle](plat::GameObject* obj) {
            auto a = alive.lock();
            if (!a || !*a) {
                if (obj) AssetLoader::ReleaseInstance(obj);
                return;
            }
            LoadCompleted(obj, angle);
        },
        nullptr, worldPositionStays, isAsync);
}

void BaseEffect::LoadCompleted(plat::GameObject* obj, std::optional<float> angle) {
    m_Loading = false;
    // After a failed load neither gameObject nor m_Loading is set, so another Load call tries
    // again.
    if (!obj) {
        Log::E("特效加载失败，path = ", configData ? configData->path : std::string());
        return;
    }
    gameObject = obj->handle();
    // Loading alone shows nothing: the instance stays inactive until Play switches it on.
    obj->SetActive(false);
    animator = plat::MakeHandle(obj->GetComponent<plat::Animator>());
    skeleton = plat::MakeHandle(obj->GetComponentInChildren<plat::SkeletonAnimation>(true));
    std::vector<plat::ParticleSystem*> ps;
    obj->GetComponentsInChildren(ps, true);
    particleSystems.clear();
    for (auto* p : ps) particleSystems.push_back(plat::MakeHandle(p));
    if (angle && !particleSystems.empty() && particleSystems[0]) particleSystems[0]->startRotation = *angle;
    isLoader = true;
    // The parent comes before the position because SetPosition writes local coordinates. A parent
    // that died during the load reads as null here, which puts the effect under Root().
    SetParent(parent.Get(), worldPositionStays);
    if (position) SetPosition(*position);
    if (rotation) SetRotation(*rotation);
    if (loadedCall) loadedCall(this);
    Log::I("特效加载完成，path = ", configData->path);
    // Release was called while the load was running. Now that there is an instance it can be
    // pooled or destroyed, and this happens before Play so that a cancelled effect is not switched
    // on.
    if (isDestroy) {
        Release();
        return;
    }
    if (isPlay) Play();
    // Runs after Play because both set the deadline and the later one wins: a moved effect lives
    // as long as its flight, not as long as its row's length.
    if (isMoveTo) MoveTo(moveStyle, startPos, endPos, duration, endCall);
    if (isHide) Hide();
}

void BaseEffect::OnLoaded(std::function<void(BaseEffect*)> cb) {
    loadedCall = std::move(cb);
    // An instance that is already there gets the callback at once; otherwise LoadCompleted calls
    // it when the instance arrives.
    if (gameObject && loadedCall) loadedCall(this);
}

void BaseEffect::OnLoaded(std::function<void(BaseEffect*)> cb, float angle) {
    loadedCall = std::move(cb);
    if (!gameObject) return;
    // A pooled instance makes Load return early, so the angle of the new use has to be applied
    // here.
    if (!particleSystems.empty() && particleSystems[0]) particleSystems[0]->startRotation = angle;
    if (loadedCall) loadedCall(this);
}

void BaseEffect::SetParent(plat::Transform* parentTransform, bool stays) {
    parent = MakeTransformHandle(parentTransform);
    worldPositionStays = stays;
    plat::GameObject* go = gameObject.Get();
    if (!go) return;
    if (parentTransform)
        go->transform()->SetParent(parentTransform, stays);
    else
        go->transform()->SetParent(Root(), false);
}

void BaseEffect::SetPosition(plat::Vector3 p) {
    position = p;
    if (plat::Transform* t = Transform()) t->SetLocalPosition(p);
}

void BaseEffect::SetRotation(plat::Vector3 r) {
    rotation = r;
    if (plat::Transform* t = Transform()) t->SetEulerAngles(r);
}

void BaseEffect::Play(const char* name) {
    isPlay = true;
    m_Released = false;
    plat::GameObject* go = gameObject.Get();
    // Returning here also delays the deadline: the lifetime counts from the replay in
    // LoadCompleted, not from this request.
    if (!go) return;
    go->SetActive(true);
    if (plat::SkeletonAnimation* sk = skeleton.Get()) {
        plat::GameObject* so = sk->gameObject();
        sk->state().ClearTracks();
        so->SetActive(false);
        static const std::string kAnim = kDefaultAnimation;
        sk->state().SetAnimation(0, name ? std::string(name) : kAnim, false);
        sk->Evaluate(IsScene() ? 0.0f : 0.1f);
        so->SetActive(true);
    }
    if (plat::Animator* a = animator.Get()) {
        static const std::string kShow = "show";
        if (a->HasState(kShow)) a->Play(kShow, 0, 0);
        a->SetEnabled(false);
        a->Evaluate(1.0f);
        a->SetEnabled(true);
    }
    // Looping rows get no deadline here and run until someone releases them or sets one.
    if (configData && !configData->isLoop) StartLifeTimer(configData->length);
}

void BaseEffect::StartLifeTimer(int milliseconds) {
    // A length of 1500 gives a deadline 1.5 seconds from now. A second call overwrites the first.
    m_LifeDue = plat::Time::unscaledTimeAsDouble() + milliseconds / 1000.0;
    EffectManager::Instance().ListTimed(this);
}

void BaseEffect::LifeTimerFired() {
    m_LifeDue = -1;
    // Play enables the animator again when a pooled effect starts its next use.
    if (plat::Animator* a = animator.Get()) a->SetEnabled(false);
    if (gameObject) Release();
}

void BaseEffect::MoveTo(EffectMoveStyle style, plat::Vector3 start, plat::Vector3 end, float dur,
                        std::function<void()> endcall) {
    moveStyle = style;
    startPos = start;
    endPos = end;
    duration = dur;
    endCall = std::move(endcall);
    isMoveTo = true;
    plat::GameObject* go = gameObject.Get();
    // The start point is stored but not passed to the tweens, so callers place the effect with
    // SetPosition first.
    if (!go) return;
    switch (style) {
        case EffectMoveStyle::Linear:
            UtilsTween::Linear(go, end, dur, endCall);
            break;
        case EffectMoveStyle::RandomArc:
            UtilsTween::RandomArc(go, end, dur, endCall);
            break;
        case EffectMoveStyle::Collect:
            UtilsTween::Collect(go, end, dur, endCall);
            break;
        case EffectMoveStyle::Coin:
            UtilsTween::CollectCoin(go, end, dur, endCall);
            break;
    }
    // Rounded up so that the deadline is not earlier than the flight time: 0.4501 seconds becomes
    // 451 milliseconds.
    StartLifeTimer(static_cast<int>(std::ceil(dur * 1000.0f)));
}

// Not remembered for a pending load, and the deadline is left as it is.
void BaseEffect::RePlay() {
    if (plat::GameObject* go = gameObject.Get()) {
        go->SetActive(false);
        go->SetActive(true);
    }
}

void BaseEffect::Hide() {
    isHide = true;
    if (plat::GameObject* go = gameObject.Get()) go->SetActive(false);
}

void BaseEffect::EffHide() {
    for (auto& h : particleSystems) {
        plat::ParticleSystem* p = h.Get();
        if (!p) continue;
        p->Stop();
        if (auto* uv = p->GetComponent<UVMove>()) uv->Run = false;
    }
}

// Nothing is stored: before the instance arrives the list is empty, so a tint for a loading effect
// belongs in its OnLoaded callback.
void BaseEffect::SetColor(plat::Color color) {
    for (auto& h : particleSystems)
        if (plat::ParticleSystem* p = h.Get()) p->SetColor(color);
}

void BaseEffect::Release() {
    // A released effect must not be released again by its own timer later (it may be playing
    // for someone else by then).
    m_LifeDue = -1;
    parent.Reset();
    worldPositionStays = false;
    position.reset();
    endCall = nullptr;
    isPlay = isMoveTo = isHide = isDestroy = false;
    loadedCall = nullptr;
    plat::GameObject* go = gameObject.Get();
    if (!go && isLoader) {
        // The instance went with a parent it was left under: nothing is left to pool.
        m_Released = true;
        EffectManager::Instance().Retire(this);
        return;
    }
    if (!go) {
        // Still without an instance: LoadCompleted sees this mark and calls Release again.
        isDestroy = true;
        return;
    }
    m_Released = true;
    if (IsCache()) {
        // Taken away from the last user's parent, so that the parked instance is not destroyed
        // along with it.
        go->transform()->SetParent(Root(), false);
        go->SetActive(false);
        EffectManager::Instance().Cache(this);
    } else {
        gameObject.Reset();
        AssetLoader::ReleaseInstance(go);
        EffectManager::Instance().Retire(this);
    }
}
