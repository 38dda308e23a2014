/*
 * Fills one shop row from its table data and carries a tap on its button through to the success
 * popup. InitData has to come first: it hooks the listeners, stores the data and draws texts,
 * price, icon, discount and tag; a language change later redraws texts and tag from the stored
 * data. Buy hands the price key and a payload made from the row id to PurchaseLedger, whose
 * callback runs BuyComplete on success. The static helpers need only a table row or a price.
 */
#include "shop/ShopItem.h"

#include <cmath>
#include <cstdio>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetLoader.h"
#include "app/AssetType.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ActivityManager.h"
#include "shop/BuySuccessPanel.h"
#include "shop/DiscountText.h"
#include "shop/MainShopPanel.h"
#include "shop/PurchaseLedger.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"

namespace {
// Null when the object, the path or the Text component is absent, which lets one row class serve
// prefabs that lack some of the labels.
plat::Text* TextAt(plat::GameObject* go, const char* path) {
    plat::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
}
void SetTextAt(plat::GameObject* go, const char* path, const std::string& text) {
    if (plat::Text* t = TextAt(go, path)) t->SetText(text);
}
plat::GameObject* ChildAt(plat::GameObject* go, const char* path) {
    plat::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
// Exact comparison works for prices that are the float nearest to their decimal text, as the
// literals here are; a price that was computed, say by a discount, may miss by a rounding step.
bool Same(float a, float b) {
    return a == b;
}
}  // namespace

// Rounding to two decimals hides the float error: 4.99f is not exactly 4.99 but still prints as
// "4.99".
std::string ShopItem::ProductKey(float usd) {
    char key[32];
    std::snprintf(key, sizeof key, "%.2f", static_cast<double>(usd));
    return key;
}

// Price and event id must both match, so another row sold at the same price is not taken for this
// bundle.
bool ShopItem::IsGift199(const ShopConfigData& row) {
    return Same(row.usd, 1.99f) && row.eventID == "bundle_1.99";
}
bool ShopItem::IsGift499(const ShopConfigData& row) {
    return Same(row.usd, 4.99f) && row.eventID == "bundle_4.99";
}
bool ShopItem::IsCoinOnly(const ShopConfigData& row) {
    return row.assetList.size() == 1 &&
           static_cast<int>(row.assetList[0].x) == static_cast<int>(AssetType::Coin) &&
           static_cast<int>(row.assetList[0].y) >= 1;
}

// The letter for a price tier, joined with EnoughB to form the parameter of the follow-up offer. A
// price outside the table gives an empty string, leaving only the "N" or "O".
std::string ShopItem::EnoughA(float usd) {
    static const std::pair<float, const char*> kTiers[] = {
        {0.99f, "A"},  {1.99f, "B"},  {2.99f, "C"},  {4.99f, "D"},  {7.99f, "E"},
        {9.99f, "F"},  {14.99f, "G"}, {19.99f, "H"}, {29.99f, "I"}, {39.99f, "J"},
        {54.99f, "K"}, {79.99f, "L"}, {99.99f, "M"},
    };
    for (const auto& [price, letter] : kTiers)
        if (Same(usd, price)) return letter;
    return "";
}
std::string ShopItem::EnoughB(bool iscoin) {
    return iscoin ? "N" : "O";
}

void ShopItem::GrantAssets(const ShopConfigData& row) {
    for (const plat::Vector3& e : row.assetList) {
        const auto type = static_cast<AssetType>(static_cast<int>(e.x));
        const int amount = static_cast<int>(e.y);
        AssetData& asset = AssetDataMgr::GetAssetData(type);
        // The entry's own flag decides between a count and hours of unlimited use.
        if (static_cast<int>(e.z) == 1)
            asset.AddUnlimitedTime(amount * 3600, QVCResGetFrom::iap);
        else
            asset.Add(amount, QVCResGetFrom::iap);
    }
}

// InitData may run again on the same row, so the listeners are added once; a second click listener
// would call Buy twice for one tap.
void ShopItem::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    if (plat::GameObject* b = ChildAt(gameObject(), "buy_btn"))
        if (auto* button = b->GetComponent<plat::Button>()) button->onClick().AddListener([this] { Buy(); });
    m_LangReg = TypeEventSystem::Register<EventType::UpdateLangUage>(this, &ShopItem::UpdateLangUage);
}

void ShopItem::OnDestroy() {
    m_LangReg.Dispose();
}

void ShopItem::InitData(const ShopConfigData& data, ResPanel* res, int num, MainShopPanel* page) {
    Bind();
    m_Data = data;
    resPanel = plat::MakeHandle(res);
    mainShopPanel = plat::MakeHandle(page);
    origin = num;
    SetTexts();
    UpdatePrice();
    if (!m_Data.bgImagePath.empty())
        if (plat::GameObject* icon = ChildAt(gameObject(), "gift_icon")) {
            // The sprite arrives later, when the icon may be gone, so the callback holds a handle
            // and tests it instead of keeping the raw pointer.
            plat::Handle<plat::GameObject> h = icon->handle();
            AssetLoader::LoadSpriteAsync(
                "Assets/Arts/Textures/Single/ShopCoinIcon/shop_coins_" + m_Data.bgImagePath + ".png",
                [h](SpriteRef sprite) {
                    if (!h || !sprite) return;
                    if (auto* img = h->GetComponent<plat::Image>()) img->SetSprite(sprite->path);
                });
        }
    if (plat::GameObject* d = ChildAt(gameObject(), "discount")) {
        const std::string off = DiscountText::Of(m_Data.discount);
        // An empty discount text hides the badge, and the badge is switched on again when the row
        // is refilled with a discounted entry.
        d->SetActive(!off.empty());
        if (!off.empty()) SetTextAt(d, "discount_text", off);
    }
    SetTag();
}

// Works in two passes over the assets: the first finds which groups are present and switches their
// icons, the second writes the amounts. Types 10 to 12 form one group and 20 to 22 another.
void ShopItem::SetTexts() {
    plat::GameObject* go = gameObject();
    if (!m_Data.title.empty())
        SetTextAt(go, "title_text", UtilsString::LanguageText(std::string_view(m_Data.title)));
    cointCount = 0;
    bool intra = false, offSite = false, life = false;
    for (const plat::Vector3& e : m_Data.assetList) {
        const int t = static_cast<int>(e.x);
        intra = intra || (t >= 10 && t <= 12);
        offSite = offSite || (t >= 20 && t <= 22);
        life = life || t == static_cast<int>(AssetType::Life);
    }
    // A row shows the icons of the kinds it holds only.
    for (auto [path, on] :
         {std::pair{"intraField_icon", intra}, {"offSite_icon", offSite}, {"life_icon", life}})
        if (plat::GameObject* icon = ChildAt(go, path)) icon->SetActive(on);
    for (const plat::Vector3& e : m_Data.assetList) {
        const int type = static_cast<int>(e.x);
        const int amount = static_cast<int>(e.y);
        const bool hours = static_cast<int>(e.z) == 1;
        cointCount = 0;
        // Amounts read "x3" by default; coins drop the "x", and lives or types 20 to 22 with the
        // hours flag show the number followed by the hour label.
        std::string text = "x" + std::to_string(amount);
        const char* path = nullptr;
        if (type == static_cast<int>(AssetType::Life)) {
            path = "life_text";
            if (hours) text = std::to_string(amount) + UtilsString::LanguageText(Language_Key::Time_Caphour);
        } else if (type == static_cast<int>(AssetType::Coin)) {
            path = "coin_text";
            text = std::to_string(amount);
            cointCount = amount;
        } else if (type >= 10 && type <= 12) {
            path = "intraField_text";
        } else if (type >= 20 && type <= 22) {
            path = "offSite_text";
            if (hours) text = std::to_string(amount) + UtilsString::LanguageText(Language_Key::Time_Caphour);
        }
        // Entries of one group share a label, so when a row holds several of them the last one is
        // what stays visible.
        if (path) SetTextAt(go, path, text);
    }
}

void ShopItem::SetTag() {
    plat::GameObject* tag = ChildAt(gameObject(), "tag");
    if (!tag) return;
    const char* sprite = nullptr;
    const char* key = nullptr;
    if (m_Data.tag == 2) {
        sprite = "Assets/Arts/Textures/UI/Shop/Popular.png";
        key = "Shop_Popular";
    } else if (m_Data.tag == 1) {
        sprite = "Assets/Arts/Textures/UI/Shop/Best Value.png";
        key = "Shop_BestValue";
    }
    // Tags other than 1 and 2 hide the object; sprite and key are set together, so past the return
    // below key is not null.
    tag->SetActive(sprite != nullptr);
    if (!sprite) return;
    if (auto* img = tag->GetComponent<plat::Image>()) img->SetSprite(sprite);
    SetTextAt(tag, "TMP_Tag", UtilsString::LanguageText(std::string_view(key)));
}

// The price text comes from the SDK's answer for the product key, not from the table's usd value.
void ShopItem::UpdatePrice() {
    SetTextAt(gameObject(), "buy_btn/price_text",
              QuvaneSDK::IapGetPrice(ProductKey(m_Data.usd), "inApp", 0).price);
}

void ShopItem::UpdateLangUage(const EventType::UpdateLangUage&) {
    SetTexts();
    SetTag();
}

void ShopItem::Buy() {
    // A payload the ledger still reports as busy stops a second tap from starting the same row's
    // purchase again.
    if (PurchaseLedger::Busy(PurchaseLedger::ShopPayload(m_Data.id))) return;
    // Origin 1 is the quick coin store, whose clicks are reported under a "swiftstore_" prefix;
    // elsewhere the plain event id goes out with the store node.
    if (origin == 1)
        QuvaneSDK::onStoreClick("swiftstore_" + m_Data.eventID, "");
    else
        QuvaneSDK::onStoreClick(m_Data.eventID, std::string(QVCName(QVCString::storeNode_other)));
    // The row may be destroyed while the store is working. The handle lets the success still be
    // reported then, and only the sound, spending record and popup are skipped.
    plat::Handle<ShopItem> self = plat::MakeHandle(this);
    PurchaseLedger::Buy(ProductKey(m_Data.usd), "inApp", PurchaseLedger::ShopPayload(m_Data.id),
                        [self](PurchaseLedger::Result r) {
                            if (r != PurchaseLedger::Result::Success) return;
                            QuvaneSDK::onStoreSuccess();
                            if (ShopItem* item = self.Get()) item->BuyComplete();
                        });
}

void ShopItem::BuyComplete() {
    SoundManager::PlayAudioEffect("BuySuccess");
    QuvaneSDK::ANTIPay(m_Data.rmb);
    auto data = std::make_shared<BuySuccessPanelData>();
    data->isCoin = m_Data.assetList.size() == 1;
    if (origin == 1) {
        // Tier letter plus pack kind: a coin-only row at 4.99 gives "DN", a bundle at that price
        // "DO".
        const std::string param = EnoughA(m_Data.usd) + EnoughB(IsCoinOnly(m_Data));
        // Captures the parameter by value, so the popup can close after this row is gone. The
        // offer shows only if the SDK has an item for it.
        data->closeFunc = [param] {
            if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::pop_swiftStoreBuySuccess, param))
                ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_swiftStoreBuySuccess, *item);
        };
    }
    UIManager::Instance().OpenUI<BuySuccessPanel>(data);
}
