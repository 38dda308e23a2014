/*
 * Keeps the piggy bank's coin progress in PlayerDataMgr and reads its rules from qvopsItem, which
 * has to be set before a fill can add anything. SavingPotCoin raises the progress, while Lose and
 * OnBought end a round and send events so that the icons redraw.
 */
#include "shop/SavingPotManager.h"

#include <charconv>
#include <string>

#include "app/PlayerDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "shop/piggy/PigLosePanel.h"
#include "ui/UIManager.h"

namespace {
// The integer info of an item; none when absent or not a number.
std::optional<int> IntInfo(const QVOPSItem& item, const char* key) {
    std::string v = item.GetInfo(key, "");
    int n = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    // Digits followed by other text still count, so "250x" reads as 250; a number too large for
    // int gives none.
    if (v.empty() || r.ec != std::errc()) return std::nullopt;
    return n;
}
}  // namespace

int SavingPotManager::SavingPotMax() const {
    if (!qvopsItem) return 0;
    return IntInfo(*qvopsItem, "coin_max").value_or(0);
}

bool SavingPotManager::IsBuySavingPot() const {
    PlayerDataMgr* pd = PlayerDataMgr::Instance();
    return pd && pd->SavingPotProgress() >= SavingPotMax();
}

void SavingPotManager::SavingPotCoin(int star) {
    SacingPotAddCoin = 0;
    if (!qvopsItem) return;
    const int cap = SavingPotMax();
    PlayerDataMgr* pd = PlayerDataMgr::Instance();
    const int p = pd->SavingPotProgress();
    const std::optional<int> coinAdd = IntInfo(*qvopsItem, "coin_add");
    if (!coinAdd) return;
    // The last fill is cut to the room left: with 90 of 100 coins, 3 stars at 5 coins add 10, not
    // 15.
    const int add = p + star * *coinAdd < cap ? star * *coinAdd : cap - p;
    SacingPotAddCoin = add;
    if (add > 0) pd->SetSavingPotProgress(p + add);
}

void SavingPotManager::Lose() {
    if (PlayerDataMgr* pd = PlayerDataMgr::Instance()) {
        // The emptied bank is saved before the event and the popup.
        pd->SetSavingPotProgress(0);
        pd->savingPotOneShow = false;
        pd->Save();
    }
    if (qvopsItem) qvopsItem->Staged_Close();
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
    UIManager::Instance().OpenUI<PigLosePanel>();
}

void SavingPotManager::OnBought() {
    isOpenSavingPot = false;
    SacingPotAddCoin = 0;
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
    TypeEventSystem::Send(EventType::SavingPotBuyRefresh{});
}
