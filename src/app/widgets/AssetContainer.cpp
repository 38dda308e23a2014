/*
 * Shows one asset in a slot by choosing among four child widgets: avatar, special name, timed
 * asset and counted asset. Children are created on first need and then reused, so each call first
 * switches the existing ones on or off and then fills the chosen one.
 */
#include "app/widgets/AssetContainer.h"

#include <string>

#include "app/widgets/Asset.h"
#include "app/widgets/HeadPortrait.h"
#include "app/widgets/InfiniteAsset.h"
#include "app/widgets/SpecialName.h"
#include "platform/engine/GameObject.h"

void AssetContainer::Initialize(AssetType type, int count) {
    const bool counted = type == AssetType::Coin || type == AssetType::GainBallClip;
    // A count above 249 selects the timed display: 249 is shown as a count, 250 as timed. Coins
    // and ball clips are exempt and stay counted at any size.
    Initialize(type, !counted && count > 249, count);
}

void AssetContainer::Initialize(AssetType type, bool isInfinite, int count) {
    const bool isSpecial = type == AssetType::SpecialName;
    const bool isHead = type == AssetType::HeadPortrait;
    // Only children that already exist are switched here; a missing one is created further down.
    if (SpecialName* s = specialName.Get()) s->gameObject()->SetActive(isSpecial);
    if (HeadPortrait* h = headPortrait.Get()) h->gameObject()->SetActive(isHead);
    // The avatar keeps the counted and timed displays' rule, as the slot always had.
    if (Asset* a = _asset.Get()) a->gameObject()->SetActive(!isSpecial && !isInfinite);
    if (InfiniteAsset* i = infiniteAsset.Get()) i->gameObject()->SetActive(!isSpecial && isInfinite);

    if (isHead) {
        if (!headPortrait.Get())
            headPortrait = plat::MakeHandle(HeadPortrait::Create(transform(), "HeadPortrait"));
        // For an avatar, count is passed on as text to pick what is shown, not as an amount.
        headPortrait->UpdateUI(std::to_string(count));
        return;
    }
    if (isSpecial) {
        if (!specialName.Get())
            specialName = plat::MakeHandle(SpecialName::Create(transform(), "SpecialName"));
        // The count plays no part for a special name.
        specialName->UpdateUI();
        return;
    }
    if (isInfinite) {
        if (!infiniteAsset.Get())
            infiniteAsset = plat::MakeHandle(InfiniteAsset::Create(transform(), "Res_1"));
        infiniteAsset->Initialize(type, count);
        return;
    }
    // The default case, reached by anything that is neither avatar, special name nor timed.
    if (!_asset.Get()) _asset = plat::MakeHandle(Asset::Create(transform(), "Res_0"));
    _asset->Initialize(type, count);
}
