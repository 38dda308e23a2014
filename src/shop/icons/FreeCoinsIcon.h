#pragma once
// The home offer column's icon of the rewarded-video coin ladder: the videos watched today out
// of five, marked while none is watched; a tap opens the ladder.
#include <string>

#include "home/MainExplorePanel.h"
#include "shop/ShopManager.h"
#include "shop/icons/PromotionIconItem.h"
#include "shop/ladder/LadderVideoPanel.h"
#include "ui/UIManager.h"

class FreeCoinsIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        UIManager::Instance().OpenUI<LadderVideoPanel>(std::make_shared<LadderVideoPanelData>(qVOPSItem));
    }
    void OnEnable() override {
        m_VideoReg = TypeEventSystem::Register<EventType::WatchLadderVideo>(this, &FreeCoinsIcon::OnWatched);
        Refresh();
    }
    void OnDisable() override { m_VideoReg.Dispose(); }
    void OnDestroy() override { m_VideoReg.Dispose(); }

protected:
    bool CountsDown() const override { return false; }
    void Refresh() override {
        if (!qVOPSItem) return;
        const int n = ShopManager::GetCurrentVideoIndex(qVOPSItem);
        SetText("countProgress_text", std::to_string(n) + "/5");
        ShowPart("tips", n == 0);
    }

private:
    void OnWatched(const EventType::WatchLadderVideo&) { Refresh(); }
    TypeEventUnregister<EventType::WatchLadderVideo> m_VideoReg;
};
