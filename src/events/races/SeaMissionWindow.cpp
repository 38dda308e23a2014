/*
 * Plays the opening animation and hands opening and closing on to the SeaMission from race(), if
 * there is one.
 */
#include "events/races/SeaMissionWindow.h"

#include "ui/Tool_Animation.h"

void SeaMissionWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SeaMissionWindow.prefab";
}

void SeaMissionWindow::OnOpen() {
    Tool_Animation::PlayOpenPanelAnimation(GetTransform());
    if (SeaMission* s = race()) s->OnOpen();
}

void SeaMissionWindow::OnClickClose() {
    if (SeaMission* s = race()) s->OnClick_Close();
}
