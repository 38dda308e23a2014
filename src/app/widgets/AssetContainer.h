#pragma once
// One reward slot of a popup, row or panel: picks the display for an asset type and amount (a
// count, a duration, the player's special name or an avatar), makes it on first use and reuses
// it afterwards.
#include "app/AssetType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Asset;
class InfiniteAsset;
class SpecialName;
class HeadPortrait;

class AssetContainer final : public plat::Component {
public:
    plat::Handle<Asset> _asset;
    plat::Handle<InfiniteAsset> infiniteAsset;
    plat::Handle<SpecialName> specialName;
    plat::Handle<HeadPortrait> headPortrait;

    Asset* asset() const { return _asset.Get(); }

    void Initialize(AssetType assetType, bool isInfinite, int count);
    // Coins and bonus-ball clips always count; for other types 250 or more means seconds.
    void Initialize(AssetType assetType, int count);
};
