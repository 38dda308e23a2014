#pragma once
// Receives the chest-opening animation's events: the "tap to go" text, the chest's jump sound,
// the shooter-card reveal (handed to whoever set openCardFunc) and the closing of the chest
// panel at the end of the animation.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
struct AnimationEvent;
}  // namespace plat

class OpenChestCallFunc final : public plat::ComponentT<OpenChestCallFunc> {
public:
    OpenChestCallFunc() = default;
    OpenChestCallFunc(const OpenChestCallFunc& o) : ComponentT(o) {}

    void Awake() override;
    void OnDestroy() override;
    void ChangeText();
    void PlayChestJumpAudio();
    void ShowCompleteByCard(const std::string& id);
    void OnCloseComplete();
    // Runs the event's function by name (the animator's events arrive here).
    void Dispatch(const plat::AnimationEvent& ev);

    plat::Handle<plat::Text> text;
    std::function<void(const std::string&)> openCardFunc;

private:
    int m_Listener = 0;
};
