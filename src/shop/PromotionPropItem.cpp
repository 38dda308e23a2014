/*
 * Fills one reward cell by switching on one of its three parts, num, time or ADs, and setting the
 * icon and text that belong to it. SetData sets the visibility of all three on each call, so a
 * cell can be filled again with another kind of reward. Parts missing from the prefab are skipped.
 */
#include "shop/PromotionPropItem.h"

#include "app/AssetLoader.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

plat::GameObject* PromotionPropItem::Part(const char* path) {
    plat::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void PromotionPropItem::SetIcon(const char* path, AssetType type, int variant) {
    plat::GameObject* go = Part(path);
    auto* img = go ? go->GetComponent<plat::Image>() : nullptr;
    if (!img) return;
    // The icon may arrive after the cell is gone, so the callback keeps a handle it can test, not
    // a raw pointer.
    plat::Handle<plat::Image> h = plat::MakeHandle(img);
    AssetLoader::LoadAssetIcon(
        static_cast<int>(type),
        [h](SpriteRef sprite) {
            if (h && sprite) h->SetSprite(sprite->path);
        },
        variant);
}

// Whole units, rounded down: 5400 gives 1 hour, 1800 gives 30 minutes.
std::string PromotionPropItem::TimeFormat(int time) {
    if (time >= 3600)
        return std::to_string(time / 3600) + UtilsString::LanguageText(Language_Key::Time_Caphour);
    return "<size=50>" + std::to_string(time / 60) + UtilsString::LanguageText(Language_Key::Time_Capmin);
}

void PromotionPropItem::SetData(AssetType assetType, int num, bool isTime, bool isADS) {
    plat::GameObject* numGo = Part("num");
    plat::GameObject* timeGo = Part("time");
    plat::GameObject* ads = Part("ADs");
    if (isADS) {
        if (numGo) numGo->SetActive(false);
        if (timeGo) timeGo->SetActive(false);
        if (ads) ads->SetActive(true);
        return;
    }
    if (ads) ads->SetActive(false);
    // Shown as a count whatever the caller passes, in line with OperateTool::IsTimed.
    if (assetType == AssetType::GainBallClip) isTime = false;
    if (numGo) numGo->SetActive(!isTime);
    if (timeGo) timeGo->SetActive(isTime);
    const int type = static_cast<int>(assetType);
    if (isTime) {
        SetIcon("time/icon", assetType, type == 0 ? 2 : 0);
        if (plat::GameObject* u = Part("time/unlimited")) u->SetActive(type != 0);
        if (plat::GameObject* t = Part("time/time_text"))
            if (auto* tx = t->GetComponent<plat::Text>()) tx->SetText(TimeFormat(num));
        return;
    }
    std::string text = type == 1 ? std::to_string(num) : "x" + std::to_string(num);
    // Kind 1 at 6000 reads 6000 with variant 3; kind 5 at 3 reads x3 with variant 1; kind 29 takes
    // variant 0.
    SetIcon("num/icon", assetType, type == 1 ? (num >= 5000 ? 3 : 2) : (type <= 19 ? 1 : 0));
    if (plat::GameObject* t = Part("num/num_text"))
        if (auto* tx = t->GetComponent<plat::Text>()) tx->SetText(text);
}
