/*
 * Fills the reward cells of the offer popups, writes their price and discount labels and runs the
 * paid purchase. The concrete panel sets qvopsItem when it opens; the price and discount methods
 * read it and do nothing without it. Cells gathered by CellsUnder go into FillCells together with
 * the item's entries. A purchase goes through OfferGrant, and its callback holds a plat::Handle
 * because the panel can be gone by the time the payment ends.
 */
#include "shop/offers/OfferPanel.h"

#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/RewardPannel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "shop/DiscountText.h"
#include "shop/OperateTool.h"
#include "shop/PromotionPropItem.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/UIRoot.h"

namespace {
// std::stof throws on text without a leading number and on one out of range; both become 0 here.
// Text after the number is ignored: "4.99x" gives 4.99.
float ParseFloat(const std::string& text) {
    try {
        return std::stof(text);
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

int OfferPanel::FillCells(const std::vector<PromotionPropItem*>& cells,
                          const std::vector<std::pair<std::string, std::string>>& entries, FillRule rule) {
    size_t cursor = 0;
    int filled = 0;
    for (const auto& [key, text] : entries) {
        // Null cells are passed over under every rule, inactive ones only when skipHidden is set
        // and activate is not, since activate would switch them on anyway.
        while (cursor < cells.size() && (!cells[cursor] || (rule.skipHidden && !rule.activate &&
                                                            !cells[cursor]->gameObject()->activeSelf())))
            ++cursor;
        if (cursor >= cells.size()) break;
        // The cell is used up before the count is parsed, so a broken entry leaves a gap: for
        // good, broken, good the third reward lands in the third cell and the result is 2.
        PromotionPropItem* cell = cells[cursor++];
        if (rule.activate) cell->gameObject()->SetActive(true);
        int count = 0;
        if (!OperateTool::ParseCount(text, count)) {
            Log::E("促销数据解析失败 ", key, "=", text);
            if (rule.hideFailed) cell->gameObject()->SetActive(false);
            continue;
        }
        const AssetType type = OperateTool::ConversionAssetType(key);
        // The badge goes by the reward key, not by the converted type. For the rest, 249 is shown
        // as a count and 250 as a span, while 250 coins stay a count.
        if (rule.adBadge && key == "u_ad_state")
            cell->SetData(type, count, false, true);
        else
            cell->SetData(type, count, count > 249 && type != AssetType::Coin, false);
        ++filled;
    }
    return filled;
}

std::vector<PromotionPropItem*> OfferPanel::CellsUnder(std::string_view path) {
    std::vector<PromotionPropItem*> cells;
    plat::GameObject* parent = GetGameObject(path);
    if (!parent) return cells;
    for (plat::Transform* c : parent->transform()->children()) {
        auto* cell = c->gameObject()->GetComponent<PromotionPropItem>();
        if (!cell) cell = c->gameObject()->AddComponent<PromotionPropItem>();
        cells.push_back(cell);
    }
    return cells;
}

std::vector<AssetContainer*> OfferPanel::ContainersUnder(std::string_view path) {
    std::vector<AssetContainer*> out;
    plat::GameObject* parent = GetGameObject(path);
    if (!parent) return out;
    for (plat::Transform* c : parent->transform()->children()) {
        auto* a = c->gameObject()->GetComponent<AssetContainer>();
        if (!a) a = c->gameObject()->AddComponent<AssetContainer>();
        out.push_back(a);
    }
    return out;
}

void OfferPanel::ShowBoughtRewards(const std::function<void()>& closePanel, const std::vector<int>& rewards,
                                   QVCResGetFrom reason, std::function<void()> afterRewards) {
    SoundManager::PlayAudioEffect("BuySuccess");
    // Held before the panel closes and the reward popup opens. The callback looks the bar up again
    // instead of keeping this pointer, as another bar, or none, may be there by then.
    if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = false;
    if (closePanel) closePanel();
    RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Purchase, reason,
                       [after = std::move(afterRewards)] {
                           if (after) after();
                           if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = true;
                       });
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
}

void OfferPanel::SetTextAt(std::string_view path, const std::string& text) {
    if (path.empty()) return;
    if (auto* t = GetComponent<plat::Text>(path)) t->SetText(text);
}

void OfferPanel::SetActiveAt(std::string_view path, bool on) {
    if (plat::GameObject* go = GetGameObject(path)) go->SetActive(on);
}

std::string OfferPanel::ShowPrice(std::string_view pricePath, std::string_view beforePath) {
    if (!qvopsItem) return {};
    const std::string before = qvopsItem->GetInfo("price_before", "");
    if (!before.empty()) {
        const QVSeri_IAPPrice p =
            QuvaneSDK::IapGetPrice(qvopsItem->PRICE, qvopsItem->ACTION, ParseFloat(before));
        SetTextAt(pricePath, p.price);
        SetTextAt(beforePath, p.parity);
        return p.price;
    }
    const std::string price = QuvaneSDK::IapGetPrice(qvopsItem->PRICE, qvopsItem->ACTION, 0).price;
    SetTextAt(pricePath, price);
    return price;
}

void OfferPanel::ShowDiscount(std::string_view path, bool hideWithout) {
    if (!qvopsItem) return;
    // Without percent_off and with hideWithout false, the label keeps whatever text it had.
    if (qvopsItem->GetInfo("percent_off", "").empty()) {
        if (hideWithout) SetActiveAt(path, false);
        return;
    }
    const std::string off = DiscountText::OfItem(*qvopsItem);
    SetTextAt(path, off);
    if (hideWithout) SetActiveAt(path, !off.empty());
}

void OfferPanel::Purchase(const QVOPSItem& item, OfferGrant::Booking booking,
                          std::function<void(OfferPanel*, const std::vector<int>&)> onGranted) {
    // A busy item is refused before the mask goes up, since this path has no callback to lower it
    // again.
    if (OfferGrant::Busy(item)) return;
    plat::Handle<OfferPanel> self = plat::MakeHandle(this);
    // Raised before Pay, so that the callback lowers it afterwards even if the payment ends at
    // once. The callback lowers it on failure too, ahead of its early return.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, true);
    OfferGrant::Pay(item, std::move(booking),
                    [self, onGranted = std::move(onGranted)](bool ok, const std::vector<int>& granted) {
                        UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, false);
                        if (!ok) return;
                        if (onGranted) onGranted(self.Get(), granted);
                    });
}

void OfferPanel::PurchaseWithSequence(const QVOPSItem& item, QVCResGetFrom reason, OfferGrant::Steps steps) {
    plat::Handle<OfferPanel> self = plat::MakeHandle(this);
    // Wrapped only when set, so an empty closePanel reaches AfterGrant still empty. The inner
    // function is moved into the capture before the assignment replaces it.
    if (steps.closePanel)
        steps.closePanel = [self, close = std::move(steps.closePanel)] {
            if (self) close();
        };
    Purchase(item, OfferGrant::Of(item, reason),
             [reason, steps = std::move(steps)](OfferPanel*, const std::vector<int>& granted) {
                 OfferGrant::AfterGrant(granted, reason, steps);
             });
}
