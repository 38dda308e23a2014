#pragma once
// The shop page: the shop table's rows (first-purchase gift for players who never paid, coin
// packs and bundles), the remove-ads row and the restore button. It is the third page of the
// home window (origin 0) and the body of the quick coin store (origin 1), where it narrows the
// rows to those that cover the coins the player is missing.
#include <functional>
#include <vector>

#include "app/configs/ShopConfig.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class GameObject;
class RectTransform;
class Transform;
}  // namespace plat
namespace EventType {
struct ShopBuySuccess;
struct ShowTreasureBtn;
struct RefreshAfterSenson;
struct AfterBuyTreasure;
struct TreasureBuySuccess;
struct Buy1_99;
}  // namespace EventType
class ResPanel;
class ShopItem;

class MainShopPanel final : public plat::ComponentT<MainShopPanel> {
public:
    MainShopPanel() = default;
    MainShopPanel(const MainShopPanel& o) : ComponentT(o) {}

    // Binds the page's parts under its object; host is the view whose object paths
    // ("Scroll View/Viewport/Content/NeedCoins") the quick store names.
    void Create();
    // The page on a host's empty page node: fills the node from the page template when it has
    // no parts yet, adds the component and binds it.
    static MainShopPanel* AttachTo(plat::GameObject* node);
    static constexpr const char* kPageTemplate = "Assets/Arts/Prefabs/UI/MainShopPage.prefab";

    void SetOrigin(int value);
    int GetOrgin() const { return origin; }
    void OnOpen();
    void RefreshUI(bool isClickMore);
    void UpdatePrice();
    void ShowItemObj(bool active, bool isInit);
    void OnClickBuyRemoveADS();
    void OnClickRestore();
    void OnClick_MoreOffers();

    int origin = 0;
    int needCoin = 0;
    bool gift199 = false;
    bool gift499 = false;

    // Run once a frame while set (the quick store's watch); returning false clears it.
    std::function<bool()> watch;

    const std::vector<ShopItem*>& Rows() const { return m_Rows; }
    // The rows shown, in display order (tests and the app run).
    std::vector<ShopItem*> ActiveRows() const;
    plat::GameObject* RemoveAdsRow() const;
    plat::GameObject* MoreOffers() const;
    ResPanel* resPanel() const { return m_ResPanel.Get(); }

    void Update(float dt) override;
    void OnDestroy() override;

private:
    void BuildRows();
    void DestroyRows();
    void SortRows(bool inverted);
    void ApplyNeedCoin();
    bool Offered(const ShopConfigData& row) const;
    void StartEntryAnimation();
    void ContentHeight();
    plat::Transform* Find(const char* path) const;

    void ShopBuySuccessCallback(const EventType::ShopBuySuccess&);
    void ShowTreasureBtn(const EventType::ShowTreasureBtn&);
    void RefreshAfterSenson(const EventType::RefreshAfterSenson&);
    void AfterBuyTreasureCallback(const EventType::AfterBuyTreasure&);
    void TreasureBuySuccess(const EventType::TreasureBuySuccess&);
    void Buy1_99(const EventType::Buy1_99&);

    bool m_Created = false;
    bool m_IsPlayAnim = true;
    std::vector<ShopConfigData> m_ShopConfigDataList;
    std::vector<ShopItem*> m_Rows;
    plat::Handle<plat::GameObject> m_Content, m_TreasureMapItem, m_RemoveADSItem, m_RestoreButton,
        m_GiftItem1, m_GiftItem2, m_GiftItem3, m_CoinItem, m_RemainingAmount_item, m_NeedCoins;
    plat::Handle<plat::GameObject> moreOffersGObj;
    plat::Handle<ResPanel> m_ResPanel;
    // Entry animation: the listed animators start one after another.
    std::vector<plat::Handle<plat::Animator>> m_AnimList;
    int m_AnimFrames = -1;
    float m_AnimWait = 0;
    TypeEventUnregister<EventType::ShopBuySuccess> m_R1;
    TypeEventUnregister<EventType::ShowTreasureBtn> m_R2;
    TypeEventUnregister<EventType::RefreshAfterSenson> m_R3;
    TypeEventUnregister<EventType::AfterBuyTreasure> m_R4;
    TypeEventUnregister<EventType::TreasureBuySuccess> m_R5;
    TypeEventUnregister<EventType::Buy1_99> m_R6;
};
