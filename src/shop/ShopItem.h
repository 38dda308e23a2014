#pragma once
// One purchasable row of the shop page: a coin pack or a bundle of one shop table row, with its
// title, localised price, amounts, icon, discount badge and tag. Buying it goes through the
// purchase ledger (granted and saved once), then the success popup opens and, in the quick coin
// store, a follow-up offer may be asked for when that popup closes.
#include <string>

#include "app/configs/ShopConfig.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace EventType {
struct UpdateLangUage;
}
class MainShopPanel;
class ResPanel;

class ShopItem final : public plat::ComponentT<ShopItem> {
public:
    ShopItem() = default;
    ShopItem(const ShopItem& o) : ComponentT(o) {}

    void InitData(const ShopConfigData& data, ResPanel* resPanel, int num, MainShopPanel* mainShopPanel);
    void UpdatePrice();
    void UpdateLangUage(const EventType::UpdateLangUage&);
    // The row's buy button.
    void Buy();
    // After a granted purchase: the sound, the spending record and the success popup.
    void BuyComplete();

    static std::string EnoughA(float usd);
    static std::string EnoughB(bool iscoin);
    // The product key of a price: its text with two decimals ("0.99", "4.99").
    static std::string ProductKey(float usd);
    // Grants a row's asset entries (a count, or hours of unlimited use when the flag is 1).
    static void GrantAssets(const ShopConfigData& row);
    static bool IsGift199(const ShopConfigData& row);
    static bool IsGift499(const ShopConfigData& row);
    // A pure coin pack: one entry, coins, at least one.
    static bool IsCoinOnly(const ShopConfigData& row);

    const ShopConfigData& shopConfigData() const { return m_Data; }
    int cointCount = 0;
    int origin = 0;

    void OnDestroy() override;

private:
    void SetTexts();
    void SetTag();
    void Bind();

    ShopConfigData m_Data;
    plat::Handle<MainShopPanel> mainShopPanel;
    plat::Handle<ResPanel> resPanel;
    bool m_Bound = false;
    TypeEventUnregister<EventType::UpdateLangUage> m_LangReg;
};
