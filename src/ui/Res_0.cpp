/*
 * Fills a reward slot's picture and amount label. AmountFor settles the label's text, visibility
 * and position, and InitData applies that to the "icon" and "count" children, creating either one
 * when the template lacks it.
 */
#include "ui/Res_0.h"

#include "app/AssetType.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

Res_0::Amount Res_0::AmountFor(int assetType, int count) {
    if (assetType == static_cast<int>(AssetType::Coin) || assetType == static_cast<int>(AssetType::TowerChip))
        return {true, std::to_string(count), true, {0, -52}};
    // These types show no label, and leaving placed false keeps InitData from moving it.
    if ((assetType >= 30 && assetType <= 34) || assetType == 50 || assetType == 51)
        return {false, "", false, {0, 0}};
    return {true, viewparts::CountX(count), true, {41.4f, -52}};
}

void Res_0::InitData(int assetType, int resCount) {
    plat::Transform* icon = transform()->Find("icon");
    if (!icon) {
        plat::GameObject* go = plat::GameObject::Create("icon", transform());
        go->AddComponent<plat::RectTransform>()->SetSizeDelta({110, 110});
        go->AddComponent<plat::Image>();
        icon = go->transform();
    }
    // The picture is chosen by the number of the type, so type 30 loads "30.png" from the folder.
    if (auto* img = icon->gameObject()->GetComponent<plat::Image>())
        img->SetSprite("Assets/Arts/ResIcon/0/" + std::to_string(assetType) + ".png");
    plat::Transform* t = transform()->Find("count");
    if (!t) {
        plat::GameObject* go = plat::GameObject::Create("count", transform());
        go->AddComponent<plat::RectTransform>()->SetSizeDelta({150, 50});
        go->AddComponent<plat::Text>();
        t = go->transform();
    }
    const Amount a = AmountFor(assetType, resCount);
    // The flag is set both ways, so a slot refilled with a counted type shows a label that an
    // earlier call hid.
    t->gameObject()->SetActive(a.shown);
    if (auto* tx = t->gameObject()->GetComponent<plat::Text>()) tx->SetText(a.text);
    if (a.placed)
        if (auto* r = t->gameObject()->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition(a.at);
}
