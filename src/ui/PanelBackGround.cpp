/*
 * Keeps a shared background image in step with the panel stack and passes taps on it to the
 * current panel. Stack events set the wanted state in activeSelf, and Update applies it to the
 * image. The tap handler uses the panel remembered from the latest event.
 */
#include "ui/PanelBackGround.h"

#include "core/EventType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/BaseView.h"

void PanelBackGround::Awake() {
    MSingleton::Awake();
    image = plat::MakeHandle(GetComponent<plat::Image>());
    button = plat::MakeHandle(GetComponent<plat::Button>());
    if (plat::Button* b = button.Get()) b->onClick().AddListener([this] { OnClick(); });
    m_Reg = TypeEventSystem::Register<EventType::PanelBackActive>(this, &PanelBackGround::OnPanelBackActive);
    if (plat::Image* img = image.Get()) img->SetEnabled(false);
    WantUpdate(true);
}

void PanelBackGround::OnPanelBackActive(const EventType::PanelBackActive& e) {
    if (e.panelCount == 0) {
        activeSelf = false;
    } else if (e.panelCount > 0 && !activeSelf) {
        activeSelf = !(e.currentPanel && e.currentPanel->IsBackGroundHide());
    }
    currentPanel = plat::MakeHandle(e.currentPanel);
}

void PanelBackGround::Update(float) {
    // Touches the image only on a difference, so several stack events between updates cause at
    // most one switch.
    if (plat::Image* img = image.Get(); img && img->enabled() != activeSelf) img->SetEnabled(activeSelf);
}

bool PanelBackGround::IsShown() const {
    plat::Image* img = image.Get();
    return img && img->enabled();
}

void PanelBackGround::OnClick() {
    BaseView* p = currentPanel.Get();
    // The panel may be gone or may refuse background taps; then the tap does nothing.
    if (p && p->IsBackGroundClose()) p->OnClickClose();
}
