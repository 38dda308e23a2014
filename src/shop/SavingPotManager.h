#pragma once
// The piggy bank: won main levels drop coins into it up to its capacity.
// TODO(SavingPotManager): its home icon, panels, purchase and the full bank's offer are missing;
// the bank's item, capacity and filling are here.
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
    // Adds star x "coin_add" coins, up to the capacity.
    void SavingPotCoin(int star);
};
