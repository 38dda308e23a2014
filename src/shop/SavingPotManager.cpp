#include "shop/SavingPotManager.h"

#include <charconv>
#include <string>

int SavingPotManager::SavingPotMax() const {
    if (!qvopsItem) return 0;
    std::string v = qvopsItem->GetInfo("coin_max", "");
    int n = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    return r.ec == std::errc() ? n : 0;
}
