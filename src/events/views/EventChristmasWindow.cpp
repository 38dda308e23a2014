/*
 * Adapts the shared ladder window to the snow event by supplying its style, node type, box type
 * and prefab.
 */
#include "events/views/EventChristmasWindow.h"

#include "events/views/EventChristmasBox.h"
#include "events/views/EventChristmasItem.h"
#include "platform/engine/GameObject.h"

const EventLongWindow::LadderStyle& EventChristmasWindow::Style() const {
    // Static because a reference to it is returned.
    static const LadderStyle snow{QVCOPSNode::pop_mainSnow, false, true, 15, QVCResGetFrom::copyChest_snow};
    return snow;
}

EventLongItem* EventChristmasWindow::AddItem(plat::GameObject& go) {
    return go.AddComponent<EventChristmasItem>();
}
EventLongBox* EventChristmasWindow::AddBox(plat::GameObject& go) {
    return go.AddComponent<EventChristmasBox>();
}

void EventChristmasWindow::OnInit() {
    // The base runs first, so the address set below is the one that stays.
    EventLongWindow::OnInit();
    m_AssetAddress = "Assets/Arts/Prefabs/UI/EventChristmasWindow.prefab";
}
