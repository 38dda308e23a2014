/*
 * Fills one plan card and switches its look. The labels are found by path below the card, and a
 * missing child or text component is passed over silently. The price text is kept only in its
 * label, so SetInfo has to run before GetPriceText can return the plan's price.
 */
#include "shop/subscription/SubscriptionItem.h"

#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Only the key counts: an info with an empty value is still present.
bool HasInfo(const QVOPSItem& item, const char* key) {
    for (const auto& [k, v] : item.GetInfos())
        if (k == key) return true;
    return false;
}
}  // namespace

void SubscriptionItem::SetTextAt(const char* path, const std::string& text) {
    if (plat::Transform* t = transform()->Find(path))
        if (auto* tx = t->gameObject()->GetComponent<plat::Text>()) tx->SetText(text);
}

std::string SubscriptionItem::TextAt(const char* path) const {
    if (plat::Transform* t = transform()->Find(path))
        if (auto* tx = t->gameObject()->GetComponent<plat::Text>()) return tx->text();
    return {};
}

void SubscriptionItem::SetInfo(const QVOPSItem& plan) {
    qvopsItem = plan;
    SetTextAt("price_text", QuvaneSDK::IapGetPrice(plan.PRICE, plan.ACTION, 0).price);
    // The weekly price and the saving are optional; without the info the label keeps the text it
    // had.
    if (HasInfo(plan, "price_wk"))
        SetTextAt("wk_text", UtilsString::LanguageText(
                                 Language_Key::Premium_MoneyWeek,
                                 QuvaneSDK::IapGetPrice(plan.GetInfo("price_wk"), plan.ACTION, 0).price));
    if (HasInfo(plan, "save"))
        SetTextAt("save_text",
                  UtilsString::LanguageText(Language_Key::Premium_Sale_Save, plan.GetInfo("save")));
}

std::string SubscriptionItem::GetPriceText() const {
    return TextAt("price_text");
}

void SubscriptionItem::SetSelect(bool selected) {
    m_Selected = selected;
    // Index 0 is the selected entry of both the sprite and the colour table, so a selected card
    // takes 0 and a scale of 1.1.
    const int k = selected ? 0 : 1;
    const float s = selected ? 1.1f : 1.0f;
    transform()->SetLocalScale({s, s, s});
    for (const char* path : {"bg", "bottom_bg"})
        if (plat::Transform* t = transform()->Find(path))
            if (auto* img = t->gameObject()->GetComponent<plat::Image>()) img->SetSprite(m_bgSprite[k]);
    if (plat::Transform* t = transform()->Find("des_text"))
        if (auto* tx = t->gameObject()->GetComponent<plat::Text>()) tx->SetColor(m_Color[k]);
}
