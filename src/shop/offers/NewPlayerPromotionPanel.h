#pragma once
// The new-player offer ("starterCompare"): two packs side by side, each a sub-item of the offer
// with its own price, discount and rewards; the second may hold a shooter skin. A bought pack is
// marked in its saved extra params and shows "purchased" from then on.
#include <vector>

#include "shop/offers/OfferPanel.h"

class NewPlayerPromotionPanelData final : public OfferPacksData {
public:
    using OfferPacksData::OfferPacksData;
};

class NewPlayerPromotionPanel final : public OfferPanel {
public:
    // The skin id of a shooter-skin reward key; 0 for any other key.
    static int GetTowerImageName(const std::string& key);
    // True when the pack's purchase is on record.
    static bool IsBought(const QVOPSItem& pack);
    void OnClickBuy(int listIndex);
    void OnClickClose() override;
    void RefreshPerSecond(const EventType::RefreshPerSecond&);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override { UnRegisterAll(); }

private:
    void ShowPack(int k, const QVOPSItem& pack);
    std::shared_ptr<NewPlayerPromotionPanelData> data;
};
