#pragma once
// Plays visual effects by effect id (rows of the effect table) in the level or the interface.
// Instances of cacheable rows go back to a pool per id when released and are handed out again
// without reloading; the others are destroyed. Effects are owned here and handed out as weak
// handles.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "fx/BaseEffect.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

enum class BallStyle : int;

class EffectManager : public Singleton<EffectManager> {
public:
    EffectManager();
    using LoadedCall = std::function<void(BaseEffect*)>;
    using EffectHandle = plat::Handle<BaseEffect>;

    EffectHandle Load(int id, LoadedCall callback = {}, bool isAsync = true);
    EffectHandle Load(int id, float angle, LoadedCall callback, bool isAsync);
    EffectHandle Play(int id, plat::Vector3 position, LoadedCall callback = {}, const char* name = nullptr,
                      bool isAsync = true);
    // angle in degrees; the first particle system starts turned by it (clockwise).
    EffectHandle Play(int id, plat::Vector3 position, float angle, LoadedCall callback,
                      const char* name = nullptr);
    EffectHandle Play(int id, plat::Transform* parent, plat::Vector3 position, bool isAsync = true);
    // A one-off play that nobody keeps a handle to: an effect configured to loop ends after its
    // configured length, instead of running (and showing) for good, since no one could stop it.
    EffectHandle PlayOnce(int id, plat::Vector3 position);
    // At an interface position, offset in screen units, mapped into the interface effect root.
    EffectHandle PlayByWorldPos(int id, plat::Vector3 worldPos, plat::Vector2 offsetPos,
                                LoadedCall callback = {});
    // The clear burst of a ball colour; other styles play nothing.
    void PlayClearEffect(BallStyle ballStyle, plat::Vector3 position);
    static int ClearEffectId(BallStyle ballStyle);

    // Parks a released effect in the pool of its id; an effect already parked is refused.
    bool Cache(BaseEffect* effect);
    // A released effect that is not pooled: dropped at the next call here.
    void Retire(BaseEffect* effect);

    // Timed effects release themselves once their time is up (checked once per frame).
    void ListTimed(BaseEffect* effect);
    void Tick();

    size_t PooledCount(int id) const;
    size_t LiveCount() const { return m_All.size(); }
    // Drops every effect (tests; their instances go with the scene).
    void Clear();

private:
    void Sweep();
    // A pooled effect of the id, or a new one; each is a new use (BaseEffect::Use).
    BaseEffect* Take(int id);

    std::unordered_map<int, std::vector<BaseEffect*>> effectDict;
    std::vector<std::unique_ptr<BaseEffect>> m_All;
    std::vector<BaseEffect*> m_Dead;
    std::vector<BaseEffect*> m_Timed;
    std::vector<BaseEffect*> m_Due;
};
