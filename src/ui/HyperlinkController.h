#pragma once
// Opens a web page when a link of its rich text is tapped: the link with id "1" is the store's
// subscription-management help page (the setting BALLCHAIN_SUBSCRIPTION_HELP_URL, or the Google
// Play help page); links with other ids open nothing.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerEvents.h"

namespace plat {
class Text;
}

class HyperlinkController final : public plat::ComponentT<HyperlinkController>,
                                  public plat::IPointerClickHandler {
public:
    HyperlinkController() = default;
    HyperlinkController(const HyperlinkController& o) : ComponentT(o), textComponent(o.textComponent) {}

    plat::Handle<plat::Text> textComponent;

    void Awake() override;
    void OnPointerClick(plat::PointerEventData& e) override;

    static std::string SubscriptionHelpURL();
};
