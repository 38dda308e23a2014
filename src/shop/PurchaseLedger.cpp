/*
 * Grants store purchases and closes them with the store. Buy and RecoverUnfinished both lead to
 * Book, which grants by payload, notes the transaction id, saves, finishes the transaction and
 * then drops the note. The payload's prefix decides what is given: a shop table row or an offer
 * booking. The noted ids cover the gap between saving a grant and finishing it, so the order of
 * steps in Book must be kept.
 */
#include "shop/PurchaseLedger.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ShopConfig.h"
#include "core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "shop/OfferGrant.h"
#include "shop/ShopItem.h"
#include "ui/RequestGuard.h"

namespace {
constexpr const char* kBookedKey = "shop_booked";
constexpr const char* kShopPrefix = "shop:";

// The optional hook is called at two moments of Book: once between grant and save, once between
// save and finish.
void Fault(const char* point) {
    if (PurchaseLedger::s_FaultPoint) PurchaseLedger::s_FaultPoint(point);
}
}  // namespace

std::string PurchaseLedger::ShopPayload(int rowId) {
    return kShopPrefix + std::to_string(rowId);
}

std::vector<std::string> PurchaseLedger::BookedIds() {
    std::vector<std::string> ids;
    const std::string text = plat::KeyValueStore::GetString(kBookedKey, "");
    if (text.empty()) return ids;
    // Parsing is told not to throw; broken text comes back as a discarded value, which is not an
    // array and so ends in the log line below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) {
        Log::E("购买记录损坏: ", kBookedKey, "=", text);
        return ids;
    }
    for (const auto& v : j)
        if (v.is_string()) ids.push_back(v.get<std::string>());
    return ids;
}

void PurchaseLedger::WriteBooked(const std::vector<std::string>& ids) {
    plat::KeyValueStore::SetString(kBookedKey, nlohmann::json(ids).dump());
}

void PurchaseLedger::Grant(const std::string& payload) {
    if (payload.rfind(kShopPrefix, 0) == 0) {
        int id = -1;
        try {
            // Text without a leading number, or with one too large for int, throws and leaves the
            // id at -1.
            id = std::stoi(payload.substr(std::char_traits<char>::length(kShopPrefix)));
        } catch (const std::exception&) {
            id = -1;
        }
        const ShopConfigData* row = ShopConfig::GetData(id);
        if (!row) {
            Log::E("购买的商品不存在: ", payload);
            return;
        }
        ShopItem::GrantAssets(*row);
        // Set together with the grant, so a recovered purchase is marked too.
        if (ShopItem::IsGift199(*row))
            if (PlayerDataMgr* p = PlayerDataMgr::Instance()) p->SetIsBuy1_99(true);
        return;
    }
    if (payload.rfind(OfferGrant::kPayloadPrefix, 0) == 0) {
        const std::vector<int> granted = OfferGrant::GrantPayload(payload);
        // The grant does not depend on the hook, which OfferGrant::Pay sets just for its own
        // purchase.
        if (s_OfferGranted) s_OfferGranted(granted);
        return;
    }
    // The advert removal is the store's own state; other payloads grant nothing here.
    if (payload != kRemoveAdsPayload) Log::E("购买没有可发放的内容: ", payload);
}

bool PurchaseLedger::Book(const std::string& id, const std::string& payload) {
    std::vector<std::string> booked = BookedIds();
    // A noted id was granted earlier but its note not yet dropped. The finish comes before the
    // note goes, so a stop between the two leads back here and not to a second grant.
    if (std::find(booked.begin(), booked.end(), id) != booked.end()) {
        Log::I("购买已发放，仅完成交易: ", id);
        QuvaneSDK::IapFinish(id);
        booked.erase(std::remove(booked.begin(), booked.end(), id), booked.end());
        WriteBooked(booked);
        return false;
    }
    Grant(payload);
    booked.push_back(id);
    WriteBooked(booked);
    Fault("granted");
    // Grant and note reach the disk in one atomic write of the store.
    if (AssetDataMgr* a = AssetDataMgr::Instance()) a->Save();
    if (PlayerDataMgr* p = PlayerDataMgr::Instance()) p->Save();
    if (!plat::KeyValueStore::Save())
        Log::E("购买发放后保存失败: ", id, " ", plat::KeyValueStore::LastSaveError());
    Fault("saved");
    QuvaneSDK::IapFinish(id);
    // The note may go with the next save: the store no longer hands this id out.
    booked.erase(std::remove(booked.begin(), booked.end(), id), booked.end());
    WriteBooked(booked);
    return true;
}

bool PurchaseLedger::Busy(const std::string& payload) {
    return RequestGuard::Busy("iap:" + payload);
}

// The hold is per payload, not per product: two payloads sold under one product key do not block
// each other.
bool PurchaseLedger::Buy(const std::string& productKey, const std::string& type, const std::string& payload,
                         std::function<void(Result)> done) {
    RequestGuard::Ticket hold = RequestGuard::Begin("iap:" + payload);
    if (!hold) {
        Log::I("purchase of ", productKey, " is still open; the tap is ignored");
        return false;
    }
    QuvaneSDK::IapBuy(
        productKey, type, payload,
        [hold, done = std::move(done)](QuvaneSDK::IapResult r, const QuvaneSDK::IapTransaction& tx) {
            hold->Release();
            if (r == QuvaneSDK::IapResult::Success) {
                // Uses the payload the transaction carries, as recovery does, and runs before done
                // so that the caller finds the rewards already granted.
                Book(tx.id, tx.payload);
                if (done) done(Result::Success);
                return;
            }
            Log::I(r == QuvaneSDK::IapResult::Cancelled ? "购买取消: " : "购买失败: ", tx.productKey);
            if (done) done(r == QuvaneSDK::IapResult::Cancelled ? Result::Cancelled : Result::Failed);
        });
    return true;
}

int PurchaseLedger::RecoverUnfinished() {
    int granted = 0;
    for (const auto& tx : QuvaneSDK::IapUnfinished()) {
        Log::I("恢复未完成的购买: ", tx.id, " ", tx.productKey, " ", tx.payload);
        // Ids already noted are finished but not counted: two transactions with one of them noted
        // return 1.
        if (Book(tx.id, tx.payload)) ++granted;
    }
    return granted;
}
