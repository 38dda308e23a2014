#pragma once
// A debug panel row for a choice command: one button per choice under "Items"; the chosen one is
// tinted half transparent.
#include <string>
#include <vector>

#include "devtools/GM.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
class GameObject;
class Transform;
}  // namespace plat

class GM_Item_单选 final : public plat::ComponentT<GM_Item_单选> {
public:
    // A copy (a new row from the template) binds its own children again.
    GM_Item_单选() = default;
    GM_Item_单选(const GM_Item_单选& o) : plat::ComponentT<GM_Item_单选>(o) {}

    plat::Handle<plat::Text> nameTx;
    plat::Handle<plat::GameObject> itemPrefab;
    plat::Handle<plat::GameObject> contentTrans;  // the parent of the choices
    std::vector<plat::Handle<plat::GameObject>> items;
    GM::GetActionInt getActionInt;

    // Binds "name", "Items" and the choice template "Items/Item" of the row object on first use (a copy wakes before its children exist).
    void Bind();
    void Initialized(const std::string& name, const std::vector<std::string>& itemNames, GM::GetActionInt get,
                     GM::IntAction selectItems);
    void UpdateItemState();

private:
    bool m_Bound = false;
};
