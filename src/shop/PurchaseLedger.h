#pragma once
// Books each store purchase exactly once. The store keeps a charged purchase unfinished until
// the game finishes it; the game grants it, notes the transaction id as booked and saves grant
// and note together in one write of the key-value store, and only then finishes it. A game
// killed after the charge but before that save finds the purchase unfinished and not booked on
// its next start and grants it then; one killed after the save finds it booked and only
// finishes it. So a purchase is never lost and never paid out twice.
#include <functional>
#include <string>
#include <vector>

class PurchaseLedger {
public:
    enum class Result { Success, Cancelled, Failed };

    // What a purchase grants: "shop:<row id>" for a shop row, "removeads" for the advert
    // removal (the store itself keeps that one), "offer:..." for an operations offer (its
    // rewards and marks, OfferGrant::Payload).
    static std::string ShopPayload(int rowId);
    static constexpr const char* kRemoveAdsPayload = "removeads";

    // Starts the store purchase of the product; on success grants and books it, then calls done
    // (Success), else calls done with the store's answer and grants nothing. One purchase of a
    // payload at a time: while one is open (or in the frame it began) a further Buy of the same
    // payload does nothing, calls nothing and returns false.
    static bool Busy(const std::string& payload);
    static bool Buy(const std::string& productKey, const std::string& type, const std::string& payload,
                    std::function<void(Result)> done);

    // At start-up: books every purchase the store still holds unfinished (granting those not
    // booked yet, finishing those booked). Returns how many were granted now.
    static int RecoverUnfinished();

    // The transaction ids booked but not yet known to be finished (saved as "shop_booked").
    static std::vector<std::string> BookedIds();

    // Called at the two moments a kill matters: "granted" (grant made, nothing saved yet) and
    // "saved" (grant and note saved, store not told yet). Tests kill the process here.
    static inline std::function<void(const char* point)> s_FaultPoint;
    // Told the triples an offer payload granted (the offer's purchase shows them).
    static inline std::function<void(const std::vector<int>&)> s_OfferGranted;

private:
    // Grants and books one charged transaction; false when it was booked before.
    static bool Book(const std::string& id, const std::string& payload);
    static void Grant(const std::string& payload);
    static void WriteBooked(const std::vector<std::string>& ids);
};
