#pragma once
// The step counter of the HUD: the steps left, or the sign of unlimited steps.
#include "core/Timer.h"
#include "core/TypeEventSystem.h"
#include "ui/BaseItem.h"

namespace EventType {
struct StepChange;
}
namespace plat {
class Text;
}

class GameWindowStep final : public BaseItem {
public:
    void RefreshStep();

protected:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void StepChangeCallback(const EventType::StepChange&) { RefreshStep(); }
    void StepAnim(int s);
    plat::Handle<plat::Text> stepText;
    plat::Handle<plat::GameObject> unlimitedGo;
    plat::Handle<plat::GameObject> addStepAnim;
    TypeEventUnregister<EventType::StepChange> m_OnStep;
    TimerHandle m_Anim;
    int m_Value = 0;
};
