/*
 * Gives a ladder box its snow look, tips, opening animation and claim. A claim stores the callback
 * and opens the reward panel; the panel's completion grants the contents and then calls the base
 * SetNormalState, which marks the level claimed, comes back to SetRewardType for the look and runs
 * the stored callback. The animation is separate and ends by timer.
 */
#include "events/views/EventChristmasBox.h"

#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/RewardPannel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/PublicLableTips.h"
#include "ui/UIRoot.h"

namespace {
plat::GameObject* Child(const plat::Component& c, const char* path) {
    plat::Transform* t = c.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
plat::GameObject* Hand(const plat::Component& c) {
    for (plat::Transform* t : c.transform()->children())
        if (t->gameObject()->name() == "Hand") return t->gameObject();
    return nullptr;
}
}  // namespace

void EventChristmasBox::SetRewardType() {
    // Claimed() is also false without a row or record, so this check keeps an unfilled box from
    // being drawn as unclaimed.
    if (!HasRow() || !Record()) return;
    const bool claimed = Claimed();
    if (plat::GameObject* go = Child(*this, "completeObj")) go->SetActive(claimed);
    if (plat::GameObject* go = Child(*this, "m_NoCompleteObj")) go->SetActive(!claimed);
    if (plat::GameObject* go = Hand(*this)) go->SetActive(!claimed);
}

void EventChristmasBox::OnClickBox() {
    UIRoot* root = UIRoot::Ensure();
    plat::GameObject* anchor = Child(*this, "TipPosition");
    plat::GameObject* owner = Child(*this, "completeObj");
    // Only the anchor is required; without "completeObj" the anchor also serves as the tip's
    // owner.
    if (!root || !anchor) return;
    root->ShowTips(rewards, anchor->transform()->position(), {0, 50}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), owner ? owner : anchor, 0);
}

void EventChristmasBox::OnClickHand() {
    UIRoot* root = UIRoot::Ensure();
    plat::GameObject* hand = Hand(*this);
    if (!root || !hand) return;
    root->ShowTips(UtilsString::LanguageText(Language_Key::Avatar_SnowmanEventUnlock),
                   hand->transform()->position(), {0, 90}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), hand, -1);
}

void EventChristmasBox::GetReward(std::function<void()> getCallback) {
    Callback = std::move(getCallback);
    // The completion holds a handle and its own copy of the contents instead of this, so the grant
    // does not depend on the box, and a box destroyed meanwhile is not touched.
    plat::Handle<plat::GameObject> self = plat::MakeHandle(gameObject());
    const std::vector<int> contents = rewards;
    RewardPannel::Open(contents, RewardPannelData::E_RewardType::Rewards, QVCResGetFrom::copyChest_snow,
                       [self, contents] {
                           // The grant comes first because SetNormalState runs the stored
                           // callback, which then finds the resources already added.
                           Tool::AddRes(contents, QVCResGetFrom::copyChest_snow);
                           if (plat::GameObject* go = self.Get())
                               if (auto* box = go->GetComponent<EventChristmasBox>()) box->SetNormalState();
                       });
}

void EventChristmasBox::BoxEff() {
    if (auto* a = gameObject()->GetComponent<plat::Animator>()) {
        // The timer below leaves the animator disabled, so it has to be enabled again before a
        // clip is played.
        a->SetEnabled(true);
        a->Play("WinIcon_An");
    }
    SoundManager::PlayAudioEffect("ChestFull");
    m_SoundTimer = TimerManager::Instance().Delay(1100, [] { SoundManager::PlayAudioEffect("DigTreasure"); });
    // The animator and the unlock effect stop at 1000, shortly before the second sound at 1100.
    m_EffTimer = TimerManager::Instance().Delay(1000, [this] {
        if (auto* a = gameObject()->GetComponent<plat::Animator>()) a->SetEnabled(false);
        if (plat::GameObject* go = Child(*this, "m_EffUnLock")) go->SetActive(false);
    });
}
