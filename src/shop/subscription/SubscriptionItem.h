#pragma once
// One plan card of the subscription popup: its price, the weekly price and the saving of the
// plan's infos, and its selected or unselected look.
#include <optional>
#include <string>

#include "app/QVOPSItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class SubscriptionItem final : public plat::ComponentT<SubscriptionItem> {
public:
    SubscriptionItem() = default;
    SubscriptionItem(const SubscriptionItem& o) : ComponentT(o) {}

    void SetInfo(const QVOPSItem& plan);
    std::string GetPriceText() const;
    void SetSelect(bool selected);
    bool selected() const { return m_Selected; }
    const std::optional<QVOPSItem>& plan() const { return qvopsItem; }

private:
    void SetTextAt(const char* path, const std::string& text);
    std::string TextAt(const char* path) const;
    std::optional<QVOPSItem> qvopsItem;
    bool m_Selected = false;
    // Selected, unselected.
    static constexpr const char* m_bgSprite[2] = {"Assets/Arts/Textures/UI/Common/btn_green.png",
                                                  "Assets/Arts/Textures/UI/Common/panel.png"};
    static constexpr plat::Color m_Color[2] = {{1, 1, 1, 1}, {0.35f, 0.2f, 0.1f, 1}};
};
