/*
 * Resolves a tap to a link id in the text and opens the help page for the one id it knows.
 */
#include "ui/HyperlinkController.h"

#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

std::string HyperlinkController::SubscriptionHelpURL() {
    // A variable that is set but empty counts as unset, so the default page is used.
    if (const char* url = std::getenv("BALLCHAIN_SUBSCRIPTION_HELP_URL"); url && *url) return url;
    return "https://support.google.com/googleplay/answer/7018481";
}

void HyperlinkController::Awake() {
    if (!textComponent) textComponent = plat::MakeHandle(gameObject()->GetComponent<plat::Text>());
}

void HyperlinkController::OnPointerClick(plat::PointerEventData& e) {
    // Looks the text up again in case Awake found none; if it is still absent, the tap is ignored.
    if (!textComponent) textComponent = plat::MakeHandle(gameObject()->GetComponent<plat::Text>());
    plat::Text* text = textComponent.Get();
    if (!text) return;
    if (text->FindIntersectingLink(e.position) == "1") plat::Application::OpenURL(SubscriptionHelpURL());
}
