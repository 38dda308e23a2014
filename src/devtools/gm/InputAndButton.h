#pragma once
// A debug row of a choice, a number field and a button; the button runs a debug action with the
// row itself, which reads the choice (`Type`) and the number (`Value`).
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Dropdown;
class InputField;
}  // namespace plat

class InputAndButton final : public plat::ComponentT<InputAndButton> {
public:
    plat::Handle<plat::Button> button;
    plat::Handle<plat::Dropdown> dropdown;
    plat::Handle<plat::InputField> inputField;

    // Binds "Button", "Dropdown" and "InputField" of the row object (each may be missing).
    void Awake() override;
    // The choice's index; 0 without a choice.
    int Type() const;
    // The field as a 32-bit integer; otherwise "输入错误" is logged and the value is 0.
    int Value() const;
};
