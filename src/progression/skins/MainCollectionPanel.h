#pragma once
// The shooter-skin collection page: one cell per skin, and three chests of shooter fragments: a
// free chest that refills on a timer, a chest bought with coins, and a rewarded-video chest
// offered while the free chest counts down.
#include <cstdint>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class TowerSkinItem;

class MainCollectionPanel final : public plat::ComponentT<MainCollectionPanel> {
public:
    MainCollectionPanel() = default;
    // A copy (a cloned template) starts without the original's registrations and timers.
    MainCollectionPanel(const MainCollectionPanel& o) : ComponentT(o) {}
    int CoinBoxPrice = 1000;
    int64_t FreeBoxTime = 21600;
    int FreeBoxDebrisCount = 0;
    int CoinBoxDebrisCount = 0;
    int64_t m_UpdateTime = 21600;
    std::vector<plat::Handle<TowerSkinItem>> m_TowerItemList;

    void OnOpen();
    void RefreshPerSecond();
    bool GetRedBtn() const;
    void OnClickFreeBox();
    void OnClickCoinBox();
    void OnClickAdsBox();
    void OnClickFreeBoxIcon();
    void OnClickCoinBoxIcon();
    // The refill time: under half an hour counts as the six-hour default.
    int64_t RefillSeconds() const { return FreeBoxTime < 1800 ? 21600 : FreeBoxTime; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSecond(const EventType::RefreshPerSecond&) { RefreshPerSecond(); }
    void ShowFree(bool ready);
    void ShowTime();
    TypeEventUnregister<EventType::RefreshPerSecond> m_SecondReg;
    bool m_Bound = false;
};
