/*
 * Fills an event's offer banner and opens the matching offer panel when it is tapped. SetInfo
 * stores the item, the purchase action and the state, and looks up the event record; OnClickBuy
 * later reads them to pick a panel. That panel gets callbacks leading back to BuyActivity and, for
 * the bird and pyramid events, to FreeRevive.
 */
#include "shop/EventPurchasing.h"

#include "app/Global.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "events/EventManager.h"
#include "fx/SoundManager.h"
#include "hud/ContinuePanel.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/DiscountText.h"
#include "shop/offers/PromotionPanel.h"
#include "shop/offers/UpgradeOffers.h"
#include "ui/UIManager.h"

namespace {
void TextAt(plat::Transform* t, const char* path, const std::string& text) {
    if (plat::Transform* x = t->Find(path))
        if (auto* tx = x->gameObject()->GetComponent<plat::Text>()) tx->SetText(text);
}
// Prefers an open event of the group and falls back to the group's first entry; null means no
// manager or no such group. The result points into the manager's own list, so it holds only while
// that entry stays in place.
EventData* ShownEvent(const char* group) {
    EventManager* em = EventManager::Instance();
    if (!em) return nullptr;
    EventData* first = nullptr;
    for (EventData& e : em->data.eventDatas) {
        if (e.group != group) continue;
        if (e.isOpen) return &e;
        if (!first) first = &e;
    }
    return first;
}
}  // namespace

void EventPurchasing::Create() {
    // SetInfo calls this each time, and listeners add up: without the guard a second SetInfo would
    // make one tap open two panels.
    if (m_Created) return;
    m_Created = true;
    for (const char* path : {"activateObj", "activateImageObj"})
        if (plat::Transform* b = transform()->Find(path))
            if (auto* btn = b->gameObject()->GetComponent<plat::Button>())
                btn->onClick().AddListener([this] { OnClickBuy(); });
}

void EventPurchasing::SetInfo(const QVOPSItem& item, std::function<void()> action, EventState state) {
    Create();
    qvopsItem = item;
    m_Action = std::move(action);
    eventState = state;
    if (plat::Transform* d = transform()->Find("desertObj"))
        d->gameObject()->SetActive(state != EventState::Boss);
    const char* group = nullptr;
    const char* picture = nullptr;
    switch (state) {
        case EventState::StreakBird:
            group = "streakBird";
            picture = "streakBird_bg";
            TextAt(transform(), "desertObj/desertText", "");
            TextAt(transform(), "desertObj/dexText",
                   UtilsString::LanguageText(std::string_view("Event_bird_WildOfferBanner")));
            break;
        case EventState::Boss:
            group = "Boss";
            picture = "Boss_bg";
            TextAt(transform(), "desertObj/desertText", "");
            TextAt(transform(), "desertObj/dexText",
                   UtilsString::LanguageText(std::string_view("Event_Boss_SaleBannerDesc")));
            break;
        case EventState::Pyramid:
            group = "pyramid";
            picture = "pyramid_bg";
            TextAt(transform(), "desertObj/dexText", "");
            TextAt(transform(), "desertObj/desertText",
                   UtilsString::LanguageText(std::string_view("Event_bird_WildOfferBanner")));
            break;
        // EventState::None leaves the banner untouched, yet the item and action are already
        // stored, so a tap still opens the plain PromotionPanel.
        default:
            return;
    }
    m_Event = ShownEvent(group);
    // Without the setting the badge keeps its current text; with an unusable value OfItem returns
    // "" and the badge is blanked.
    if (!item.GetInfo("percent_off", "").empty())
        TextAt(transform(), "discount_text", DiscountText::OfItem(item));
    if (plat::Transform* t = transform()->Find("titleImg")) {
        if (auto* img = t->gameObject()->GetComponent<plat::Image>())
            img->SetSprite(std::string("Assets/Arts/Textures/Single/PromotionTitleText/") + picture + ".png");
        t->gameObject()->SetActive(true);
    }
}

void EventPurchasing::OnClickBuy() {
    if (!qvopsItem) return;
    // The panel may run its callbacks after this component is gone, so they hold a handle and test
    // it instead of capturing this.
    plat::Handle<EventPurchasing> self = plat::MakeHandle(this);
    auto buy = [self] {
        if (EventPurchasing* e = self.Get()) e->BuyActivity();
    };
    auto revive = [self] {
        if (EventPurchasing* e = self.Get()) e->FreeRevive();
    };
    switch (eventState) {
        case EventState::StreakBird:
            UIManager::Instance().OpenUI<EventPromotionPanel>(
                std::make_shared<EventPromotionPanelData>(*qvopsItem, buy, std::nullopt, revive, true));
            break;
        case EventState::Pyramid:
            UIManager::Instance().OpenUI<EventDesertPromotionPanel>(
                std::make_shared<EventDesertPromotionPanelData>(*qvopsItem, buy, std::nullopt, revive, true));
            break;
        // The boss event lands here and gets the plain panel, with no free revive callback.
        default:
            UIManager::Instance().OpenUI<PromotionPanel>(
                std::make_shared<PromotionPanelData>(*qvopsItem, buy));
            break;
    }
}

void EventPurchasing::BuyActivity() {
    // The event is marked as bought before the action runs, so whatever the action refreshes
    // already sees isBuy set.
    if (m_Event) m_Event->isBuy = true;
    if (m_Action) m_Action();
}

// Revives with the failure type the result element recorded. Closing the continue panel and
// restoring the music volume happen even when there is no game or result to revive.
void EventPurchasing::FreeRevive() {
    if (GameData::HasMyGameData())
        if (ResultElement* r = GameData::MyGameData()->m_ResultElement.get())
            r->Revive(r->failType, ReviveWay::Free);
    UIManager::Instance().CloseUI<ContinuePanel>(false, false);
    if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(Global::fullVolume);
}
