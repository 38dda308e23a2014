/*
 * Connects the interface components to the engine: one step makes the types known to the registry,
 * a separate one adds the input and layout work to the frame. Two process-wide flags keep the
 * frame systems from being added twice, and a reset hook clears one of them so that the next
 * install adds them again.
 */
#include "platform/ui/UISystem.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace plat {
namespace {
bool s_Installed = false;
// Not cleared on reset, unlike s_Installed, so repeated installs do not stack up reset hooks.
bool s_HookAdded = false;
}  // namespace

// EnsureInstalled does not call this, so a program that creates components by name has to run it
// as well.
void RegisterUIComponents() {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Dropdown>("Dropdown");
}

void UISystem::PrepareFrame() {
    LayoutGroup::RebuildAll();
}

void UISystem::EnsureInstalled() {
    if (!s_HookAdded) {
        s_HookAdded = true;
        // The hook only clears state. The systems return when EnsureInstalled is next called, not
        // by the reset itself.
        Engine::OnReset([] {
            s_Installed = false;
            Input::Reset();
            EventSystem::Reset();
        });
    }
    if (s_Installed) return;
    s_Installed = true;
    // After the backend's event poll (same phase, added later or at a later step).
    Engine::AddSystem(FramePhase::Input + 10, [] { Input::BeginFrame(); });
    // Runs in the late phase, after input was applied, so layout sees the changes input made in
    // the same frame.
    Engine::AddSystem(FramePhase::Late + 50, [] { UISystem::PrepareFrame(); });
}

}  // namespace plat
