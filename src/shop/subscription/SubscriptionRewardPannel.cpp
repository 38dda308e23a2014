/*
 * Runs the claim step shared by the two reward popups. The base class owns the order: opening
 * resets the claim flag and starts the sound and the tap text's animation, then the first accepted
 * tap masks the UI, launches the flights and closes the panel. The subclasses supply the prefab,
 * sound, animation name and flights. The icons are moved out of the panel before they fly, and the
 * mask is lifted from a landing callback, so neither depends on the panel staying open.
 */
#include "shop/subscription/SubscriptionRewardPannel.h"

#include "app/AssetType.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// Moves an icon of the panel under the explore page (the panel closes at once) and returns it.
plat::Transform* Detach(BaseView& v, const char* path) {
    plat::GameObject* icon = v.GetGameObject(path);
    MainExplorePanel* page = MainExplorePanel::Instance();
    if (!icon || !page) return nullptr;
    if (plat::Transform* fx = icon->transform()->Find("effect")) fx->gameObject()->SetActive(false);
    // The position is read before the parent changes and written back after, so the icon starts
    // its flight from the spot where the panel showed it.
    const plat::Vector3 at = icon->transform()->position();
    icon->transform()->SetParent(page->gameObject()->transform());
    icon->transform()->SetPosition(at);
    return icon->transform();
}
void LiveCounterOn() {
    if (ResPanel* bar = MainExplorePanel::lifePanel) bar->isUpdateUI = true;
}
void CoinCounterOn() {
    if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = true;
}
}  // namespace

void SubscriptionRewardBase::OnAwake() {
    m_HasOpenAnim = true;
    viewparts::OnClick(*this, "background", [this] { OnClickClose(); });
}

void SubscriptionRewardBase::OnOpen() {
    m_Claimed = false;
    // 30 minutes is the 1800 seconds that Fly sends to the life counter; the two numbers have to
    // change together.
    viewparts::SetText(*this, "Img_life_icon/Unlimited_01/Count",
                       UtilsString::LanguageText(Language_Key::Time_min, 30));
    SoundManager::PlayAudioEffect(OpenSound());
    if (auto* an = GetComponent<plat::Animator>("Click")) an->Play(InAnimation(), -1, 0);
}

bool SubscriptionRewardBase::TapReady() {
    auto* t = GetComponent<plat::Text>("Click");
    return t && t->color().a > 0.9f;
}

void SubscriptionRewardBase::OnClickClose() {
    // The flag stops a second tap from launching the flights twice, and a tap before the text has
    // faded in is ignored without using up the claim.
    if (m_Claimed || !TapReady()) return;
    m_Claimed = true;
    SoundManager::PlayAudioEffect("Claim");
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    // Fly has to come after the mask is raised, since its callbacks lower it, and before CloseUI,
    // since it looks up the icons inside this panel.
    Fly();
    UIManager::Instance().CloseUI(this);
}

void SubscriptionRewardPannel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SubscriptionRewardPannel.prefab";
    m_IsCache = false;
}

void SubscriptionRewardPannel::Fly() {
    // The block lifts once the flights are over (the home card's answer to UpdatePremium may
    // not come: the coin bar may be hidden, the card may show no level).
    auto landed = std::make_shared<int>(0);
    // The three flights share one counter, held by shared_ptr because Fly has returned by the time
    // they land. Landings 1 and 2 return early; the third starts the delay that lifts the mask.
    auto done = [landed] {
        if (++*landed < 3) return;
        TimerManager::Instance()
            .Delay(200, [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false); })
            .Detach();
    };
    Tool_Animation::PlayGetPropAnimation(
        Detach(*this, "Img_life_icon"), AssetType::Life, 1800,
        [done] {
            LiveCounterOn();
            done();
        },
        nullptr);
    Tool_Animation::PlayGetPropAnimation(
        Detach(*this, "Img_life_icon (1)"), AssetType::Coin, 1000,
        [done] {
            CoinCounterOn();
            TypeEventSystem::Send(EventType::UpdatePremium{});
            done();
        },
        nullptr);
    Tool_Animation::PlayGetPropAnimation(Detach(*this, "Img_life_icon (2)"), AssetType::RemoveAd, 0, done,
                                         nullptr);
}

void SubscriptionDailyRewardPannel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SubscriptionDailyRewardPannel.prefab";
    m_IsCache = false;
}

void SubscriptionDailyRewardPannel::Fly() {
    // The life flight alone lifts the mask here, so no landing counter is needed; the coin flight
    // only switches its own counter on.
    Tool_Animation::PlayGetPropAnimation(
        Detach(*this, "Img_life_icon"), AssetType::Life, 1800,
        [] {
            LiveCounterOn();
            TimerManager::Instance()
                .Delay(500, [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false); })
                .Detach();
        },
        nullptr);
    Tool_Animation::PlayGetPropAnimation(Detach(*this, "Img_life_icon (1)"), AssetType::Coin, 1000,
                                         CoinCounterOn, nullptr);
}
