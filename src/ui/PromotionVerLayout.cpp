/*
 * Extends a vertical layout so that changes to its size, children or animated properties request a
 * rebuild and announce it with PromotionIconCountChange. The overrides lead to SetDirty, which
 * marks the layout at once or, during a rebuild, hands over to a routine.
 */
#include "ui/PromotionVerLayout.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

void PromotionVerLayout::OnEnable() {
    VerticalLayoutGroup::OnEnable();
}

void PromotionVerLayout::OnRectTransformDimensionsChange() {
    VerticalLayoutGroup::OnRectTransformDimensionsChange();
    // A nested group leaves the request to the layout above it.
    if (isRootLayoutGroup()) SetDirty();
}

void PromotionVerLayout::OnDidApplyAnimationProperties() {
    SetDirty();
}

void PromotionVerLayout::OnTransformChildrenChanged() {
    SetDirty();
}

void PromotionVerLayout::SetDirty() {
    if (!isActiveAndEnabled()) return;
    auto* rect = GetComponent<plat::RectTransform>();
    // A layout being rebuilt should not be marked again in the same pass, so the mark waits a
    // frame.
    if (IsRebuildingLayout()) {
        plat::Routines::Start(this, DelayedSetDirty(rect));
        return;
    }
    MarkLayoutForRebuild(rect);
    TypeEventSystem::Send(EventType::PromotionIconCountChange{});
}

plat::Routine PromotionVerLayout::DelayedSetDirty(plat::RectTransform* rectTransform) {
    TypeEventSystem::Send(EventType::PromotionIconCountChange{});
    // The rectangle may be destroyed during the wait, so a handle is carried across it instead of
    // the raw pointer.
    plat::Handle<plat::RectTransform> rect = plat::MakeHandle(rectTransform);
    co_await plat::WaitFrames(1);
    MarkLayoutForRebuild(rect.Get());
}
