#pragma once
// One played visual effect: owns one instance of its template (particles, a skeletal animation
// or an animator "show" state). Parent, position, rotation, play, move, hide and release asked
// before the instance exists are kept and carried out, in a fixed order, when it arrives.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class EffectsConfigData;
namespace plat {
class Animator;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class Transform;
}  // namespace plat

enum class EffectMoveStyle : int { Linear = 0, RandomArc = 1, Collect = 2, Coin = 3 };

class BaseEffect final : public plat::Object {
public:
    static constexpr const char* kDefaultAnimation = "animation";

    explicit BaseEffect(int id);
    ~BaseEffect() override;

    int id = 0;
    // Points at the effect's own copy of its row: a pooled effect outlives a reload of the table.
    const EffectsConfigData* configData = nullptr;

    void Load(bool isAsync);
    void Load(bool isAsync, float angle);
    void OnLoaded(std::function<void(BaseEffect*)> loadedCall);
    void OnLoaded(std::function<void(BaseEffect*)> loadedCall, float angle);
    void SetParent(plat::Transform* parentTransform, bool worldPositionStays);
    void SetPosition(plat::Vector3 position);
    void SetRotation(plat::Vector3 rotation);
    void Play(const char* name = kDefaultAnimation);
    void MoveTo(EffectMoveStyle moveStyle, plat::Vector3 startPos, plat::Vector3 endPos, float duration,
                std::function<void()> endcall);
    void RePlay();
    void Hide();
    // Stops the particles (and their texture scrolling); the instance stays active.
    void EffHide();
    // Tints every particle system of the instance.
    void SetColor(plat::Color color);
    void Release();

    bool IsLoaded() const { return isLoader; }
    bool IsReleased() const { return m_Released; }
    // Counts the times the effect has been handed out: a pooled effect played again is a new use,
    // so whoever kept it from an earlier use can tell it is no longer theirs.
    uint32_t Use() const { return m_Use; }
    bool HasLifeTimer() const { return m_LifeDue >= 0; }
    plat::GameObject* GameObject() const { return gameObject.Get(); }
    plat::Transform* Transform() const;
    bool IsCache() const;
    bool IsScene() const;
    // The effect root of this effect's kind (level or interface).
    plat::Transform* Root() const;

private:
    friend class EffectManager;
    void LoadCompleted(plat::GameObject* obj, std::optional<float> angle);
    void StartLifeTimer(int milliseconds);
    void LifeTimerFired();

    plat::Handle<plat::GameObject> gameObject;
    bool isLoader = false;
    bool m_Loading = false;
    plat::Handle<plat::Transform> parent;
    bool m_HasParent = false;
    bool worldPositionStays = false;
    std::optional<plat::Vector3> position;
    std::optional<plat::Vector3> rotation;
    bool isPlay = false, isMoveTo = false, isHide = false, isDestroy = false;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::SkeletonAnimation> skeleton;
    EffectMoveStyle moveStyle = EffectMoveStyle::Linear;
    plat::Vector3 startPos, endPos;
    float duration = 0;
    std::function<void()> endCall;
    std::function<void(BaseEffect*)> loadedCall;
    std::vector<plat::Handle<plat::ParticleSystem>> particleSystems;
    // Unscaled time at which the effect releases itself (negative: not timed). EffectManager's
    // per-frame step checks it, so playing an effect allocates no timer.
    double m_LifeDue = -1;
    bool m_Released = false;
    uint32_t m_Use = 0;
    std::shared_ptr<bool> m_Alive;
    std::shared_ptr<const EffectsConfigData> m_Row;
};
