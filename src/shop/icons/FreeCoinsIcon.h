#pragma once
// The home offer column's icon of the rewarded-video coin ladder: the videos watched today out
// of five, marked while none is watched; a tap opens the ladder.
#include <string>

#include "home/MainExplorePanel.h"
#include "shop/icons/PromotionIconItem.h"

class FreeCoinsIcon final : public PromotionIconItem {
public:
    // The ladder's step: the item's saved extra parameter as a number, 0 when empty.
    static int GetCurrentVideoIndex(const QVOPSItem& item) {
        const std::string v = item.GetExtraParams("");
        try {
            return v.empty() ? 0 : std::stoi(v);
        } catch (const std::exception&) {
            return 0;
        }
    }
    void OnClick() override {
        // TODO(LadderVideoPanel): the coin ladder opens here with the icon's item.
        MainExplorePanel::NotBuilt("LadderVideoPanel", "the coin ladder icon");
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
        const int n = GetCurrentVideoIndex(*qVOPSItem);
        SetText("countProgress_text", std::to_string(n) + "/5");
        ShowPart("tips", n == 0);
    }

private:
    void OnWatched(const EventType::WatchLadderVideo&) { Refresh(); }
    TypeEventUnregister<EventType::WatchLadderVideo> m_VideoReg;
};
