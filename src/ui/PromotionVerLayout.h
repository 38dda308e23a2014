#pragma once
// The vertical layout of the home page's offer column: every time its layout is marked dirty
// (enabled, an icon shown, hidden or moved, its size or an animation changed) it tells the
// column with EventType::PromotionIconCountChange, so that the column refits its scale to the
// icons it now holds. Inside the layout pass the event goes at once and the rebuild follows a
// frame later.
#include <memory>

#include "platform/routines/Routines.h"
#include "platform/ui/LayoutGroup.h"

class PromotionVerLayout final : public plat::VerticalLayoutGroup {
public:
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<PromotionVerLayout>(*this);
    }

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    void OnDidApplyAnimationProperties() override;
    void OnTransformChildrenChanged() override;
    void SetDirty() override;

private:
    plat::Routine DelayedSetDirty(plat::RectTransform* rectTransform);
};
