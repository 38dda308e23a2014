#pragma once
// The piggy bank.
// TODO(SavingPotManager): filling the bank after levels, its popups and purchase are missing;
// only the bank's item and capacity are here.
#include <optional>

#include "app/QVOPSItem.h"
#include "core/Singleton.h"

class SavingPotManager : public Singleton<SavingPotManager> {
public:
    // The bank's remote operations item, set when the piggy offer is found.
    std::optional<QVOPSItem> qvopsItem;
    // The "coin_max" info of the item; 0 without item or info.
    int SavingPotMax() const;
};
