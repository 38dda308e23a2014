/*
 * Announces a completed event and runs the opener's action once the panel is dismissed. OnOpen
 * takes the event name and action from the open arguments, and both buttons lead to OnConfirm.
 */
#include "events/views/EventClosePanel.h"

#include <utility>

#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/UIManager.h"

void EventClosePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
}

void EventClosePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnConfirm(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::SetActive(*this, "Content/Timer", false);
    viewparts::SetActive(*this, "Fireworks", true);
    // The description sits higher without the timer, and the whole card rises over the fireworks.
    const std::pair<const char*, float> kRaise[] = {{"Content/Des", 10.0f}, {"Content", 50.0f}};
    // The description lies inside the card, so with an unscaled card it ends 60 higher: 10 of its
    // own plus the card's 50.
    for (const auto& [path, dy] : kRaise) {
        if (plat::Transform* t = GetTransform()->Find(path)) {
            plat::Vector3 p = t->localPosition();
            p.y += dy;
            t->SetLocalPosition(p);
        }
    }
}

void EventClosePanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<EventClosePanelData>(m_OpenArgs);
    // Arguments of another type leave the picture and action unchanged and play no sound.
    if (!data) return;
    qvopsItem = data->Item;
    action = data->action;
    SoundManager::PlayAudioEffect("EventCompleted");
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/EventIcon/" + qvopsItem + ".png");
}

void EventClosePanel::OnConfirm() {
    // The copy outlives the panel should closing destroy it, and the action runs last so that it
    // finds the panel already closed.
    auto a = action;
    UIManager::Instance().CloseUI<EventClosePanel>();
    if (a) a();
}

void EventClosePanel::OnClickClose() {
    OnConfirm();
}
