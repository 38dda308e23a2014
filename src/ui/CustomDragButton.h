/*
 * Passes pointer callbacks straight on to its own events and keeps no press or drag state, so
 * listeners must track a gesture themselves. The handlers do not call the base versions.
 */
#pragma once
// A button that forwards press, release and drag events with their pointer data; its click
// event fires for the primary pointer button only. The level's touch area is one.
#include "platform/ui/Button.h"

class CustomDragButton final : public plat::Button,
                               public plat::IBeginDragHandler,
                               public plat::IDragHandler,
                               public plat::IEndDragHandler {
public:
    using PointerEvent = plat::UIEvent<plat::PointerEventData&>;
    CustomDragButton() = default;
    // Only the base part is copied; the events declared here start without listeners, so whoever
    // makes a copy must subscribe to it again.
    CustomDragButton(const CustomDragButton& o) : plat::Button(o) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<CustomDragButton>(*this);
    }

    plat::UIEvent<>& onClickCustom() { return m_OnClickCustom; }
    PointerEvent& onDown() { return m_OnDown; }
    PointerEvent& onUp() { return m_OnUp; }
    PointerEvent& onBeginDrag() { return m_OnBeginDrag; }
    PointerEvent& onDrag() { return m_OnDrag; }
    PointerEvent& onEndDrag() { return m_OnEndDrag; }

    // Listeners receive the same event object by reference, not a copy, so a change made by one is
    // seen by whatever reads it next.
    void OnPointerDown(plat::PointerEventData& e) override { m_OnDown.Invoke(e); }
    void OnPointerUp(plat::PointerEventData& e) override { m_OnUp.Invoke(e); }
    // Raises the custom click event instead of the base button's own one, so code that wants
    // clicks from this class must subscribe through onClickCustom.
    void OnPointerClick(plat::PointerEventData& e) override {
        if (e.button == plat::PointerButton::Left) m_OnClickCustom.Invoke();
    }
    void OnBeginDrag(plat::PointerEventData& e) override { m_OnBeginDrag.Invoke(e); }
    void OnDrag(plat::PointerEventData& e) override { m_OnDrag.Invoke(e); }
    void OnEndDrag(plat::PointerEventData& e) override { m_OnEndDrag.Invoke(e); }

private:
    plat::UIEvent<> m_OnClickCustom;
    PointerEvent m_OnDown, m_OnUp, m_OnBeginDrag, m_OnDrag, m_OnEndDrag;
};
