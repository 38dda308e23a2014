#pragma once
// A debug panel row for an integer command: the label, and a field showing the command's current
// value; ending an edit with a whole number runs the command with it, anything else shows the
// current value again.
#include <string>

#include "devtools/GM.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
class InputField;
}  // namespace plat

class GM_Item_输入 final : public plat::ComponentT<GM_Item_输入> {
public:
    // A copy (a new row from the template) binds its own children again.
    GM_Item_输入() = default;
    GM_Item_输入(const GM_Item_输入& o) : plat::ComponentT<GM_Item_输入>(o) {}

    plat::Handle<plat::Text> nameTx;
    plat::Handle<plat::InputField> inputField;
    GM::GetAction getAction;
    GM::IntAction action;

    // Binds "name" and "InputField" of the row object on first use (a copy wakes before its children exist).
    void Bind();
    void Initialized(const std::string& name, GM::GetAction get, GM::IntAction act);
    void OnClick_ChangeEnd();

private:
    bool m_Bound = false;
};
