/*
 * Swaps the image's sprite when AfterBuyTreasure arrives between enable and disable. The index
 * comes from current ownership, not from the event, and a list too short for it leaves the picture
 * unchanged.
 */
#include "progression/pass/TreasureTopMapItem.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "progression/TreasureManager.h"

void TreasureTopMapItem::OnEnable() {
    m_OnBuy =
        TypeEventSystem::Register<EventType::AfterBuyTreasure>(this, &TreasureTopMapItem::AfterBuyTreasure);
}

void TreasureTopMapItem::OnDisable() {
    m_OnBuy.Dispose();
}

void TreasureTopMapItem::Refresh() {
    const size_t i = TreasureManager::Instance().GlodMapIsOwned() ? 1 : 0;
    if (i >= mapSprites.size()) return;
    if (auto* img = gameObject()->GetComponent<plat::Image>()) img->SetSprite(mapSprites[i]);
}
