#pragma once
// The 100-player race's icon on the explore page: hidden without a live race item; not joined it
// shows the race's time left and a red dot, or the cool-down after a lost race; joined it fills
// with the stages won. A tap opens the start panel, or the race map during a race.
#include <cstdint>

#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace EventType {
struct RefreshPerSecond;
}
namespace plat {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace plat

class HundredBattlesIcon final : public plat::Component {
public:
    static float FillFor(int levelCount) { return static_cast<float>(levelCount) * 0.0875f + 0.15f; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void PlayAnimationIn();
    void TreasureIn();
    void OnClick();
    void RefreshPerSecond(const EventType::RefreshPerSecond&);

    bool Shown() const;
    bool RedShown() const;
    float Fill() const;
    bool isUpdate = false;
    int64_t time = 0;

private:
    plat::Handle<plat::Text> timeTMP;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::Image> progressImg;
    plat::Handle<plat::GameObject> body, noJoinImg, redImg, loading;
    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
};
