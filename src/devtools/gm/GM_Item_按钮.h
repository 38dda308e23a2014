#pragma once
// A debug panel row for a button command: the label is the command's name; the key field (shown
// only where a keyboard drives the game) stores the command's quick key under "GM_" + name.
#include <string>

#include "devtools/GM.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
class InputField;
}  // namespace plat

class GM_Item_按钮 final : public plat::ComponentT<GM_Item_按钮> {
public:
    // A copy (a new row from the template) binds its own children again.
    GM_Item_按钮() = default;
    GM_Item_按钮(const GM_Item_按钮& o) : plat::ComponentT<GM_Item_按钮>(o) {}

    plat::Handle<plat::Text> text;
    plat::Handle<plat::InputField> inputField;
    GM::Action action;
    // The key field shows: the desktop build has a keyboard, as the editor has.
    static inline bool showQuickKeys = true;

    // Binds "Button", "Button/Text" and "InputField" of the row object on first use (a copy wakes before its children exist).
    void Bind();
    void Initialized(const std::string& name, GM::Action act);
    void OnClick();
    void InputQuickInstructions(const std::string& word);

private:
    bool m_Bound = false;
};
