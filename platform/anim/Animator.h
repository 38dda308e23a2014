#pragma once
// Stand-in for an animation controller: named states with clip lengths, a current state per
// layer with its normalised time, a parameter store, and clip events at normalised times.
// A state may carry property tracks (position, scale, rotation, alpha of objects below the
// animator); they are applied each frame the state plays and hold their last value after it.
// Transitions driven by parameters are not simulated: parameters are only stored.
#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatorTrack.h"
#include "platform/engine/Component.h"

namespace plat {

// An event placed on a state's clip; delivered to the animator's event listeners.
struct AnimationEvent {
    float normalizedTime = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

struct AnimatorStateInfo {
    std::string name;          // empty when the layer plays nothing
    float normalizedTime = 0;  // keeps growing past 1 for states that do not loop
    float length = 0;          // seconds of one cycle
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& n) const { return !name.empty() && name == n; }
};

class Animator final : public ComponentT<Animator> {
public:
    struct StateDef {
        std::string name;
        float length = 1;
        bool loop = false;
        float speed = 1;
        std::vector<AnimationEvent> events;  // sorted by normalised time
        std::vector<AnimatorTrack> tracks;
    };
    // Play's default time: keep the state's clock when it already plays, else start at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    // A copy takes the states and settings, not the playing state, parameters or listeners.
    Animator(const Animator& o);

    float speed = 1;
    bool useUnscaledTime = false;
    std::string defaultState;  // played when the animator is first enabled

    // Declaring a state again replaces its definition.
    void AddState(const std::string& name, float length, bool loop = false, float stateSpeed = 1);
    void AddEvent(const std::string& state, AnimationEvent ev);
    void AddTrack(const std::string& state, AnimatorTrack track);
    bool HasState(std::string_view name) const;
    // Seconds of one cycle of the state; 0 (and an error) when the state is unknown.
    float GetClipLength(const std::string& name) const;

    // Unknown states log an error and change nothing. layer < 0 means layer 0.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    // No blending exists: a cross-fade switches at once.
    void CrossFade(const std::string& state, float transitionDuration, int layer = -1,
                   float normalizedTime = kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentStateName(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    // A state that does not loop has reached its end (always false for looping states).
    bool IsFinished(int layer = 0) const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;

    using EventListener = std::function<void(const AnimationEvent&)>;
    int AddEventListener(EventListener fn);
    void RemoveEventListener(int id);

    // Advances every layer by dt seconds (times speed), also while disabled; Evaluate(0) applies
    // a Play at once and fires the events at its start time.
    void Evaluate(float dt);
    // The engine's tick: scaled frame time, or unscaled with useUnscaledTime.
    void Update(float dt) override;

    void Awake() override;
    void OnEnable() override;
    void Deserialize(const nlohmann::json& props) override;

private:
    struct Layer {
        int state = -1;           // index into m_States
        float time = 0;           // normalised
        size_t nextEvent = 0;     // first event of the current cycle not yet fired
        bool tracksDone = false;  // a state that does not loop has applied its end values
    };
    struct Param {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int FindState(std::string_view name) const;
    Layer& LayerAt(int layer);
    void AdvanceLayer(size_t layerIndex, float dt);
    void Fire(const AnimationEvent& ev);
    void ApplyTracks(Layer& layer);

    std::vector<StateDef> m_States;
    std::vector<Layer> m_Layers;
    // The event being fired, copied out of its state (a listener may add events to the list); kept
    // so that its names reuse their storage instead of allocating on every event.
    AnimationEvent m_Firing;
    int m_FiringDepth = 0;
    std::unordered_map<std::string, Param> m_Params;
    std::vector<std::pair<int, EventListener>> m_Listeners;
    int m_NextListener = 1;
    bool m_DefaultPlayed = false;
};

}  // namespace plat
