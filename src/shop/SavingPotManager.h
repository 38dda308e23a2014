#pragma once
// The piggy bank: won main levels drop coins into it up to its capacity; a full bank is bought
// through the store for its coins, and a full bank whose buy window ran out breaks empty when
// the player gives it up. The rules come from the "piggy" item of the home offer column.
#include <optional>

#include "app/QVOPSItem.h"
#include "core/Singleton.h"

class SavingPotManager : public Singleton<SavingPotManager> {
public:
    // The bank's remote operations item, set when the piggy offer is found.
    std::optional<QVOPSItem> qvopsItem;
    // The bank is collecting (its icon is bound to an item and it is not bought).
    bool isOpenSavingPot = false;
    // Coins added by the last fill, shown by the fill animations.
    int SacingPotAddCoin = 0;

    // The "coin_max" info of the item; 0 without item or info.
    int SavingPotMax() const;
    // The bank holds its capacity (a bank without a capacity counts as full).
    bool IsBuySavingPot() const;
    // Adds star x "coin_add" coins, up to the capacity.
    void SavingPotCoin(int star);
    // The bank given up after its buy window: emptied, its stage closed, the lost-pot popup.
    void Lose();
    // The bank paid for: its coins were booked with the purchase; collecting stops until the
    // icon is bound again.
    void OnBought();

    // Tests start from an empty bank manager.
    void Reset() {
        qvopsItem.reset();
        isOpenSavingPot = false;
        SacingPotAddCoin = 0;
    }
};
