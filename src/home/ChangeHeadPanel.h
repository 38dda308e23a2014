#pragma once
// The head picker: a grid of every avatar (those not gained yet greyed, with a tip saying how to
// gain them), the big picture of the selection, the name with its edit button and the premium
// badge. Saving stores the selection as the player's head picture; closing without saving
// changes nothing.
#include <map>

#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace EventType {
struct ChangeName;
}
namespace plat {
class GameObject;
}

class ChangeHeadPanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClick_Save();
    void OnClick_Premium();
    void OnClick_Name();
    void OnClickCell(int id);
    // Selects an avatar id; an id without an avatar row selects the first avatar.
    void Select(int id);
    int SelectId() const { return selectId; }
    // The tip of an avatar not gained yet.
    static const char* LockedTipKey(int id);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void RefreshName(const EventType::ChangeName&);
    std::map<int, plat::Handle<plat::GameObject>> headIcons;
    // The frame around the chosen avatar; it moves into the chosen cell, so it is kept by handle
    // rather than found again by its first path.
    plat::Handle<plat::GameObject> selectMarker;
    int firstId = 0;
    int selectId = 0;
};
