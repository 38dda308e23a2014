#pragma once
// The home offer column's icon of the piggy bank: the coins in the pot (or the full text with
// its glow once full), the "+coins" fill animation after a won level; a tap opens the pot.
#include "shop/icons/PromotionIconItem.h"

namespace EventType {
struct SavingPotShow;
}

class PigIcon final : public PromotionIconItem {
public:
    // Binds the icon to the "piggy" item (or none): shown exactly with an item, and then the
    // pot collects.
    void Initialize(std::optional<QVOPSItem> item);
    void UpdateUI();
    // Played by the home page after a level that added coins: "+n" flies in and the amount
    // counts up from 1 s to 1.5 s; then the full look when the pot is full.
    void PlayAnimationAdd();
    bool IsFull() const;
    void PlayAddCoinAudio();
    void PlayFullAni();
    // A full pot opens its panel at the end of the fill animation and lifts the home mask.
    void FullOnClick();
    void OnClick() override;
    void SavingPotOneShow(const EventType::SavingPotShow& e);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    bool CountsDown() const override { return false; }
    void Refresh() override { UpdateUI(); }

private:
    void ShowAmount(int v);
    TypeEventUnregister<EventType::SavingPotShow> m_ShowReg;
};
