#pragma once
// The home events page: one row per event group of the selected kind (tab), newest and open
// events first; reached from the explore page's events button.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
}
class EventItem;

class MainEventPanel final : public BaseWindow {
public:
    void OnClick_Kind(int id);
    void OnClickClose() override;
    // The rows shown, in their order.
    std::vector<EventItem*> Items() const;
    int SelectedKind() const { return _id; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void Rebuild();
    plat::GameObject* TakeRow();

    plat::Handle<plat::GameObject> m_EventItem;  // the row template
    std::vector<plat::Handle<plat::GameObject>> items;
    std::vector<plat::Handle<plat::GameObject>> itemPool;
    std::map<std::string, std::string> isSortDict;
    int _id = 0;
};
