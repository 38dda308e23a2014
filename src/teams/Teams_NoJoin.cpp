/*
 * Fills two slots with prefabs loaded synchronously and then switches which slot is active. Build
 * finds the objects and stores handles to them; ShowTopTeams and OnClick work through those
 * handles and skip an object whose handle is empty.
 */
#include "teams/Teams_NoJoin.h"

#include "platform/engine/GameObject.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "teams/CreateTeam.h"
#include "teams/JoinTeam.h"
#include "ui/UtilsUI.h"

// The guard makes a repeated call harmless: without it, the buttons would get second listeners and
// the slots second copies of their prefabs.
void Teams_NoJoin::Build() {
    if (m_Built) return;
    m_Built = true;
    plat::GameObject* root = gameObject();
    const char* tabs[] = {"Tabs/join_btn", "Tabs/create_btn"};
    for (int i = 0; i < 2; ++i) {
        backgroundBtnImgs[i] = plat::MakeHandle(UtilsUI::GetComponent<plat::Image>(root, tabs[i]));
        if (auto* b = UtilsUI::GetComponent<plat::Button>(root, tabs[i]))
            b->onClick().AddListener([this, i] { OnClick(i); });
    }
    if (plat::Transform* t = root->transform()->Find("JoinTeam")) m_Join = t->gameObject()->handle();
    if (plat::Transform* t = root->transform()->Find("CreateTeam")) m_Create = t->gameObject()->handle();
    // The join tab's list and search.
    if (plat::GameObject* slot = m_Join.Get())
        if (plat::GameObject* tab = plat::Addressables::InstantiateSync(JoinTeam::kAddress, slot->transform()))
            m_JoinTeam = plat::MakeHandle(tab->AddComponent<JoinTeam>());
    // The create tab's form.
    if (plat::GameObject* slot = m_Create.Get())
        if (plat::GameObject* form = plat::Addressables::InstantiateSync(CreateTeam::kAddress, slot->transform()))
            form->AddComponent<CreateTeam>();
    // Runs once both slots are filled, so the create slot starts hidden and the tab sprites agree
    // with m_Selected, which goes from -1 to 0.
    OnClick(0);
    ShowTopTeams();
}

void Teams_NoJoin::ShowTopTeams() {
    if (JoinTeam* join = m_JoinTeam.Get()) join->SetState(0);
}

// With index 1, the create slot turns on, the join slot turns off, and image 1 gets kTabOn while
// image 0 gets kTabOff.
void Teams_NoJoin::OnClick(int index) {
    m_Selected = index;
    if (plat::GameObject* c = m_Create.Get()) c->SetActive(index == 1);
    if (plat::GameObject* j = m_Join.Get()) j->SetActive(index == 0);
    for (int i = 0; i < 2; ++i)
        if (plat::Image* img = backgroundBtnImgs[i].Get()) img->SetSprite(i == index ? kTabOn : kTabOff);
}
