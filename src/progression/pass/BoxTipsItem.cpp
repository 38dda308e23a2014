/*
 * Puts a chest's rewards into a tip bubble and shows it on a tap. Init turns off the image's
 * raycasts and hides both bubbles; InitTipsData stores the rewards and turns the raycasts on
 * again, so Init has to come first when a chest is set up.
 */
#include "progression/pass/BoxTipsItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/PubRewardsTips.h"

namespace {
plat::GameObject* Bubble(plat::Transform* t, bool flipped) {
    plat::Transform* c = t->Find(flipped ? "rewardsTipsFilp" : "rewardsTips");
    return c ? c->gameObject() : nullptr;
}
}  // namespace

void BoxTipsItem::Awake() {
    if (auto* b = gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

void BoxTipsItem::Init() {
    if (auto* img = gameObject()->GetComponent<plat::Image>()) img->raycastTarget = false;
    for (bool f : {false, true})
        if (plat::GameObject* b = Bubble(transform(), f)) b->SetActive(false);
}

void BoxTipsItem::InitTipsData(const std::vector<int>& rewards, bool flipped, int sortOrder) {
    m_Rewards = rewards;
    isFilp = flipped;
    if (auto* img = gameObject()->GetComponent<plat::Image>()) img->raycastTarget = true;
    if (plat::GameObject* b = Bubble(transform(), false))
        if (auto* canvas = b->GetComponent<plat::Canvas>()) canvas->SetSortingOrder(sortOrder);
}

void BoxTipsItem::OnClick() {
    // A chest that was given no rewards stays silent.
    if (m_Rewards.empty()) return;
    plat::GameObject* b = Bubble(transform(), isFilp);
    if (!b) return;
    // The list is filled in before the bubble becomes visible.
    if (auto* tips = b->GetComponent<PubRewardsTips>()) tips->InitData(m_Rewards);
    b->SetActive(true);
}
