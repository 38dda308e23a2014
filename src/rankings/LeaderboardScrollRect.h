#pragma once
// The leaderboard page's list: a scroll view inside the page strip that reports the start, the
// moves and the end of each drag to the page (the end of a drag starts the jump buttons' hide
// timer).
#include <functional>
#include <memory>

#include "ui/QV_SuperimpositionScroll.h"

class LeaderboardScrollRect final : public QV_SuperimpositionScroll {
public:
    LeaderboardScrollRect() = default;
    LeaderboardScrollRect(const LeaderboardScrollRect& o) : QV_SuperimpositionScroll(o) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<LeaderboardScrollRect>(*this);
    }

    std::function<void()> OnBeginDragFunc, OnEndDragFunc;
    std::function<void(plat::PointerEventData&)> OnDragFunc;

    void OnBeginDrag(plat::PointerEventData& e) override;
    void OnEndDrag(plat::PointerEventData& e) override;
    void OnDrag(plat::PointerEventData& e) override;
    // The drag goes on from the current pointer and content positions.
    void ResetDrag(plat::PointerEventData& e) { QV_SuperimpositionScroll::OnBeginDrag(e); }
};
