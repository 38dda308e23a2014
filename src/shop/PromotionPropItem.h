#pragma once
// One reward cell of an offer: a count with the reward's icon, a span of unlimited use with the
// time icon, or the no-ads badge.
#include <string>

#include "app/AssetType.h"
#include "platform/engine/Component.h"

class PromotionPropItem final : public plat::ComponentT<PromotionPropItem> {
public:
    PromotionPropItem() = default;
    PromotionPropItem(const PromotionPropItem& o) : ComponentT(o) {}

    void SetData(AssetType assetType, int num, bool isTime, bool isADS);
    static std::string TimeFormat(int time);

private:
    plat::GameObject* Part(const char* path);
    void SetIcon(const char* path, AssetType type, int variant);
};
