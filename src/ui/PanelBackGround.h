#pragma once
// The shared dimmer behind panels: shown from the first panel on the stack until the stack is
// empty again (a first panel that asks for no dimmer keeps it off); a tap on it asks the panel
// named by the last stack change to close.
#include "core/MSingleton.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Handle.h"

class BaseView;
namespace EventType {
struct PanelBackActive;
}
namespace plat {
class Image;
class Button;
}  // namespace plat

class PanelBackGround final : public MSingleton<PanelBackGround> {
public:
    PanelBackGround() = default;
    PanelBackGround(const PanelBackGround& o) : MSingleton(o) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<PanelBackGround>(*this);
    }

    void Awake() override;
    void Update(float dt) override;
    void OnPanelBackActive(const EventType::PanelBackActive& e);
    void OnClick();

    bool ShouldShow() const { return activeSelf; }
    bool IsShown() const;
    BaseView* CurrentPanel() const { return currentPanel.Get(); }

private:
    plat::Handle<plat::Image> image;
    plat::Handle<plat::Button> button;
    plat::Handle<BaseView> currentPanel;
    bool activeSelf = false;
    TypeEventUnregister<EventType::PanelBackActive> m_Reg;
};
