/*
 * Lifts an item supplied by the caller to the middle of the panel, lets the player claim it with a
 * tap and closes after a delay. The glow effect doubles as the state: OnOpen turns it off, the
 * landing turns it on, and a claim turns it off again. The item remains the caller's object and is
 * reached through a handle, so each use checks that it still exists.
 */
#include "hud/OneRewardPannel.h"

#include "core/TimerManager.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/CanvasMask.h"
#include "ui/OpenChestAnimation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void OneRewardPannel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/OneRewardPannel.prefab";
    m_IsCache = true;
    m_IsOpenAudio = false;
    m_IsCloseAudio = false;
}

void OneRewardPannel::OnAwake() {
    viewparts::OnClick(*this, "background", [this] { OnClickClose(); });
    m_IsBackGroundClose = false;
    m_IsBackGroundHide = true;
}

bool OneRewardPannel::Claimable() const {
    auto& self = const_cast<OneRewardPannel&>(*this);
    return viewparts::IsActive(self, "effect_daoju_faguang");
}

// Gives the item a canvas of its own if it has none. Override sorting is switched on so that the
// order set here applies instead of the parent canvas's.
void OneRewardPannel::SetItemOrder(int order) {
    plat::GameObject* item = m_Item.Get();
    if (!item) return;
    auto* c = item->GetComponent<plat::Canvas>();
    if (!c) c = item->AddComponent<plat::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(order);
}

void OneRewardPannel::OnOpen() {
    auto* data = dynamic_cast<OneRewardPannelData*>(m_OpenArgs.get());
    m_Item = plat::MakeHandle(data ? data->propItem : nullptr);
    m_GetCallback = data ? data->getCallback : nullptr;
    viewparts::SetActive(*this, "Spine", false);
    viewparts::SetActive(*this, "effect_daoju_faguang", false);
    // The item draws above the panel while it is lifted.
    SetItemOrder(CanvasOrder() + 1);
    SoundManager::PlayAudioEffect("MovesScore");
    plat::GameObject* item = m_Item.Get();
    auto* fly = GetComponent<OpenChestAnimation>("OpenChestAnimation");
    plat::GameObject* prop = GetGameObject("Prop");
    // Restarts the item's animation from its beginning if its animator has that state, then shows
    // the glow, which is what makes the panel claimable.
    auto landed = [this] {
        if (plat::GameObject* go = m_Item.Get())
            if (auto* a = go->GetComponent<plat::Animator>(); a && a->HasState("PubRewards_Item"))
                a->Play("PubRewards_Item", 0, 0);
        viewparts::SetActive(*this, "effect_daoju_faguang", true);
    };
    if (item && fly && prop) {
        fly->curScale = 0.9f;
        fly->targetScale = 2;
        fly->Move(item->transform(), prop->transform()->position(), landed);
    } else {
        // With no item, mover or target there is no flight, so the landing runs at once; otherwise
        // the glow would stay off and the panel could not be closed by a tap.
        landed();
    }
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    // The title appears after 500 ms and the input mask comes off at 1300 ms, both counted from
    // the opening and not from the landing.
    m_Title = TimerManager::Instance().Delay(500, [this] { viewparts::SetActive(*this, "Spine", true); });
    m_Unmask = TimerManager::Instance().Delay(
        1300, [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false); });
}

void OneRewardPannel::OnClickClose() {
    if (!Claimable()) return;
    // Turned off before the callback, so a second tap during the 900 ms wait fails the check above
    // and the reward is claimed once.
    viewparts::SetActive(*this, "effect_daoju_faguang", false);
    SoundManager::PlayAudioEffect("Claim");
    if (m_GetCallback) m_GetCallback();
    m_Close = TimerManager::Instance().Delay(900, [this] {
        // The item keeps its raised order through the wait and drops to 8 just before the panel
        // closes.
        SetItemOrder(8);
        UIManager::Instance().CloseUI<OneRewardPannel>();
    });
}
